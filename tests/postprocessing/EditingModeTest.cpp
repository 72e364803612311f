// The post-processing dock's two editing modes and its export area: what
// each mode shows, the mode buttons under real clicks, and the export
// buttons that follow the host application.
#include "PPPanelFixture.h"

#include "postprocessing/_QListWidget.h"
#include "toolkit/HDRCollapsible.h"

#include <QGroupBox>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>

namespace {
// Fixture for the mode tests. It reads private dock members by name through Member and finds group
// boxes by their visible title. Shown uses isVisibleTo on the dock, so a widget counts as shown
// when it and each parent up to the dock are not hidden, even though the dock itself is never put
// on screen.
class PPEditingMode : public PPPanelTest
{
protected:
    QPushButton* Finish() const { return Member<QPushButton>("m_pFinishModeButton"); }
    QPushButton* Expert() const { return Member<QPushButton>("m_pExpertModeButton"); }
    QGroupBox* Underwater() const { return Member<QGroupBox>("m_pUWGroupBox"); }
    bool Shown(const QWidget* w) const { return w->isVisibleTo(m_dock.get()); }
    // Returns the first group box whose title matches exactly, so the German titles must match the
    // built titles character for character. For an unknown title it records a non-fatal failure
    // that names the title and returns null.
    QGroupBox* Section(const QString& title) const
    {
        for (QGroupBox* box : m_dock->findChildren<QGroupBox*>())
            if (box->title() == title)
                return box;
        ADD_FAILURE() << title.toStdString();
        return nullptr;
    }
    // The panels that neither mode shows.
    std::vector<QWidget*> NeverShown() const
    {
        // The two areas come from dock accessors, and the seven sections are found by title. Both
        // mode tests require all of them to stay hidden, whichever mode is active.
        std::vector<QWidget*> areas = {m_dock->tonemappingArea(), m_dock->postProcessArea()};
        for (const char* title : {"Grauwandlung", "Filmtyp", "Lichtwirkung", "Struktur-Assistent",
                                  "Optimierungs-Assistent", "Web-Animationen", "Kratzer/Sensorverunreinigungen"})
            areas.push_back(Section(title));
        return areas;
    }
    // Each check streams where into its failure message, so a failure shows which step of a test
    // left the wrong layout.
    void ExpectFinishingLayout(const std::string& where) const
    {
        EXPECT_TRUE(Finish()->isChecked()) << where;
        EXPECT_FALSE(Expert()->isChecked()) << where;
        EXPECT_TRUE(Shown(Underwater())) << where;
        EXPECT_FALSE(Shown(m_dock->choosenFilterBox())) << where;
        EXPECT_FALSE(Shown(m_dock->parameterStack())) << where;
        for (QWidget* area : NeverShown())
            EXPECT_FALSE(Shown(area)) << where;
    }
};
using PPExportArea = PPEditingMode;
} // namespace

TEST_F(PPEditingMode, AfterConstructionTheDockIsInTheFinishingMode)
{
    ExpectFinishingLayout("construction");
    // The finishing layout holds right after construction, but the expert button that leaves it is
    // itself hidden.
    EXPECT_TRUE(Expert()->isHidden());
    EXPECT_EQ(Finish()->text(), "Finalisieren");
    EXPECT_EQ(Expert()->text(), "Experte");
    EXPECT_EQ(Finish()->height(), 24);
    EXPECT_EQ(Finish()->toolTip(), "<H4><p>tooltip Finalisieren Button</p></H4><p></p>");
    // Build rebuilds the dock for a 3840-pixel-wide screen, and the finishing button grows from 24
    // to 32 pixels high.
    Build(3840);
    EXPECT_EQ(Finish()->height(), 32);
}

TEST_F(PPEditingMode, ExpertShowsTheStackAndHidesTheUnderwaterPanel)
{
    // The expert button is hidden after construction; a user reaches it
    // where the program shows it.
    Expert()->show();
    // QTest::mouseClick delivers its press and release only to a visible widget, which is why the
    // button is shown first.
    QTest::mouseClick(Expert(), Qt::LeftButton);
    EXPECT_TRUE(Expert()->isChecked());
    EXPECT_FALSE(Finish()->isChecked());
    // The usage recorder receives one event for the switch into expert mode.
    EXPECT_EQ(m_usage.events, QStringList{"0701_ExpertMode"});
    EXPECT_TRUE(Shown(m_dock->choosenFilterBox()));
    EXPECT_FALSE(Shown(Underwater()));
    // With an empty stack list the parameter stack stays hidden, even though the expert layout is
    // active.
    EXPECT_FALSE(Shown(m_dock->parameterStack())) << "an empty stack list shows no pages";
    for (QWidget* area : NeverShown())
        EXPECT_FALSE(Shown(area));

    // A click on the checked expert button keeps the mode and counts nothing.
    QTest::mouseClick(Expert(), Qt::LeftButton);
    EXPECT_TRUE(Expert()->isChecked());
    EXPECT_EQ(m_usage.events, QStringList{"0701_ExpertMode"});

    m_dock->stackList()->addItem("entry");
    // A repeated click on the checked button still refreshes the layout, so the entry added above
    // now makes the pages visible.
    QTest::mouseClick(Expert(), Qt::LeftButton);
    EXPECT_TRUE(Shown(m_dock->parameterStack())) << "one entry shows the pages";

    QTest::mouseClick(Finish(), Qt::LeftButton);
    ExpectFinishingLayout("back to finishing");
}

TEST_F(PPEditingMode, AClickOnTheCheckedFinishingButtonKeepsTheMode)
{
    QTest::mouseClick(Finish(), Qt::LeftButton);
    ExpectFinishingLayout("second click");
    // The slot is called directly with the expert button checked by code, so that no real click
    // decides the outcome. The slot alone must restore the finishing layout.
    Expert()->setChecked(true);
    m_dock->finishModeButtonClicked();
    ExpectFinishingLayout("finishModeButtonClicked");
}

TEST_F(PPEditingMode, ColourTonesAndRadarAreNotTouchedByTheModes)
{
    QGroupBox* tones = Section("Farbtonungen");
    auto* radar = m_dock->findChild<HDRCollapsible*>();
    ASSERT_NE(radar, nullptr);
    // Both visibilities, true and false, are tried. A full round trip from expert back to
    // finishing must leave the tone section and the radar collapsible as they were.
    for (bool shown : {true, false})
    {
        tones->setVisible(shown);
        radar->setVisible(shown);
        Expert()->show();
        QTest::mouseClick(Expert(), Qt::LeftButton);
        QTest::mouseClick(Finish(), Qt::LeftButton);
        EXPECT_EQ(Shown(tones), shown);
        EXPECT_EQ(Shown(radar), shown);
    }
}

TEST_F(PPEditingMode, AProjectMarkingBothButtonsEndsInTheFinishingLayout)
{
    const struct
    {
        bool expert, finish;
        bool expertLayout;
    } cases[] = {{true, true, false}, {true, false, true}, {false, true, false}};
    for (const auto& c : cases)
    {
        const QString path = m_files.path() + "/mode.ini";
        // Removing the file keeps keys from the previous case out of this one.
        QFile::remove(path);
        {
            // The inner scope destroys this QSettings, which writes the values to the file before
            // the second instance reads them.
            QSettings settings(path, QSettings::IniFormat);
            settings.setValue("PostProcessingDock/SplittedModeExpertChecked", c.expert);
            settings.setValue("PostProcessingDock/SplittedModeFinishChecked", c.finish);
        }
        QSettings settings(path, QSettings::IniFormat);
        m_dock->LoadProject(settings, m_files.path());
        // std::to_string on a bool gives "1" or "0", so the label reads like "1/0".
        const std::string where = std::to_string(c.expert) + "/" + std::to_string(c.finish);
        EXPECT_EQ(Shown(Underwater()), !c.expertLayout) << where;
        EXPECT_EQ(Shown(m_dock->choosenFilterBox()), c.expertLayout) << where;
    }
}

TEST_F(PPExportArea, FourButtonsOneBelowTheOtherHiddenUntilAHostIsNamed)
{
    const struct
    {
        const char* member;
        const char* text;
        const char* toolTip;
        int height;
    } buttons[4] = {
        {"m_pExportLRButton", "  Export -> Lightroom", "tooltip Abschließen and Export to LR", 46},
        {"m_pExportPSButton", "  Export -> Photoshop", "tooltip Abschließen and Export to Photoshop", 46},
        {"m_pExportPSEButton", "  Export -> Photoshop Elements",
         "tooltip Abschließen and Export to Photoshop Elements", 46},
        {"m_pExportCancelButton", "  Abbrechen", "tooltip Export Abbrechen", 36},
    };
    // Naming "none" first and then "Lightroom" leaves the buttons configured for a named host
    // before their text, tooltip, height, flatness and icon are checked.
    m_dock->setImportApplication("none", "FILTER");
    m_dock->setImportApplication("Lightroom", "FILTER");
    for (const auto& b : buttons)
    {
        auto* button = Member<QPushButton>(b.member);
        EXPECT_EQ(button->text(), b.text);
        // Tooltips are wrapped as an H4 paragraph followed by an empty paragraph, the same form
        // the finishing button uses.
        EXPECT_EQ(button->toolTip(), QString("<H4><p>") + b.toolTip + "</p></H4><p></p>");
        EXPECT_EQ(button->height(), b.height) << b.member;
        EXPECT_TRUE(button->isFlat());
        EXPECT_FALSE(button->icon().isNull()) << b.member;
    }
    // One below the other: the Lightroom button above the cancel button,
    // in the same column.
    auto* lr = Member<QPushButton>("m_pExportLRButton");
    auto* cancel = Member<QPushButton>("m_pExportCancelButton");
    // The cancel button's top edge, in dock coordinates, must lie at or below the bottom edge of
    // the Lightroom button. Its left edge must be equal, so the two sit in one column.
    EXPECT_GE(cancel->mapTo(m_dock.get(), QPoint()).y(), lr->mapTo(m_dock.get(), QPoint()).y() + lr->height());
    EXPECT_EQ(cancel->mapTo(m_dock.get(), QPoint()).x(), lr->mapTo(m_dock.get(), QPoint()).x());

    // A fresh dock has no host named, so all four buttons must be hidden.
    Build(1920);
    for (const auto& b : buttons)
        EXPECT_FALSE(Shown(Member<QPushButton>(b.member))) << b.member;
}
