// What a start counts and offers: the start statistics, the start page, the
// file-dialog filters, the recovery offer and the start-up downloads.
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/HDRStartStatistics.h"

#include "app/FileDownloader.h"
#include "app/HDRWelcomeWindow.h"
#include "app/ProgramIdentity.h"
#include "views/HDRInfoDockWidget.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/DialogRecorder.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/MessageBoxFacts.h"
#include "tests/common/QtPrinters.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/RecordingServer.h"
#include "tests/common/TempHome.h"
#include "tests/common/UsageEventRecorder.h"

#include "engine/core/MP_State.h"
#include "platform/PlatformClock.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QImage>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace {
class MainWindowStart : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        ASSERT_TRUE(m_home.MakeUserFolder());
    }
    std::unique_ptr<HDRMainWindow> Construct(const QString& commandLine = QString())
    {
        // Builds a window the way the program does, passing 0, the optional command line and the
        // platform text "Linux Test"; each call makes a complete start, with its statistics,
        // recovery check and downloads.
        return std::make_unique<HDRMainWindow>(0, commandLine, "Linux Test");
    }
    int Counter(const QString& key) const
    {
        // Opens statistic.ini again on each call, so the value is the one on disk at that moment.
        // The default -99 means a missing key fails any expectation of 0, 1 or 2 and cannot pass
        // as zero.
        return QSettings(m_home.UserFolder() + "statistic.ini", QSettings::IniFormat).value(key, -99).toInt();
    }
    void WriteFile(const QString& path, const QByteArray& bytes = "x") const
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    TempHome m_home;
    EngineScreen m_screen;
};
} // namespace

// Each case traces one stored StartTime through CountStartInterval: exactly one usage event, three
// printed lines, and StartTime rewritten to now. For example, 10 s gives last 39999990, difference
// 10 and event 0004. Text that is not a number reads as last 0, so the difference is 40000000 and
// the event is 0011.
TEST(StartStatistics, TheStartIntervalGivesOneEventAndStoresNow)
{
    const qulonglong now = 40000000;
    const struct
    {
        const char* name;
        QVariant stored; // invalid: no file
        const char* eventId;
        qulonglong last;
    } cases[] = {
        {"none", QVariant(), "0003_StartFirstTime", now},
        {"10 s", now - 10, "0004_StartIn001Hours", now - 10},
        {"3600 s", now - 3600, "0005_StartIn006Hours", now - 3600},
        {"31535999 s", now - 31535999, "0010_StartIn365Days", now - 31535999},
        {"31536000 s", now - 31536000, "0011_StartInMoreDays", now - 31536000},
        {"no number", "gestern", "0011_StartInMoreDays", 0},
        {"future", now + 50, "0003_StartFirstTime", now + 50},
    };
    // Each case uses its own temporary folder, so one case's starttime.ini never reaches the next.
    for (const auto& c : cases) {
        const QTemporaryDir folder;
        const QString userFolder = folder.path() + "/";
        // An invalid stored value writes no file, which makes the first-start case. The expected
        // last time is then now itself.
        if (c.stored.isValid())
            QSettings(userFolder + "starttime.ini", QSettings::IniFormat).setValue("StartTime", c.stored);
        QStringList events;
        CoutCapture out;
        CountStartInterval(userFolder, now, [&events](const QString& id) { events << id; });
        EXPECT_EQ(events, QStringList{c.eventId}) << c.name;
        // The difference is clamped at zero when the stored time is not earlier than now. The
        // future case, now + 50, prints 0 and still counts as a first start.
        const std::uint64_t difference = c.last < now ? now - c.last : 0;
        EXPECT_NE(out.Text().find("Start at Current Time: " + std::to_string(now) + "\n" +
                                  "Start at Last Time   : " + std::to_string(c.last) + "\n" +
                                  "Start at Difference  : " + std::to_string(difference) + "\n"),
                  std::string::npos)
            << c.name << ": " << out.Text();
        EXPECT_EQ(QSettings(userFolder + "starttime.ini", QSettings::IniFormat).value("StartTime").toULongLong(), now)
            << c.name;
    }
}

TEST(StartStatistics, ScreenWidthEventsAndPickerRadii)
{
    const struct
    {
        int width;
        const char* eventId;
    } widths[] = {{1024, "0021_HResolution_1024"}, {1025, "0022_HResolution_1280"}, {1920, "0024_HResolution_1920"},
                  {7680, "0028_HResolution_7680"}, {7681, "0029_HResolution_more"}};
    for (const auto& c : widths)
        EXPECT_EQ(ScreenWidthEventId(c.width), c.eventId) << c.width;
    const struct
    {
        int width;
        int radius;
    } radii[] = {{2559, 5}, {2560, 6}, {3839, 6}, {3840, 7}};
    for (const auto& c : radii)
        EXPECT_EQ(PickerHandleRadiusForScreenWidth(c.width), c.radius) << c.width;
}

// The inner block destroys the first window and its recorder before the counters are read and
// before the second start is made.
TEST_F(MainWindowStart, AStartIsCountedAndTheLayoutOfTheBuildIsNotAReset)
{
    {
        UsageEventRecorder events;
        auto window = Construct();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The fourth event comes from the primary screen's width. QRect's right() is left() +
        // width() - 1, so a 1920 px screen gives 1919 - 0 + 1 = 1920 and the event 0024.
        const QStringList expected = {"0001_Start", "0014_StartWIN", "0003_StartFirstTime",
                                      ScreenWidthEventId(screen.right() - screen.left() + 1)};
        EXPECT_EQ(events.events.mid(0, 4), expected);
    }
    EXPECT_EQ(Counter("m_iProgramStarted"), 1);
    EXPECT_EQ(Counter("m_iWindowsResetted"), 0);
    EXPECT_TRUE(QFile::exists(m_home.UserFolder() + "starttime.ini"));

    // The next start, ten seconds later.
    QSettings(m_home.UserFolder() + "starttime.ini", QSettings::IniFormat)
        .setValue("StartTime", QDateTime::currentSecsSinceEpoch() - 10);
    // StartTime was moved back by ten seconds, so event index 2 becomes the under-one-hour event.
    // Building the window does not raise the reset counter.
    UsageEventRecorder events;
    auto window = Construct();
    EXPECT_EQ(events.events.at(2), "0004_StartIn001Hours");
    EXPECT_EQ(Counter("m_iProgramStarted"), 2);
    EXPECT_EQ(Counter("m_iWindowsResetted"), 0);
    // A reset by the user counts.
    window->restoreDefaultWindowState();
    EXPECT_EQ(Counter("m_iWindowsResetted"), 1);
}

TEST_F(MainWindowStart, ThePickerRadiusFollowsTheEngineScreenWidth)
{
    // A fresh window is built after each width is set, so the radius is read from the engine
    // screen at construction.
    for (const auto& [width, radius] : {std::pair{2559, 5}, std::pair{2560, 6}, std::pair{3840, 7}}) {
        m_screen.Set(width);
        auto window = Construct();
        EXPECT_EQ(MP_UI_GetPickerHandleRadius(), radius) << width;
    }
}

TEST_F(MainWindowStart, TheFileDialogFilters)
{
    auto window = Construct();
    const QString project = QCoreApplication::translate("HDRMainWindow", "Lumvex Video-Pelion Projektdatei");
    EXPECT_EQ(window->m_strProjectFileFilter, project + "(*.zavaveRudizProject)");
    EXPECT_EQ(window->m_strProjectOpenFileFilter, window->m_strProjectFileFilter);
    const QString all = QCoreApplication::translate("HDRMainWindow", "Alle Dateien") + " (*.*)";
    // Every suffix in both cases: cameras write "IMG_0001.JPG".
    EXPECT_TRUE(window->m_strImageFileFilter.startsWith(
        all + ";;JPEG (*.jpeg *.JPEG *.jpg *.JPG *.jp2 *.JP2 *.jif *.JIF);;"));
    EXPECT_TRUE(window->m_strImageFileFilter.endsWith(
        ";;others (*.koa *.KOA *.iff *.IFF *.lbm *.LBM *.pict *.PICT *.pct *.PCT *.pic *.PIC *.sgi *.SGI)"));
    const QStringList imageEntries = window->m_strImageFileFilter.split(";;");
    // There are 30 entries: "all files" plus 29 format groups.
    EXPECT_EQ(imageEntries.size(), 30);
    // The first entry is skipped because its single "*.*" has no lower/upper pair.
    for (const QString& entry : imageEntries.mid(1)) {
        // Takes the text after the first '(' and drops the closing ')'. "JPEG (*.jpeg *.JPEG)"
        // yields "*.jpeg" and "*.JPEG", which must appear as lower-case then upper-case pairs.
        const QStringList patterns = entry.section('(', 1).chopped(1).split(' ');
        ASSERT_EQ(patterns.size() % 2, 0) << entry.toStdString();
        for (qsizetype i = 0; i < patterns.size(); i += 2) {
            EXPECT_EQ(patterns[i], patterns[i].toLower()) << entry.toStdString();
            EXPECT_EQ(patterns[i + 1], patterns[i].toUpper()) << entry.toStdString();
        }
    }
    EXPECT_TRUE(window->m_strVideoFileFilter.startsWith(all + ";;MPEG (*.mpg *.mpeg *.mp4 *.mp2 *.mpe)"));
    // There are 11 video entries, "all files" included.
    EXPECT_EQ(window->m_strVideoFileFilter.split(";;").size(), 11);
    EXPECT_EQ(window->m_strSaveFileFilter, "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit "
                                           "(*.png);;PPM 16-Bit (*.ppm);;Jpeg 16-Bit (*.jp2)");
    EXPECT_EQ(window->m_strSaveFileFilter32, "Radiance RGBE (*.hdr);;Open EXR (*.exr);;TIFF 32-Bit (*.tif32 "
                                             "*.tif);;Portable Floatmap 32-Bit (*.pfm)");
}

TEST_F(MainWindowStart, BothInfoDocksShowTheStartPageOnTheStylesBackground)
{
    {
        // A free style colour whose engine background is 0x2E2E2E.
        auto styling = Construct();
        // This first window stores style 99 with colour 0x737373 and is then destroyed. The second
        // window starts from the stored style.
        styling->saveStyleSettings(99, 0x737373, false, 0, QString());
    }
    auto window = Construct();
    // The background is checked first, because the expected page embeds it as lower-case
    // "#2e2e2e".
    ASSERT_EQ(MP_UI_GetBackgroundColor(), 0x2E2E2E);
    const QString page = "<html><body bgcolor=\"#2e2e2e\"><center> <p><img src=\"images/zavaverudizback.png\" "
                         "></p></center>";
    // The stored start page and both info docks must hold the identical HTML.
    EXPECT_EQ(window->m_strStartPageHtml, page);
    EXPECT_EQ(window->m_pInfoDockWidget->m_strCurrentText, page);
    EXPECT_EQ(window->m_pInfoDockWidgetStart->m_strCurrentText, page);
}

TEST_F(MainWindowStart, TheWelcomeTextTakesTheStartPictureAndTheHomepageCode)
{
    auto window = Construct();
    QString expected = QCoreApplication::translate("HDRMainWindow", "ZavaveRudiz Pelion Start");
    // The expected text is the translation with "startup.png" swapped case-insensitively for the
    // program's own picture, and the homepage token replaced by the window's URL.
    expected.replace("startup.png", "zavaverudizstartup.png", Qt::CaseInsensitive);
    expected.replace("CODE_HOMEPAGEURL", window->m_strHomepageUrl, Qt::CaseInsensitive);
    EXPECT_EQ(window->m_strWelcomeText, expected);
    EXPECT_EQ(window->m_strHomepageUrl, QCoreApplication::translate("HDRMainWindow", "HomepageURL NEUTRAL"));
    // Construction prepares the welcome window but does not show it.
    EXPECT_FALSE(window->m_pWelcomeWindow->isVisible());
}

namespace {
const char kRecoveryQuestion[] =
    "Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?";
} // namespace

TEST_F(MainWindowStart, RecoveryDeclinedDeletesTheProjectAndItsDataFolder)
{
    // The project file and its data folder share the base name "Recover" and differ only in
    // suffix.
    const QString project = m_home.UserFolder() + "Recover.zavaveRudizProject";
    const QString data = m_home.UserFolder() + "Recover.lumvexvideodata";
    WriteFile(project);
    ASSERT_TRUE(QDir().mkpath(data + "/temp1"));
    WriteFile(data + "/temp1/undo.png");
    // The hidden file and the nested temp1 folder check that removal also takes dot files and
    // subfolders.
    WriteFile(data + "/.hidden");
    // The false answer stands for the declined question. After it, both the project and its whole
    // data folder must be gone.
    MessageBoxFactsRecorder dialogs(false);
    auto window = Construct();
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    const SMessageBoxFacts& box = dialogs.boxes[0];
    EXPECT_EQ(box.title, "Automatisch gespeichertes Projekt");
    EXPECT_EQ(box.text, kRecoveryQuestion);
    EXPECT_EQ(box.icon, QMessageBox::Question);
    EXPECT_EQ(box.buttons.size(), 2);
    EXPECT_EQ(box.defaultButton, "Ja");
    EXPECT_EQ(box.styleSheet, "QPushButton{min-width:80px; min-height: 20px}");
    EXPECT_FALSE(QFile::exists(project));
    EXPECT_FALSE(QFile::exists(data));
    EXPECT_TRUE(window->m_strProjectPath.isEmpty());
    // With no project loaded, the title still ends in the program version.
    EXPECT_TRUE(window->windowTitle().endsWith("V1.16.03607")) << window->windowTitle().toStdString();
}

TEST_F(MainWindowStart, ACommandLineIsOpenedWithoutAskingAndTheRecoveryProjectStays)
{
    const QString project = m_home.UserFolder() + "Recover.zavaveRudizProject";
    const QString data = m_home.UserFolder() + "Recover.lumvexvideodata";
    WriteFile(project);
    ASSERT_TRUE(QDir().mkpath(data));
    // A real small image, written here, as a command line names one.
    const QString image = m_home.Path() + "/bild.jpg";
    QImage picture(24, 16, QImage::Format_RGB888);
    picture.fill(QColor(90, 140, 200));
    ASSERT_TRUE(picture.save(image));
    DialogRecorder dialogs;
    auto window = Construct(image);
    // A command line skips the recovery question entirely; no dialog request is recorded.
    EXPECT_TRUE(dialogs.requests.empty());
    ASSERT_NE(window->m_pExposureSeries, nullptr);
    EXPECT_TRUE(QFile::exists(project));
    EXPECT_TRUE(QFile::exists(data));
}

TEST_F(MainWindowStart, RecoveryAcceptedButNotOpenedKeepsTheOnlyCopy)
{
    const QString project = m_home.UserFolder() + "Recover.zavaveRudizProject";
    const QString data = m_home.UserFolder() + "Recover.lumvexvideodata";
    WriteFile(project);
    ASSERT_TRUE(QDir().mkpath(data));
    MessageBoxFactsRecorder dialogs(true);
    // The 3840 width widens the question's buttons to 110 by 30, against 80 by 20 at the default
    // width.
    m_screen.Set(3840);
    auto window = Construct();
    // The question, then the refusal of a recovery project that cannot be
    // read: it is checked before anything of the current work is given up.
    ASSERT_EQ(dialogs.boxes.size(), 2u);
    EXPECT_EQ(dialogs.boxes[0].styleSheet, "QPushButton{min-width:110px; min-height: 30px}");
    // The second box is the load failure. Because the unreadable project was refused, its file and
    // data folder both stay on disk.
    EXPECT_TRUE(dialogs.boxes[1].text.contains("Projekt could not be loaded")) << dialogs.boxes[1].text.toStdString();
    EXPECT_TRUE(QFile::exists(project));
    EXPECT_TRUE(QFile::exists(data));
    // Without a recovery project nothing is asked.
    QFile::remove(project);
    // Once the recovery file is removed, a new start shows no dialog at all.
    DialogRecorder none;
    auto next = Construct();
    EXPECT_TRUE(none.requests.empty());
}

TEST_F(MainWindowStart, RemoveDirRemovesNestedFoldersAndAcceptsAMissingOne)
{
    auto window = Construct();
    const QString root = m_home.Path() + "/tree";
    ASSERT_TRUE(QDir().mkpath(root + "/a/b/.c"));
    WriteFile(root + "/a/b/.c/f");
    WriteFile(root + "/g");
    // A link to a folder outside goes as a link; the folder stays.
    ASSERT_TRUE(QDir().mkpath(m_home.Path() + "/outside"));
    WriteFile(m_home.Path() + "/outside/keep");
    // The link inside the tree points to a folder outside it. removeDir must delete the link and
    // leave the outside folder's file in place.
    ASSERT_TRUE(QFile::link(m_home.Path() + "/outside", root + "/link"));
    EXPECT_TRUE(window->removeDir(root));
    EXPECT_FALSE(QFileInfo::exists(root));
    EXPECT_TRUE(QFile::exists(m_home.Path() + "/outside/keep"));
    // A second call on a root that no longer exists still returns true.
    EXPECT_TRUE(window->removeDir(root));
}

namespace {
// A local HTTP server that records the paths it is asked for and answers
// only when told to.
QString StatisticPath()
{
    // Builds the statistic file's path from the translated neutral name and edition, with every
    // '#' removed.
    QString name = QCoreApplication::translate("Program", Program::NameNeutralKey) + " " +
                   QCoreApplication::translate("Program", Program::EditionKey);
    name.remove('#');
    return "/products/int/" + name + "_Windows 64-Bit.txt";
}
} // namespace

TEST_F(MainWindowStart, WithoutAServerNothingIsRequested)
{
    CoutCapture out;
    auto window = Construct();
    // Without a ServerSetting, no downloader is created and no "Starting Download" line is
    // printed.
    EXPECT_EQ(window->m_pVersionDownloader, nullptr);
    EXPECT_EQ(window->m_pStatDownloader, nullptr);
    EXPECT_EQ(window->findChild<FileDownloader*>(), nullptr);
    EXPECT_EQ(out.Text().find("Starting Download: "), std::string::npos);
}

TEST_F(MainWindowStart, TheTwoDownloadsReachTheServerAndATimelyVersionTextIsKept)
{
    RecordingServer server;
    // For its lifetime, the setting points the program's downloads at the local server.
    const ServerSetting setting(server.Address());
    CoutCapture out;
    auto window = Construct();
    // Construction returned before any answer.
    ASSERT_NE(window->m_pVersionDownloader, nullptr);
    ASSERT_NE(window->m_pStatDownloader, nullptr);
    EXPECT_TRUE(window->m_pVersionDownloader->downloadedData().isEmpty());
    EXPECT_NE(out.Text().find("Starting Download: " + server.Address().toStdString() + "/products/int/versions.ini\n"),
              std::string::npos)
        << out.Text();
    EXPECT_NE(out.Text().find("Starting Download: " + (server.Address() + StatisticPath()).toStdString() + "\n"),
              std::string::npos)
        << out.Text();
    // Paths arrive percent-encoded, because the statistic name holds spaces. They are decoded and
    // both lists sorted, since the two requests may arrive in either order.
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.paths.size() == 2; }, 10000));
    QStringList decoded;
    for (const QString& path : server.paths)
        decoded << QUrl::fromPercentEncoding(path.toLatin1());
    decoded.sort();
    QStringList expected = {"/products/int/versions.ini", StatisticPath()};
    expected.sort();
    EXPECT_EQ(decoded, expected);

    // Setting the init time to now makes the answers below count as timely.
    window->m_fInitDoneTime = MP_GetTimeStamp();
    // Each answer is paired with a part of the requested path; "versions" and "64-Bit" tell the
    // two requests apart here.
    server.AnswerAll({{"versions", "[General]\nzeile=1"}, {"64-Bit", "statistik"}});
    const QString stored = m_home.UserFolder() + "versiondownload.ini";
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(stored); }, 10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return out.Text().find("------ end downloaded stat/*.txt") != std::string::npos; }, 10000));
    QFile file(stored);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The stored text gains a trailing newline: "[General]\nzeile=1" is kept as
    // "[General]\nzeile=1\n", both on disk and in m_strVersionStatus.
    EXPECT_EQ(file.readAll(), "[General]\nzeile=1\n");
    EXPECT_EQ(window->m_strVersionStatus, "[General]\nzeile=1\n");
    EXPECT_NE(out.Text().find("---------- downloaded stat/*.txt ------------\nstatistik\n"), std::string::npos);
}

TEST_F(MainWindowStart, LateTextsAreSkippedAndTheStoredVersionTextStays)
{
    // An older stored version text, "alt", which late answers must not replace.
    WriteFile(m_home.UserFolder() + "versiondownload.ini", "alt\n");
    for (const double late : {3000.0, 11000.0}) {
        RecordingServer server;
        const ServerSetting setting(server.Address());
        CoutCapture out;
        auto window = Construct();
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.paths.size() == 2; }, 10000));
        // Moves the init time back by late milliseconds in timestamp ticks. For 3000 this is 3
        // times PerformanceFrequency().
        window->m_fInitDoneTime = MP_GetTimeStamp() - late / 1000.0 * double(Platform::PerformanceFrequency());
        server.AnswerAll({{"", "neu"}});
        // 3000 ms of delay prints the 2000 ms version line and 11000 prints the 10000 ms line. The
        // statistic text is skipped with the 2000 ms line in both cases.
        const std::string versionLine =
            late > 10000.0 ? "VersionText skipped (10000ms elapsed)\n" : "VersionText skipped (2000ms elapsed)\n";
        ASSERT_TRUE(QTest::qWaitFor([&] { return out.Text().find(versionLine) != std::string::npos; }, 10000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return out.Text().find("StatText skipped (2000ms elapsed)\n") != std::string::npos; }, 10000));
        QFile file(m_home.UserFolder() + "versiondownload.ini");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), "alt\n") << late;
    }
}

TEST_F(MainWindowStart, AServerThatNeverAnswersDoesNotHoldTheConstruction)
{
    RecordingServer server; // never answers
    const ServerSetting setting(server.Address());
    auto window = Construct();
    // Construction returns before any answer arrives, with the version data still empty.
    EXPECT_TRUE(window->m_pVersionDownloader->downloadedData().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.paths.size() == 2; }, 10000));
    // Without an answer, versiondownload.ini is never written.
    EXPECT_FALSE(QFile::exists(m_home.UserFolder() + "versiondownload.ini"));
}
