// The three reset commands: the questions, the interface look back to its
// defaults with the window layout, and the RAW development settings.
#include "mainwindow/HDRMainWindow.h"

#include "app/HDROptionsWindow.h"
#include "app/HDRWelcomeWindow.h"
#include "raw/HDRRAWDevelopmentWindow.h"
#include "toolkit/GUI_StyleSettings.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/DialogRecorder.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"
#include "tests/common/UsageEventRecorder.h"

#include <QCheckBox>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

#include <memory>

namespace {
// Reads a whole file, or returns the text "<missing>" when it cannot be opened. A file absent both
// before and after compares equal, while one that appears or vanishes does not.
QByteArray BytesOrMissing(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Each test gets a temporary user folder and a fresh main window, built after the Qt application
// exists and destroyed in TearDown with its console output captured.
class ResetCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        ASSERT_TRUE(m_home.MakeUserFolder());
        CoutCapture quiet;
        m_window = std::make_unique<HDRMainWindow>(0, QString(), "Linux Test");
    }
    void TearDown() override
    {
        CoutCapture quiet;
        m_window.reset();
    }
    // The options window's checkbox decides whether the reset commands ask first: with it off they
    // run at once, with it on they ask, as the tests below show.
    void SetConfirmations(bool on) { m_window->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(on); }
    // The name is appended with no separator, so the folder text is used exactly as UserFolder
    // returns it.
    QString File(const char* name) const { return m_home.UserFolder() + name; }

    TempHome m_home;
    EngineScreen m_screen;
    std::unique_ptr<HDRMainWindow> m_window;
};
} // namespace

TEST_F(ResetCommands, TheInterfaceResetWithoutQuestionRestoresTheDefaultLookAndLayout)
{
    // Every style field gets a non-default value, so each check below shows that field written
    // back.
    GUI::SStyleSettings changed;
    changed.code = 3;
    changed.color = 0x123456;
    changed.border = true;
    changed.fontSize = 4;
    changed.fontFamily = "Serif";
    GUI::WriteStyleSettings(changed);
    m_window->m_pWelcomeWindow->showAlwaysCheckBox()->setChecked(false);
    SetConfirmations(false);
    DialogRecorder dialogs;
    UsageEventRecorder events;
    CoutCapture quiet;
    m_window->resetInterfaceSettings();
    // With confirmations off no dialog may appear. The reset must also turn the welcome window's
    // show-always setting back on, both in its box and in welcome.ini.
    EXPECT_TRUE(dialogs.requests.empty());
    ASSERT_TRUE(QFile::exists(GUI::StyleSettingsPath()));
    const GUI::SStyleSettings stored = GUI::ReadStyleSettings();
    EXPECT_EQ(stored.code, 99);
    EXPECT_EQ(stored.color, 6252399);
    EXPECT_EQ(stored.fontSize, 2);
    EXPECT_FALSE(stored.border);
    EXPECT_TRUE(stored.fontFamily.isEmpty());
    EXPECT_EQ(QSettings(File("welcome.ini"), QSettings::IniFormat).value("ShowAlways").toBool(), true);
    EXPECT_TRUE(m_window->m_pWelcomeWindow->showAlwaysCheckBox()->isChecked());
    EXPECT_TRUE(events.events.contains("0503_ResetUI"));
    EXPECT_TRUE(events.events.contains("0511_ResetWindowPosition"));
}

TEST_F(ResetCommands, AnsweringNoLeavesEverythingAsItWas)
{
    GUI::SStyleSettings changed;
    changed.code = 3;
    GUI::WriteStyleSettings(changed);
    {
        CoutCapture quiet;
        m_window->m_pRawDevelopmentWindow->saveSettings("rawdev");
    }
    const QByteArray style = BytesOrMissing(GUI::StyleSettingsPath());
    const QByteArray raw = BytesOrMissing(File("rawdev.ini"));
    SetConfirmations(true);
    DialogRecorder dialogs; // answers every question with "Nein"
    UsageEventRecorder events;
    m_window->resetInterfaceSettings();
    m_window->resetGfxCalcSettings();
    // Each command asks once, in call order; the default "Nein" must leave both files byte for
    // byte and record no usage event.
    ASSERT_EQ(dialogs.requests.size(), 2U);
    EXPECT_EQ(dialogs.requests[0].title, "Interface zurücksetzen");
    EXPECT_EQ(dialogs.requests[1].title, "Berechnungseinstellungen zurücksetzen");
    EXPECT_EQ(BytesOrMissing(GUI::StyleSettingsPath()), style);
    EXPECT_EQ(BytesOrMissing(File("rawdev.ini")), raw);
    EXPECT_TRUE(events.events.isEmpty());
}

TEST_F(ResetCommands, TheCalculationResetWritesTheRawDefaultsAlsoWithoutASeries)
{
    SetConfirmations(true);
    DialogRecorder dialogs;
    dialogs.QueueAccept(true);
    UsageEventRecorder events;
    // No exposure series is open, and rawdev.ini was never written before, so its existence after
    // the reset shows the defaults were saved without a series.
    ASSERT_EQ(m_window->m_pExposureSeries, nullptr);
    CoutCapture quiet;
    m_window->resetGfxCalcSettings();
    ASSERT_EQ(dialogs.requests.size(), 1U);
    EXPECT_TRUE(events.events.contains("0504_ResetCalcSettings"));
    ASSERT_TRUE(QFile::exists(File("rawdev.ini")));
}
