// The web animation panel of the post-processing dock: what its save button
// and its video slot hand the main window's animation exports, the quality
// slider's range, and the sizes that follow the screen.
#include "PPPanelFixture.h"

#include "mainwindow/HDRMainWindow.h"
#include "toolkit/GUI_LineEdit.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

// The panel's dock beside a main window, whose export stand-ins record what
// the dock asks of them.
class WebAnimationPanel : public PPPanelTest
{
protected:
    // The base fixture is set up first and the main window after it, and the teardown releases
    // them in the opposite order, with console output captured during both.
    void SetUp() override
    {
        PPPanelTest::SetUp();
        CoutCapture quiet;
        m_window = std::make_unique<HDRMainWindow>(0, QString(), "Linux Test");
    }
    void TearDown() override
    {
        PPPanelTest::TearDown();
        CoutCapture quiet;
        m_window.reset();
    }
    // Types the text into the edit as a user does.
    void Type(GUI::CLineEdit* edit, const QString& text)
    {
        edit->setFocus();
        QTest::keyClicks(edit, text);
    }
    // The window records one entry per export request, in order, so the tests can read what the
    // dock handed over.
    const std::vector<HDRMainWindow::SAnimationRequest>& Requests() const { return m_window->m_vAnimationRequests; }

    std::unique_ptr<HDRMainWindow> m_window;
};

TEST_F(WebAnimationPanel, SaveAndVideoHandQualityAuthorAndTitle)
{
    Type(m_dock->m_pWebAnimTitleEdit, "Abend am See");
    Type(m_dock->m_pWebAnimAuthorEdit, "M. Muster");
    m_usage.events.clear();

    // The save button is clicked like a user would; the video export is reached through its slot.
    // They produce an HTML request and then a video request, in that order.
    QTest::mouseClick(m_dock->m_pWebAnimSaveButton, Qt::LeftButton);
    m_dock->webAnimVideoSaveButtonClicked();

    EXPECT_EQ(m_usage.events, (QStringList{"0460_WebAnimAsHtml", "0461_WebAnimAsMov"}));
    ASSERT_EQ(Requests().size(), 2u);
    for (size_t r = 0; r < 2; ++r) {
        // Only the second request, the video one, has bVideo set.
        EXPECT_EQ(Requests()[r].bVideo, r == 1);
        EXPECT_EQ(Requests()[r].iQuality, 80) << "the slider starts at 80";
        EXPECT_EQ(Requests()[r].strAuthor, "M. Muster") << "the author before the title";
        EXPECT_EQ(Requests()[r].strTitle, "Abend am See");
    }
    EXPECT_EQ(m_recomputed.count, 0);
}

TEST_F(WebAnimationPanel, TheQualityIsTheSliderValueOverTheWholeRange)
{
    HDRSlider* quality = m_dock->m_pWebAnimJpgQualitySlider;
    EXPECT_EQ(quality->value(), 80);
    EXPECT_EQ(quality->defaultValue(), 80);
    ASSERT_EQ(quality->minimum(), 10);
    ASSERT_EQ(quality->maximum(), 100);
    // Each value from 10 to 100 is applied and then exported twice, and the last two requests must
    // both carry that value.
    for (int value = 10; value <= 100; ++value) {
        quality->applyValue(value);
        ASSERT_EQ(quality->value(), value);
        m_dock->webAnimSaveButtonClicked();
        m_dock->webAnimVideoSaveButtonClicked();
        ASSERT_GE(Requests().size(), 2u);
        EXPECT_EQ(Requests()[Requests().size() - 2].iQuality, value);
        EXPECT_EQ(Requests().back().iQuality, value);
    }
}

TEST_F(WebAnimationPanel, SizesFollowTheScreen)
{
    struct Case {
        int screen;
        int panel, label, edit, button;
    };
    // For each screen width the case gives the expected panel width, label width, edit height and
    // button height; the edit height is the same at 1920 and 2560.
    const Case cases[] = {{1920, 304, 66, 22, 32}, {2560, 354, 83, 22, 32}, {3840, 404, 100, 32, 40}};
    for (const Case& c : cases) {
        Build(c.screen);
        auto* box = Member<QGroupBox>("m_pWebAnimGroupBox");
        ASSERT_NE(box, nullptr);
        // The group box exists and is hidden, yet its sizes are already set for the screen width.
        EXPECT_TRUE(box->isHidden());
        EXPECT_EQ(box->title(), "Web-Animationen");
        EXPECT_EQ(box->minimumWidth(), c.panel) << c.screen;
        EXPECT_EQ(box->maximumWidth(), c.panel) << c.screen;
        for (const char* name : {"m_pWebAnimTitleLabel", "m_pWebAnimAuthorLabel"}) {
            auto* label = Member<QLabel>(name);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->minimumWidth(), c.label) << c.screen << " " << name;
            EXPECT_EQ(label->maximumWidth(), c.label) << c.screen << " " << name;
        }
        EXPECT_EQ(Member<QLabel>("m_pWebAnimTitleLabel")->text(), "Titel:");
        EXPECT_EQ(Member<QLabel>("m_pWebAnimAuthorLabel")->text(), "Autor:");
        EXPECT_EQ(m_dock->m_pWebAnimTitleEdit->maximumHeight(), c.edit) << c.screen;
        EXPECT_EQ(m_dock->m_pWebAnimSaveButton->maximumHeight(), c.button) << c.screen;
        EXPECT_EQ(m_dock->m_pWebAnimSaveButton->text(), "Web-Animation speichern");
        EXPECT_FALSE(m_dock->m_pWebAnimSaveButton->icon().isNull());
        EXPECT_EQ(m_dock->m_pWebAnimJpgQualitySlider->value(), 80) << c.screen;
    }
}
