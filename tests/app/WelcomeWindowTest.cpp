// The welcome window's check box kept in welcome.ini, its buttons, and the
// fingerprint of a downloaded welcome text.
#include "app/FileDownloader.h"
#include "app/HDRWelcomeWindow.h"
#include "mainwindow/HDRMainWindow.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/RecordingServer.h"
#include "tests/common/Sanitizer.h"
#include "tests/common/TempHome.h"

#include "engine/core/MP_State.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <memory>

namespace {
class WelcomeWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        ASSERT_TRUE(m_home.MakeUserFolder());
    }
    QString Folder() const { return m_home.UserFolder(); }
    // Opens welcome.ini in the user folder in INI format on each call. A missing file or key gives
    // an invalid QVariant, whose toBool() is false and whose toString() is empty.
    QVariant Stored(const QString& key) const
    {
        return QSettings(Folder() + "welcome.ini", QSettings::IniFormat).value(key);
    }
    TempHome m_home;
    EngineScreen m_screen;
};
} // namespace

// A fresh folder starts the box checked. A click stores false. A later window on the same folder
// reads that value back, logs it, and setShowAlways stores true again.
TEST_F(WelcomeWindow, TheCheckBoxKeepsItsStateAcrossConstructions)
{
    {
        // Collects what the window writes to standard output during construction, so the log can
        // be searched for the stored value.
        CoutCapture out;
        HDRWelcomeWindow window("<p>Hallo</p>", Folder(), true, nullptr);
        EXPECT_TRUE(window.showAlwaysCheckBox()->isChecked());
        // With no welcome.ini yet, the constructor logs nothing about the setting and creates no
        // file.
        EXPECT_EQ(out.Text().find("WelcomeShowAlways"), std::string::npos);
        EXPECT_FALSE(QFile::exists(Folder() + "welcome.ini"));
        EXPECT_EQ(window.textBrowser()->size(), QSize(640, 670));
        EXPECT_EQ(window.windowTitle(), "Willkommen");
        // The click needs a shown, exposed window. qWaitForWindowExposed waits for that and fails
        // the test if it does not happen.
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // A real click unchecks the box. The window writes ShowAlways to welcome.ini right away,
        // before it is closed.
        QTest::mouseClick(window.showAlwaysCheckBox(), Qt::LeftButton);
        EXPECT_FALSE(window.showAlwaysCheckBox()->isChecked());
        ASSERT_TRUE(QFile::exists(Folder() + "welcome.ini"));
        EXPECT_EQ(Stored("ShowAlways").toBool(), false);
        QTest::mouseClick(window.closeButton(), Qt::LeftButton);
        EXPECT_FALSE(window.isVisible());
    }
    CoutCapture out;
    HDRWelcomeWindow again("<p>Hallo</p>", Folder(), true, nullptr);
    EXPECT_FALSE(again.showAlwaysCheckBox()->isChecked());
    // The second construction logs the stored value as 0 followed by a newline.
    EXPECT_NE(out.Text().find("WelcomeShowAlways 0\n"), std::string::npos) << out.Text();
    // Both checks the box and writes true back to welcome.ini.
    again.setShowAlways();
    EXPECT_TRUE(again.showAlwaysCheckBox()->isChecked());
    EXPECT_EQ(Stored("ShowAlways").toBool(), true);
}

// Visibility is only meaningful after show(). With the flag false the box stays hidden while the
// close button shows.
TEST_F(WelcomeWindow, WithoutTheFlagTheBoxIsHidden)
{
    HDRWelcomeWindow window("x", Folder(), false, nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_FALSE(window.showAlwaysCheckBox()->isVisible());
    EXPECT_TRUE(window.closeButton()->isVisible());
}

TEST_F(WelcomeWindow, AnUnchangedDownloadedTextIsSkippedOnlyWhileTheBoxIsUnchecked)
{
    std::unique_ptr<HDRMainWindow> window;
    {
        CoutCapture quiet;
        // The main window's construction output is swallowed by the scoped capture.
        window = std::make_unique<HDRMainWindow>(0, QString(), "Linux Test");
    }
    RecordingServer server;
    const QByteArray text = "<p>Willkommen, neu</p>";
    // MD5 gives 16 bytes, so the hex form is 32 lowercase digits. This is the value compared
    // against the stored Hash key.
    const QString hash = QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex();
    const int wait = ScaledForSanitizer(5000);
    // Replaces the main window's downloader with one aimed at the recording server. It returns
    // true only if the server saw a request and the downloaded signal arrived, both within the
    // wait. Clearing the paths makes the next call wait for its own request.
    auto fetch = [&] {
        delete window->m_pWelcomeDownloader;
        window->m_pWelcomeDownloader = new FileDownloader(QUrl(server.Address() + "/welcome.html"), window.get());
        bool arrived = false;
        // Connected before the waits, because the signal is delivered by the event loop that
        // qWaitFor runs.
        QObject::connect(window->m_pWelcomeDownloader, &FileDownloader::downloaded, [&] { arrived = true; });
        const bool asked = QTest::qWaitFor([&] { return server.paths.size() > 0; }, wait);
        server.AnswerAll({{"welcome", text}});
        server.paths.clear();
        const bool answered = QTest::qWaitFor([&] { return arrived; }, wait);
        return asked && answered;
    };
    // The process's first request also sets up its network stack, which on a
    // loaded machine can outlast the downloader's own time limit, and its late
    // request would then be answered in the next one's place: it goes first,
    // unchecked, so that every checked request meets the stack ready.
    fetch();
    // Each call fetches the text again, sets the main window's init time to now, then captures
    // what getDownloadedWelcomeText prints.
    auto download = [&] {
        EXPECT_TRUE(fetch());
        window->m_fInitDoneTime = MP_GetTimeStamp();
        CoutCapture out;
        window->getDownloadedWelcomeText();
        return out.Text();
    };
    // Unchecked: the first text is taken over, the same text again is skipped.
    window->m_pWelcomeWindow->showAlwaysCheckBox()->setChecked(false);
    std::string log = download();
    EXPECT_EQ(log.find("Welcome Window skipped"), std::string::npos) << log;
    // An unchecked box and a new text: the window is not skipped, and the text's hash is stored.
    EXPECT_EQ(Stored("Hash").toString(), hash);
    log = download();
    // The same text again while unchecked: the stored hash matches, so the window is skipped.
    EXPECT_NE(log.find("Welcome Window skipped (hash identical)\n"), std::string::npos) << log;
    // Checked: the hash is written on every call, also when unchanged.
    window->m_pWelcomeWindow->showAlwaysCheckBox()->setChecked(true);
    // Two rounds, so the second one meets a hash already stored. Even then it must not be skipped.
    for (int i = 0; i < 2; ++i) {
        log = download();
        EXPECT_EQ(log.find("Welcome Window skipped"), std::string::npos) << log;
        EXPECT_EQ(Stored("Hash").toString(), hash);
    }
    EXPECT_EQ(hash.size(), 32);
    EXPECT_EQ(hash, hash.toLower());
    // Resetting destroys the main window, and with it the downloader parented to it, while the
    // server still exists. Its shutdown output goes into the capture.
    CoutCapture quiet;
    window.reset();
}
