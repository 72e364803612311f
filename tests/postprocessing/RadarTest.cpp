// The radar loupe of the post-processing dock on its own: its sizes, the
// rules of its centre and last position, the lock that only the preview's
// hover allows, the view switch on a click, and collapsing.
#include "PPPanelFixture.h"

#include "engine/core/MP_State.h"
#include "postprocessing/_QRadarLabel.h"
#include "toolkit/HDRCollapsible.h"

#include <QLabel>

#include <QCoreApplication>
#include <QPushButton>
#include <QTranslator>

namespace {
class PPRadar : public PPPanelTest
{
protected:
    void TearDown() override
    {
        // The engine keeps the divisor globally, so a test that sets 2 would leak into the next
        // one without this reset.
        SetDivisor(1);
        PPPanelTest::TearDown();
    }
    // The engine keeps the divisor of the last limited image size.
    static void SetDivisor(int divisor)
    {
        int w = 0, h = 0;
        // A 40000-wide image gives divisor 2 and a 200x200 image gives 1. Any other argument takes
        // the 200 branch, so the ASSERT fails for 3.
        MP_UI_LimitImageSize(divisor == 2 ? 40000 : 200, 200, &w, &h);
        ASSERT_EQ(MP_UI_GetImageDivisor(), divisor);
    }
    HDRCollapsible* Section() const { return Member<HDRCollapsible>("m_pRadarCollapsible"); }
    _QRadarLabel* Thumbnail() const { return Member<_QRadarLabel>("m_pRadarLabel"); }
    QPushButton* CompareButton() const { return Member<QPushButton>("m_pRadarWindowButton"); }
    // isVisibleTo checks visibility relative to the dock, so it works even though the dock is
    // never shown on a screen.
    bool Shown(const QWidget* w) const { return w->isVisibleTo(m_dock.get()); }
};
} // namespace

TEST_F(PPRadar, SizesFollowTheScreen)
{
    const struct
    {
        int screen;
        QSize thumbnail;
        int section;
        int button;
    } cases[] = {{1920, {280, 210}, 304, 24}, {2560, {330, 247}, 354, 24}, {3840, {380, 285}, 404, 36}};
    for (const auto& c : cases)
    {
        // The section is 24 wider than the thumbnail (280 + 24 = 304), and the thumbnail height is
        // three quarters of its width, truncated (330 * 0.75 = 247.5, so 247). The button grows
        // from 24 to 36 only at 3840.
        Build(c.screen);
        EXPECT_EQ(HDRPostProcessingDockWidget::radarThumbnailSize(), c.thumbnail) << c.screen;
        EXPECT_EQ(Thumbnail()->size(), c.thumbnail) << c.screen;
        EXPECT_EQ(Thumbnail()->pixmap().size(), c.thumbnail) << "the blank thumbnail, " << c.screen;
        EXPECT_EQ(Section()->minimumWidth(), c.section) << c.screen;
        EXPECT_EQ(Section()->maximumWidth(), c.section) << c.screen;
        EXPECT_EQ(CompareButton()->height(), c.button) << c.screen;
    }
    EXPECT_TRUE(Shown(Section()));
    EXPECT_TRUE(Shown(Thumbnail()));
    bool titled = false;
    // The title is found as one of the QLabel children of the header, not as a property of the
    // section.
    for (const QLabel* label : Section()->header()->findChildren<QLabel*>())
        titled = titled || label->text() == "Lupe";
    EXPECT_TRUE(titled);
}

TEST_F(PPRadar, CentreAndLastPosition)
{
    // Before any update, the last position is the image centre, 0.5 by 0.5.
    EXPECT_FLOAT_EQ(m_dock->lastRadarX(), 0.5f);
    EXPECT_FLOAT_EQ(m_dock->lastRadarY(), 0.5f);
    m_dock->updateRadarThumbnail(0.3f, 0.7f);
    EXPECT_FLOAT_EQ(m_dock->radarCentreX(), 0.3f);
    EXPECT_FLOAT_EQ(m_dock->radarCentreY(), 0.7f);
    m_dock->updateRadarThumbnail(-1.0f, -1.0f);
    EXPECT_FLOAT_EQ(m_dock->radarCentreX(), 0.3f) << "(-1, -1) only redraws";
    // The redraw-only call still records (-1, -1) as the last position.
    EXPECT_FLOAT_EQ(m_dock->lastRadarX(), -1.0f);
    EXPECT_FLOAT_EQ(m_dock->lastRadarY(), -1.0f);
    m_dock->updateRadarThumbnail(0.6f, 0.0f);
    EXPECT_FLOAT_EQ(m_dock->radarCentreX(), 0.3f) << "y = 0 is ignored for the centre";
    EXPECT_FLOAT_EQ(m_dock->lastRadarX(), 0.6f);
    m_dock->updateRadarThumbnail(0.0f, 0.2f);
    EXPECT_FLOAT_EQ(m_dock->radarCentreX(), 0.0f) << "x = 0 is accepted";
    EXPECT_FLOAT_EQ(m_dock->radarCentreY(), 0.2f);

    SetDivisor(2);
    // With divisor 2, the results fit doubling with a cap at 1: 0.25 gives 0.5, and 0.6 gives 1.0
    // instead of 1.2.
    m_dock->updateRadarThumbnail(0.6f, 0.25f);
    EXPECT_FLOAT_EQ(m_dock->radarCentreX(), 1.0f);
    EXPECT_FLOAT_EQ(m_dock->radarCentreY(), 0.5f);

    // A reset returns centre and last position to 0.5, sets the view to mode 0 and releases the
    // lock.
    m_dock->resetRadarPosition();
    EXPECT_FLOAT_EQ(m_dock->radarCentreX(), 0.5f);
    EXPECT_FLOAT_EQ(m_dock->lastRadarX(), 0.5f);
    EXPECT_FLOAT_EQ(m_dock->lastRadarY(), 0.5f);
    EXPECT_EQ(m_dock->radarMode(), 0);
    EXPECT_FALSE(m_dock->radarLocked());
}

TEST_F(PPRadar, TheLockNeedsTheMouseOverThePreview)
{
    // No preview here: the mouse is never over it, so the lock key does nothing.
    m_dock->OnRadarLock();
    EXPECT_FALSE(m_dock->radarLocked());
}

TEST_F(PPRadar, AClickOnTheThumbnailSwitchesTheView)
{
    // Each click toggles the mode between 0 and 1.
    QTest::mouseClick(Thumbnail(), Qt::LeftButton);
    EXPECT_EQ(m_dock->radarMode(), 1);
    QTest::mouseClick(Thumbnail(), Qt::LeftButton);
    EXPECT_EQ(m_dock->radarMode(), 0);
    // After the click back, the last position reads -1, the same value a redraw-only update
    // leaves.
    EXPECT_FLOAT_EQ(m_dock->lastRadarX(), -1.0f);
}

TEST_F(PPRadar, CollapsingHidesOnlyTheThumbnail)
{
    // A click on the header toggles the section. The compare button stays visible while the
    // section is collapsed.
    QTest::mouseClick(Section()->header(), Qt::LeftButton);
    ASSERT_FALSE(Section()->IsOpened());
    EXPECT_FALSE(Shown(Thumbnail()));
    EXPECT_TRUE(Shown(CompareButton()));
    QTest::mouseClick(Section()->header(), Qt::LeftButton);
    EXPECT_TRUE(Shown(Thumbnail()));
}

namespace {
// Gives the tool tip's key the text with its placeholder.
class RadarTipTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // An empty result makes Qt fall back to the source text, so only this key in this context
        // is changed.
        return QByteArray(source) == "tooltip Radar groupBox" && QByteArray(context) == "HDRPostProcessingDockWidget"
                   ? QString("Lupe: %1 hält sie fest.")
                   : QString();
    }
    // isEmpty must return false, or Qt skips the translator.
    bool isEmpty() const override { return false; }
};
} // namespace

TEST_F(PPRadar, TheToolTipNamesTheLockKeyOnTheHeader)
{
    RadarTipTranslator translator;
    QCoreApplication::installTranslator(&translator);
    m_dock->setRadarToolTip("Ctrl+M");
    // The translator can be removed straight away because the tip is already built.
    QCoreApplication::removeTranslator(&translator);
    // The tip sits on the header's title, not on the section.
    QString tip;
    for (const QLabel* label : Section()->header()->findChildren<QLabel*>())
        if (label->text() == "Lupe")
            tip = label->toolTip();
    // The tip is wrapped as an H4 paragraph followed by an empty paragraph, with %1 replaced by
    // the key text.
    EXPECT_EQ(tip, QString::fromUtf8("<H4><p>Lupe: Ctrl+M hält sie fest.</p></H4><p></p>"));
    EXPECT_TRUE(Section()->toolTip().isEmpty());
}
