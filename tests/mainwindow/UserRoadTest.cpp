// A new user's road through the window: a photo opened from the menu "Datei",
// its result saved from the same menu, both also by their keys; where the
// file dialogs start; and the menu entries that only show with an address.
#include "MainRoadFixture.h"
#include "FileMenuClick.h"

#include "mainwindow/DialogStartFolder.h"

#include "app/HDRLastSettings.h"
#include "app/HDRStatistic.h"
#include "views/HDRImagePreview.h"
#include "views/HDRPreviewLabel.h"

#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTest>
#include <QToolBar>

#include <cstring>

namespace {
// Reads the window's statistic counter of that key; the tests compare it before and after a step
// to tell whether a load or a save was counted, and that a cancelled one was not.
int StatisticCount(HDRMainWindow& window, const char* key)
{
    return window.m_pHDRStatistic->Value(key);
}

void PressKeys(HDRMainWindow& window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // A window shortcut only fires while its window is active, so the window is raised and the
    // wait must succeed before the click is sent; if it fails, the assert returns from this helper
    // without pressing anything.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    CoutCapture quiet;
    QTest::keyClick(&window, key, modifiers);
}

// The saved file as 16-bit RGB, or null.
FIBITMAP* LoadRgb16(const QString& path)
{
    // FreeImage takes a char path, so the name is encoded in the local 8-bit file name encoding.
    const QByteArray name = QFile::encodeName(path);
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(name.constData(), 0);
    // An unknown type gives null instead of a load attempt, so the caller's ASSERT_NE catches an
    // unreadable file; a bitmap that is returned belongs to the caller, who must unload it.
    return format == FIF_UNKNOWN ? nullptr : FreeImage_Load(format, name.constData(), 0);
}

// Whether the file holds exactly the result buffer, pixel by pixel.
bool FileEqualsResult(FIBITMAP* file, const uint16_t* result, int width, int height)
{
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(file, height - 1 - y));
        // The result is interleaved RGB with three samples per pixel, so a row is width * 3
        // samples; size_t keeps the offset from overflowing int on large pictures.
        const uint16_t* row = result + size_t(y) * size_t(width) * 3;
        for (int x = 0; x < width; ++x) {
            // A single differing channel fails the whole comparison. The caller must already have
            // checked that the file is 16-bit RGB and at least width by height.
            if (line[x].red != row[x * 3] || line[x].green != row[x * 3 + 1] || line[x].blue != row[x * 3 + 2])
                return false;
        }
    }
    return true;
}

// Given as the chosen filter in the save answers, so the result is written as 16-bit TIFF and an
// extensionless name receives that filter's extension.
const char* const kTiff16 = "TIFF 16-Bit (*.tiff)";
} // namespace

class UserRoad : public MainRoadFixture
{
protected:
    // Checks a loaded photo: one exposure, the preset's result in the preview,
    // saving possible.
    void ExpectPhotoShown(const QString& path)
    {
        ASSERT_NE(m_window->m_pExposureSeries, nullptr);
        ASSERT_EQ(m_window->m_pExposureSeries->m_vExposures.size(), 1u);
        EXPECT_EQ(m_window->m_pExposureSeries->m_vExposures[0]->GetFileName(), QFileInfo(path).fileName());
        int width = 0, height = 0;
        // getResultImage fills in the size; 640 by 480 is the size that Photo is asked to produce,
        // so a match means the result was not rescaled.
        ASSERT_NE(m_window->getResultImage(width, height), nullptr);
        EXPECT_EQ(QSize(width, height), QSize(640, 480));
        const QPixmap shown = m_window->m_pImagePreview->label()->pixmap();
        EXPECT_EQ(shown.size(), QSize(640, 480));
        // The preview must differ from the raw file, which shows that the preset's processing was
        // applied and the photo was not just copied into view.
        EXPECT_NE(PixmapImage(shown), PixmapImage(QPixmap::fromImage(QImage(path))));
        EXPECT_TRUE(m_window->saveResultImageAct->isEnabled());
    }
    // Checks the written file against the shown result.
    void ExpectSavedResult(const QString& path)
    {
        ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
        // Loaded by detected type rather than by extension, so a file written in the wrong format
        // fails the type and depth checks below.
        FIBITMAP* saved = LoadRgb16(path);
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(FreeImage_GetImageType(saved), FIT_RGB16);
        EXPECT_EQ(FreeImage_GetBPP(saved), 48u);
        int width = 0, height = 0;
        const uint16_t* result = m_window->getResultImage(width, height);
        EXPECT_EQ(FreeImage_GetWidth(saved), 640u);
        EXPECT_EQ(FreeImage_GetHeight(saved), 480u);
        // The pixel comparison runs only when the sizes match, so it never reads past a scan line;
        // a size mismatch has already failed in the checks above.
        if (result && FreeImage_GetWidth(saved) == unsigned(width) && FreeImage_GetHeight(saved) == unsigned(height)) {
            EXPECT_TRUE(FileEqualsResult(saved, result, width, height));
        }
        FreeImage_Unload(saved);
    }
};

TEST_F(UserRoad, APhotoOpensFromTheFileMenuAndItsResultIsSavedFromIt)
{
    // The load entry must come first in "Datei", where a new user looks first.
    EXPECT_EQ(m_window->menuFile()->actions().first(), m_window->loadImageAct);
    const QString photo = Photo("Urlaub.jpg", 640, 480);
    DialogRecorder dialogs;
    dialogs.QueuePath(photo);
    ChooseFromFileMenu(*m_window, m_window->loadImageAct);
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].kind, GUI::EDialogKind::OpenFile);
    EXPECT_EQ(dialogs.requests[0].title, "zavaverudiz pelion Einzelbild laden");
    ExpectPhotoShown(photo);
    EXPECT_EQ(StatisticCount(*m_window, "m_iSingleImagesLoaded"), 1);

    const QString result = m_work + "/Urlaub_fertig.tiff";
    // The answer joins the same recorder, whose requests accumulate across both steps, so the save
    // dialog is request 1.
    dialogs.answers.push_back(GUI::SDialogAnswer(true, result, kTiff16));
    ChooseFromFileMenu(*m_window, m_window->saveResultImageAct);
    ASSERT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(dialogs.requests[1].kind, GUI::EDialogKind::SaveFile);
    EXPECT_EQ(dialogs.requests[1].title, "Ergebnisbild speichern");
    ExpectSavedResult(result);
    EXPECT_EQ(StatisticCount(*m_window, "m_iImagesSaved"), 1);
}

TEST_F(UserRoad, ANameTypedWithoutExtensionTakesThatOfTheChosenFileType)
{
    const QString photo = Photo("Urlaub.jpg", 640, 480);
    DialogRecorder dialogs;
    dialogs.QueuePath(photo);
    ChooseFromFileMenu(*m_window, m_window->loadImageAct);
    ExpectPhotoShown(photo);
    // The name is typed without an extension; the saved file must take the filter's ".tiff", and
    // no extensionless file may be left behind.
    dialogs.answers.push_back(GUI::SDialogAnswer(true, m_work + "/Urlaub_fertig", kTiff16));
    ChooseFromFileMenu(*m_window, m_window->saveResultImageAct);
    ExpectSavedResult(m_work + "/Urlaub_fertig.tiff");
    EXPECT_FALSE(QFile::exists(m_work + "/Urlaub_fertig"));
    EXPECT_EQ(StatisticCount(*m_window, "m_iImagesSaved"), 1);
}

TEST_F(UserRoad, TheKeysOfTheShortcutFileDoWhatTheEntriesDo)
{
    // The test presses Ctrl+O for this standard open sequence, so the check relies on Ctrl+O being
    // the platform's open key.
    EXPECT_EQ(m_window->loadImageAct->shortcut(), QKeySequence(QKeySequence::Open));
    EXPECT_EQ(m_window->saveResultImageAct->shortcut(), QKeySequence("Ctrl+E"));
    const QString photo = Photo("Taste.jpg", 640, 480);
    DialogRecorder dialogs;
    dialogs.QueuePath(photo);
    PressKeys(*m_window, Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(dialogs.requests.size(), 1u);
    ExpectPhotoShown(photo);

    const QString result = m_work + "/Taste_fertig.tiff";
    dialogs.answers.push_back(GUI::SDialogAnswer(true, result, kTiff16));
    PressKeys(*m_window, Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(dialogs.requests[1].title, "Ergebnisbild speichern");
    ExpectSavedResult(result);
}

TEST_F(UserRoad, ACancelledDialogLoadsOrWritesNothingAndCountsNothing)
{
    DialogRecorder dialogs; // its default answer is a cancel
    ChooseFromFileMenu(*m_window, m_window->loadImageAct);
    ASSERT_EQ(dialogs.requests.size(), 1u);
    // The cancel must leave the window without any series at all, not with an empty one.
    EXPECT_EQ(m_window->m_pExposureSeries, nullptr);
    EXPECT_EQ(StatisticCount(*m_window, "m_iSingleImagesLoaded"), 0);

    // Open bypasses the dialog, so the recorder still holds only the cancelled load request.
    Open({Photo("Bleibt.jpg", 640, 480)});
    CExposureSeries* series = m_window->m_pExposureSeries;
    ASSERT_NE(series, nullptr);
    const QStringList before = QDir(m_work).entryList(QDir::Files);
    ChooseFromFileMenu(*m_window, m_window->saveResultImageAct);
    ASSERT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(QDir(m_work).entryList(QDir::Files), before);
    EXPECT_EQ(StatisticCount(*m_window, "m_iImagesSaved"), 0);
    // The same pointer shows that the cancelled save neither replaced nor reloaded the series.
    EXPECT_EQ(m_window->m_pExposureSeries, series);
}

TEST_F(UserRoad, SavingTheResultIsOfferedDisabledUntilAPhotoIsShown)
{
    EXPECT_TRUE(m_window->menuFile()->actions().contains(m_window->saveResultImageAct));
    EXPECT_FALSE(m_window->saveResultImageAct->isEnabled());
    EXPECT_TRUE(m_window->loadImageAct->isEnabled());
    Open({Photo("Kurz.jpg", 640, 480)});
    EXPECT_TRUE(m_window->saveResultImageAct->isEnabled());
    {
        CoutCapture quiet;
        // The reset must succeed for the entry to be disabled again; the output is captured so the
        // reset stays quiet.
        ASSERT_TRUE(m_window->newProject());
    }
    EXPECT_FALSE(m_window->saveResultImageAct->isEnabled());
    EXPECT_TRUE(m_window->loadImageAct->isEnabled());
    // The start set of the tool bar offers the photo first.
    EXPECT_EQ(m_window->toolBar->actions().first(), m_window->loadImageAct);
}

TEST_F(UserRoad, InFilterPluginModeTheEntryShowsThePluginMessage)
{
    // In this mode the load entry answers with a message box instead of an open dialog; the type
    // is cleared at the end so the fixture's teardown sees the normal mode.
    m_window->m_strPluginType = "FILTER";
    DialogRecorder dialogs;
    ChooseFromFileMenu(*m_window, m_window->loadImageAct);
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].kind, GUI::EDialogKind::MessageBox);
    EXPECT_EQ(m_window->m_pExposureSeries, nullptr);
    m_window->m_strPluginType.clear();
}

namespace {
struct SStartFolderCase
{
    const char* name;
    bool pictures;     // a pictures folder exists in the home
    const char* stored; // "" none, "kept" an existing folder, "gone" a deleted one, "root", "program"
    const char* expected; // "pictures", "home" or "kept"
};

const SStartFolderCase kStartFolderCases[] = {
    {"nothing stored, pictures folder", true, "", "pictures"},
    {"nothing stored, no pictures folder", false, "", "home"},
    {"a stored folder that exists", true, "kept", "kept"},
    {"a stored folder that was deleted", true, "gone", "pictures"},
    {"a deleted folder without pictures", false, "gone", "home"},
    {"the file system root", true, "root", "pictures"},
    {"the program's folder", true, "program", "pictures"},
};
} // namespace

TEST(DialogStartFolder, NeverTheProgramFolderOrTheRoot)
{
    EnsureQtApp();
    for (const SStartFolderCase& c : kStartFolderCases) {
        // A new TempHome is created for each case; the assert below checks that the pictures
        // location lies inside it, so cases share neither folders nor stored settings.
        TempHome home;
        ASSERT_TRUE(home.MakeUserFolder());
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        ASSERT_TRUE(pictures.startsWith(home.Path())) << pictures.toStdString();
        if (c.pictures) {
            ASSERT_TRUE(QDir().mkpath(pictures));
        }
        // Created in every case, even when not stored, because the last check uses it as an
        // existing option folder.
        const QString kept = home.Path() + "/Fotos/2026";
        ASSERT_TRUE(QDir().mkpath(kept));
        // "gone" names a folder that is never created; "root" and "program" are the two places a
        // start folder must never be.
        const QString stored = QString(c.stored) == "kept"      ? kept
                               : QString(c.stored) == "gone"    ? home.Path() + "/Weg"
                               : QString(c.stored) == "root"    ? QString("/")
                               : QString(c.stored) == "program" ? QCoreApplication::applicationDirPath()
                                                                : QString();
        if (!stored.isEmpty())
            HDRLastSettings::setLastSetting(stored + "/bild.jpg", "lastDialogPath", true);
        const QString expected = QString(c.expected) == "pictures" ? pictures
                                 : QString(c.expected) == "home"   ? home.Path()
                                                                   : kept;
        // An empty option makes the lookup fall back to the stored folder, then to the pictures
        // folder, then to the home.
        const QString start = MainDialogStartFolder(QString());
        EXPECT_EQ(start, expected) << c.name;
        // Canonical paths are compared so that a symlink or a trailing slash cannot hide that the
        // start folder is the program's own.
        EXPECT_NE(QFileInfo(start).canonicalFilePath(), QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath())
            << c.name;
        EXPECT_FALSE(QFileInfo(start).isRoot()) << c.name;
        // An option folder that exists wins over the stored one.
        EXPECT_EQ(MainDialogStartFolder(kept), kept) << c.name;
    }
}

TEST_F(UserRoad, EveryDialogOfTheWindowStartsInThePicturesFolderWhenNothingIsStored)
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    ASSERT_TRUE(QDir().mkpath(pictures));
    DialogRecorder dialogs;
    ChooseFromFileMenu(*m_window, m_window->loadImageAct);
    {
        CoutCapture quiet;
        // Triggered directly, not through the submenu; because the recorder's default answer is a
        // cancel, both dialogs are cancelled.
        m_window->openProjectAct->trigger();
    }
    ASSERT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(dialogs.requests[0].startPath, pictures);
    EXPECT_EQ(dialogs.requests[1].startPath, pictures);

    // The cancelled dialogs remembered nothing: the save dialogs propose a
    // name in the pictures folder, never at the root.
    Open({Photo("Start.jpg", 640, 480)});
    ChooseFromFileMenu(*m_window, m_window->saveResultImageAct);
    {
        CoutCapture quiet;
        m_window->saveProjectAsAct->trigger();
    }
    // Only the folder of each proposed name is checked, since the file name itself is proposed
    // from the photo or project.
    ASSERT_EQ(dialogs.requests.size(), 4u);
    for (size_t i = 2; i < 4; ++i) {
        EXPECT_EQ(QFileInfo(dialogs.requests[i].startPath).path(), pictures) << dialogs.requests[i].title.toStdString();
    }
}

namespace {
// Sets the build-setting addresses for one window's construction.
class WebAddresses
{
public:
    WebAddresses(const char* homepage, const char* server)
    {
        // Set before the window is constructed; the block around the construction limits the time
        // these variables exist.
        qputenv("ZR_TEST_HOMEPAGE_URL", homepage);
        qputenv("ZR_TEST_DOWNLOAD_SERVER", server);
    }
    // Unset even when an assert leaves the test early, so later windows are built without
    // addresses.
    ~WebAddresses()
    {
        qunsetenv("ZR_TEST_HOMEPAGE_URL");
        qunsetenv("ZR_TEST_DOWNLOAD_SERVER");
    }
};

bool ShownInMenu(QMenu* menu, QAction* action)
{
    // An action's geometry is only valid once its menu has been laid out, which is why each test
    // pops up the menu before checking.
    return menu->actions().contains(action) && action->isVisible() && menu->actionGeometry(action).isValid();
}
} // namespace

TEST_F(UserRoad, WebEntriesShowOnlyWithTheirAddress)
{
    QMenu* information = m_window->menuInformation();
    // Popped up so that the menu computes the geometry ShownInMenu relies on.
    information->popup(QPoint(0, 0));
    EXPECT_FALSE(ShownInMenu(information, m_window->homepageAct));
    EXPECT_FALSE(ShownInMenu(information, m_window->updateCheckAct));
    EXPECT_TRUE(ShownInMenu(information, m_window->aboutAct));
    information->hide();

    std::unique_ptr<HDRMainWindow> withAddresses;
    {
        // A server on which nothing listens: the start-up requests fail at once.
        WebAddresses addresses("http://example.invalid/CODE_HOMEPAGEURL", "http://127.0.0.1:9");
        CoutCapture quiet;
        // The fixture's window is destroyed first, so the new window is built alone while the
        // variables are set.
        m_window.reset();
        withAddresses = std::make_unique<HDRMainWindow>(0, QString(), "Linux Test");
    }
    withAddresses->show();
    QMenu* menu = withAddresses->menuInformation();
    menu->popup(QPoint(0, 0));
    EXPECT_TRUE(ShownInMenu(menu, withAddresses->homepageAct));
    EXPECT_TRUE(ShownInMenu(menu, withAddresses->updateCheckAct));
    menu->hide();

    // The update entry answers: this version is current.
    DialogRecorder dialogs;
    // Triggered with the recorder in place, so the answer about the current version is captured as
    // a dialog request instead of being shown.
    withAddresses->updateCheckAct->trigger();
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].title, "Update-Information");
    EXPECT_TRUE(dialogs.requests[0].text.contains("Sie benutze die aktuelle Version"));
    CoutCapture quiet;
    // Destroyed while output is captured, so shutdown messages stay out of the test log.
    withAddresses.reset();
}
