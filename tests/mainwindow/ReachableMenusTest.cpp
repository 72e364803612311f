// What the menus reach besides the main road: the EXIF dock on F7, the
// statistics window, the panorama viewer, the calculation reset, the manual
// on F1 and from "Information", the zoom after the hidden interface, and the
// warning when the system cannot open a page or file.
#include "FileMenuClick.h"
#include "MainRoadFixture.h"

#include "app/HDROptionsWindow.h"
#include "app/HDRShortcutWindow.h"
#include "app/HDRStatistic.h"
#include "app/HDRStatisticWindow.h"
#include "raw/HDRRAWDevelopmentWindow.h"
#include "toolkit/HDRCollapsible.h"
#include "toolkit/HDRSlider.h"
#include "views/HDRExifDockwidget.h"
#include "views/HDRImagePreview.h"

#include "tests/common/ModalRun.h"
#include "tests/common/UrlRecorder.h"
#include "tests/common/UsageEventRecorder.h"
#include "tests/common/BuildPaths.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTextBrowser>
#include <QTimer>
#include <QTest>

namespace {
// Fixture over MainRoadFixture for menu entries off the main loading path. It keeps the program
// state's locale, which the manual tests change. Each test starts with the main window active,
// because the key clicks below only reach an active window.
class ReachableMenus : public MainRoadFixture
{
protected:
    void SetUp() override
    {
        MainRoadFixture::SetUp();
        // The locale is read after the base SetUp and written back in TearDown before the base
        // TearDown, so a test that switches between de_DE and en_GB leaves the shared program
        // state as it found it.
        m_savedLocale = CProgramState::Instance()->m_strLocale;
        m_window->activateWindow();
        // Failing here stops the test in SetUp, instead of letting every later key click go to
        // another window and fail with a less clear message.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }
    void TearDown() override
    {
        CProgramState::Instance()->m_strLocale = m_savedLocale;
        MainRoadFixture::TearDown();
    }
    // Opens the photo through "Datei" > "Bild laden..." and its dialog.
    void OpenFromTheMenu(const QString& path)
    {
        // The recorder answers the load action's file dialog with the queued path, so no real
        // dialog waits for input; a non-null exposure series afterwards shows that the photo
        // loaded.
        DialogRecorder dialogs;
        dialogs.QueuePath(path);
        ChooseMenuEntry(*m_window, m_window->loadImageAct);
        ASSERT_NE(m_window->m_pExposureSeries, nullptr) << path.toStdString();
    }
    // A key pressed in the main window (the progress windows of a load may
    // have taken the activation away, which a user's click gives back).
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        CoutCapture quiet;
        // The int is cast to Qt::Key because keyClick takes the enum; the default modifier sends a
        // bare key, and Ctrl is passed for zooming.
        QTest::keyClick(m_window.get(), Qt::Key(key), modifiers);
    }
    // The title of the window the entry opens modally; it is closed again.
    QString ModalTitleOf(QAction* entry)
    {
        // The timer must run before the entry is chosen, because ChooseMenuEntry only returns once
        // the modal window is gone. Every 20 ms it looks for the active modal widget, keeps its
        // title and closes it, which ends the modal loop. If no modal window appears the title
        // stays empty, and the timer stops when poll leaves scope.
        QString title;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&title] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                title = modal->windowTitle();
                modal->close();
            }
        });
        poll.start(20);
        ChooseMenuEntry(*m_window, entry);
        return title;
    }
    // Path of the manual built into the application folder, e.g. "de_DE" gives appFolder +
    // "/help/zavaverudizhelp2_de_DE.pdf".
    static QString Manual(const char* locale)
    {
        return QString(build_paths::appFolder) + "/help/zavaverudizhelp2_" + locale + ".pdf";
    }

    QString m_savedLocale;
};
} // namespace

TEST_F(ReachableMenus, F7ShowsTheExifDockOfTheOpenedPhoto)
{
    OpenFromTheMenu(ExifPhoto());
    HDRExifDockwidget* exif = m_window->m_pExifDock;
    // A photo must be open for the EXIF entry to be enabled, and the dock must start hidden so the
    // first F7 shows it and the second hides it again.
    ASSERT_TRUE(m_window->showExifAct->isEnabled());
    ASSERT_FALSE(exif->isVisible());
    EXPECT_EQ(m_window->showExifAct->shortcut(), QKeySequence(Qt::Key_F7));
    // MenusLeadingTo lists the menus from the bar down to the action; a single element means the
    // entry sits directly in the View menu.
    EXPECT_EQ(MenusLeadingTo(m_window->menuBar(), m_window->showExifAct), QList<QMenu*>{m_window->menuView()});

    Key(Qt::Key_F7);
    EXPECT_TRUE(exif->isVisible());
    EXPECT_TRUE(m_window->showExifAct->isChecked());
    EXPECT_TRUE(exif->windowTitle().endsWith(": Kamera.jpg")) << exif->windowTitle().toStdString();
    // Beyond the title naming the loaded file, the first section must not be hidden, so the dock
    // shows the camera data of Kamera.jpg rather than an empty frame.
    EXPECT_FALSE(exif->section(0)->isHidden()) << "the camera's main data are shown";
    Key(Qt::Key_F7);
    EXPECT_FALSE(exif->isVisible());
    EXPECT_FALSE(m_window->showExifAct->isChecked());
}

TEST_F(ReachableMenus, StatisticsAndPanoramaOpenTheirWindowsFromTheirMenus)
{
    OpenFromTheMenu(Photo("Rundblick.png", 320, 160));
    EXPECT_EQ(MenusLeadingTo(m_window->menuBar(), m_window->statisticAct),
              QList<QMenu*>{m_window->menuInformation()});
    EXPECT_EQ(MenusLeadingTo(m_window->menuBar(), m_window->panoramaViewAct), QList<QMenu*>{m_window->menuView()});
    EXPECT_TRUE(m_window->panoramaViewAct->isEnabled());
    // The recorder exists before the two entries are chosen, so the panorama viewer's usage event
    // is caught; the counter below must be exactly 1 after one opening.
    UsageEventRecorder events;
    // Expected titles go through QCoreApplication::translate with the same context and key, so the
    // comparison holds whichever translation is loaded.
    EXPECT_EQ(ModalTitleOf(m_window->statisticAct),
              QCoreApplication::translate("HDRStatisticWindow", "Statistic Window Title"));
    EXPECT_EQ(ModalTitleOf(m_window->panoramaViewAct), QCoreApplication::translate("HDRPanoramaView", "Panorama Viewer"));
    EXPECT_TRUE(events.events.contains("0204_PanoramaViewer"));
    EXPECT_EQ(m_window->m_pHDRStatistic->Value("m_iPanoramaViewerOpened"), 1);
}

TEST_F(ReachableMenus, TheStatisticWindowShowsTheLargestPhotoOpened)
{
    // The larger photo is opened first and the smaller one last, so a report that showed only the
    // latest photo (400 x 300 = 0.12 megapixels) would fail the check below.
    OpenFromTheMenu(Photo("Gross.png", 1600, 1200));
    OpenFromTheMenu(Photo("Klein.png", 400, 300));
    QString report;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&report] {
        // qobject_cast returns null for any other modal widget, so only the statistic window's
        // text is read before it is closed.
        if (auto* window = qobject_cast<HDRStatisticWindow*>(QApplication::activeModalWidget())) {
            report = window->textBrowser()->toPlainText();
            window->close();
        }
    });
    poll.start(20);
    ChooseMenuEntry(*m_window, m_window->statisticAct);
    // 1600 x 1200 pixels.
    EXPECT_TRUE(report.contains(QRegularExpression(R"(Größte geladene Bilddatei \(in Megapixel\):\s+1\.92\b)")))
        << report.toStdString();
}

TEST_F(ReachableMenus, TheCalculationResetFromItsMenuResetsTheRawSettings)
{
    HDRRAWDevelopmentWindow* raw = m_window->m_pRawDevelopmentWindow;
    HDRSlider* denoise = raw->m_pDenoiseSlider;
    const int standard = denoise->value();
    // Moving to the opposite end of the range changes the value from the default unless minimum
    // equals maximum: a default at the maximum goes to the minimum, and any other default goes to
    // the maximum.
    denoise->setValue(standard == denoise->maximum() ? denoise->minimum() : denoise->maximum());
    {
        CoutCapture quiet;
        ASSERT_TRUE(raw->saveSettings("rawdev"));
    }
    // The bytes of rawdev.ini with the changed slider are kept, so the comparison at the end can
    // show that the reset rewrote the file.
    const QString stored = m_home.UserFolder() + "rawdev.ini";
    const QByteArray changed = Read(stored);
    ASSERT_FALSE(changed.isEmpty());

    // With this box checked the reset asks first, and QueueAccept(true) answers that single
    // question with yes.
    m_window->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(true);
    DialogRecorder dialogs;
    dialogs.QueueAccept(true);
    UsageEventRecorder events;
    EXPECT_EQ(MenusLeadingTo(m_window->menuBar(), m_window->resetGfxCalcSettingsAct),
              (QList<QMenu*>{m_window->menuExtras(), m_window->menuReset()}));
    ChooseMenuEntry(*m_window, m_window->resetGfxCalcSettingsAct);
    // Exactly one question is expected. Its title and the usage event show the reset ran, and the
    // slider back at its default shows the window itself was reset, not only the file.
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].title, "Berechnungseinstellungen zurücksetzen");
    EXPECT_TRUE(events.events.contains("0504_ResetCalcSettings"));
    EXPECT_EQ(denoise->value(), standard);
    EXPECT_NE(Read(stored), changed) << "the defaults were written";
}

TEST_F(ReachableMenus, HelpOpensTheManualOfTheLanguageFromTheMenuAndOnF1)
{
    EXPECT_EQ(MenusLeadingTo(m_window->menuBar(), m_window->helpAct), QList<QMenu*>{m_window->menuInformation()});
    EXPECT_EQ(m_window->helpAct->text(), "Hilfe");
    EXPECT_EQ(m_window->helpAct->shortcut(), QKeySequence(Qt::Key_F1));
    // Each locale is set in the program state before both openings, and the built manual is
    // checked for its "%PDF" start; the menu click and F1 must each record one URL, two in all.
    for (const char* locale : {"de_DE", "en_GB"}) {
        SCOPED_TRACE(locale);
        CProgramState::Instance()->m_strLocale = locale;
        const QByteArray manual = Read(Manual(locale));
        ASSERT_TRUE(manual.startsWith("%PDF")) << "the build made the manual " << Manual(locale).toStdString();
        UrlRecorder opened;
        DialogRecorder dialogs;
        ChooseMenuEntry(*m_window, m_window->helpAct);
        Key(Qt::Key_F1);
        ASSERT_EQ(opened.urls.size(), 2u);
        for (const QUrl& url : opened.urls)
            EXPECT_EQ(QFileInfo(url.toLocalFile()).canonicalFilePath(), QFileInfo(Manual(locale)).canonicalFilePath());
        EXPECT_TRUE(dialogs.requests.empty());
    }
    EXPECT_NE(Read(Manual("de_DE")), Read(Manual("en_GB"))) << "each language has its own manual";
}

TEST_F(ReachableMenus, AManualTheSystemCannotShowIsNamedInAWarning)
{
    CProgramState::Instance()->m_strLocale = "de_DE";
    UrlRecorder opened;
    opened.opens = false; // no program for PDF files
    DialogRecorder dialogs;
    // With opens false the recorder reports failure. The single F1 press records one URL and must
    // raise exactly one warning, whose text holds that URL's local path and the phrase "kein
    // Programm".
    Key(Qt::Key_F1);
    ASSERT_EQ(opened.urls.size(), 1u);
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].title, "Öffnen nicht möglich");
    EXPECT_TRUE(dialogs.requests[0].text.contains(opened.urls[0].toLocalFile()))
        << dialogs.requests[0].text.toStdString();
    EXPECT_TRUE(dialogs.requests[0].text.contains("kein Programm")) << dialogs.requests[0].text.toStdString();
}

TEST_F(ReachableMenus, TheShortcutWindowsBrowserButtonNamesAPageNoBrowserShows)
{
    UrlRecorder opened;
    opened.opens = false; // no browser installed
    DialogRecorder dialogs;
    HDRShortcutWindow* window = m_window->m_pShortcutWindow;
    // RunWhileModal runs the first function, which opens the shortcut window modally, and runs the
    // second while that window is open. The button is found by its translated text, with the last
    // match winning, and the click tries to open the page.
    EXPECT_TRUE(RunWhileModal(window, [&] { ChooseMenuEntry(*m_window, m_window->shortcutAct); },
                              [&] {
                                  QPushButton* browser = nullptr;
                                  for (QPushButton* button : window->findChildren<QPushButton*>())
                                      if (button->text() ==
                                          QCoreApplication::translate("HDRShortcutWindow", "im Browser öffnen"))
                                          browser = button;
                                  ASSERT_NE(browser, nullptr);
                                  QTest::mouseClick(browser, Qt::LeftButton);
                              }));
    // The page the button opens is shortcuts.html in the user folder; with opening refused, the
    // one warning must name that path.
    const QString page = m_home.UserFolder() + "shortcuts.html";
    ASSERT_EQ(opened.urls.size(), 1u);
    EXPECT_EQ(opened.urls[0], QUrl::fromLocalFile(page));
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_TRUE(dialogs.requests[0].text.contains(page)) << dialogs.requests[0].text.toStdString();
}

TEST_F(ReachableMenus, TheShortcutWindowListsNoKeyOfAnActionNoOneCanReach)
{
    // The shipped file gives keys to the hidden "Ergebnisbild extern öffnen"
    // and, without a configured address, the hidden home page entry.
    ASSERT_FALSE(m_window->sendResultImageToAct->isVisible());
    ASSERT_FALSE(m_window->homepageAct->isVisible());
    // described looks for the translated text of a key in the window's HTML. The entries of the
    // hidden actions must be absent, and those of help and save must be present.
    const QString page = m_window->m_pShortcutWindow->html();
    const auto described = [&page](const char* key) {
        return page.contains(QCoreApplication::translate("HDRShortcutWindow", key));
    };
    EXPECT_FALSE(described("[Menu]sendResultImageToAct"));
    EXPECT_FALSE(described("[Menu]homepageAct"));
    EXPECT_TRUE(m_window->sendResultImageToAct->shortcut().isEmpty());
    EXPECT_TRUE(described("[Menu]helpAct")) << "the manual's key F1 is listed";
    EXPECT_TRUE(described("[Menu]saveResultImageAct"));
}

TEST_F(ReachableMenus, LeavingTheHiddenInterfaceKeepsTheZoom)
{
    OpenFromTheMenu(Photo("Weite.png"));
    HDRImagePreview* preview = m_window->m_pImagePreview;
    if (!preview->fitButton()->isChecked())
        QTest::mouseClick(preview->fitButton(), Qt::LeftButton);
    ASSERT_TRUE(preview->fitButton()->isChecked());
    const int fitted = preview->zoom();

    Key(Qt::Key_F11);
    ASSERT_TRUE(m_window->isFullScreen());
    Key(Qt::Key_Escape);
    ASSERT_FALSE(m_window->isFullScreen());
    EXPECT_TRUE(preview->fitButton()->isChecked()) << "fit stays fit";
    // The zoom is waited for up to 2000 ms rather than read at once, so a fit recomputed after the
    // window returns to its size still passes.
    EXPECT_TRUE(QTest::qWaitFor([&] { return preview->zoom() == fitted; }, 2000)) << preview->zoom() << " " << fitted;

    // A zoom of the user's own comes back as it was.
    Key(Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_FALSE(preview->fitButton()->isChecked());
    const int chosen = preview->zoom();
    // The chosen zoom must differ from the fitted one, or the equality after leaving full screen
    // would prove nothing.
    ASSERT_NE(chosen, fitted);
    Key(Qt::Key_F11);
    ASSERT_TRUE(m_window->isFullScreen());
    Key(Qt::Key_Escape);
    EXPECT_FALSE(preview->fitButton()->isChecked());
    EXPECT_EQ(preview->zoom(), chosen);
}
