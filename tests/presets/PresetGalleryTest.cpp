// The HTML gallery of the visible presets: the current image rendered with
// each, written beside the untouched image, and a page showing them all.
#include "PresetWindowFixture.h"

#include "presets/PresetGalleryPage.h"
#include "toolkit/CProgramState.h"
#include "toolkit/GUI_LineEdit.h"
#include "views/HDRImagePreview.h"

#include "tests/app/HdrTestApp.h"
#include "tests/common/CoutCapture.h"
#include "tests/common/DamagedImages.h"
#include "tests/common/ExifFixtures.h"
#include "tests/common/FileBytes.h"
#include "tests/common/RawFixtures.h"
#include "tests/common/UrlRecorder.h"
#include "tests/mainwindow/MainRoadFixture.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QThread>
#include <QTimer>

namespace {
// Titles of the nine factory presets in gallery order; the expected image names 001_ to 009_ are
// built from this array by the same index.
const char* const kGalleryNames[] = {"Eins", "Zwei", "Drei", "Vier", "Fünf", "Sechs", "Sieben", "Acht", "Neun"};

// The program name as it appears in the gallery folder name; the name check escapes it, so every
// character of the translation is matched literally.
QString GalleryProgramName()
{
    return QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL ZAVAVERUDIZ");
}

// Gallery fixture with nine "natural" factory presets and one "surreal" one. Confirmations are off
// and preview mode is on at the start. A work folder holds the source image, and the output folder
// is chosen through the queued directory dialog.
class PresetGallery : public PresetWindowFixture
{
protected:
    // Nine factory presets of one category, and one of its own, "Nacht" ("a/b" in its list name).
    void WritePresets() override
    {
        // Files g0 to g8 take their titles from kGalleryNames by index, so preset i appears in the
        // gallery as number i+1.
        for (int i = 0; i < 9; ++i)
            WriteFactory(QString("g%1").arg(i), kGalleryNames[i], "natural");
        // The slash in this title tests that an image name cannot reach outside its images folder.
        WriteFactory("z", "Nacht/Tag", "surreal");
    }
    void SetUp() override
    {
        PresetWindowFixture::SetUp();
        // With confirmations off, the size question is never asked, so only the folder dialog
        // needs a queued answer; the size test turns them on again per case.
        SetConfirmations(false);
        // Runs start from preview mode unless a case changes it. TearDown sets the same value
        // again so the next test starts alike.
        CProgramState::Instance()->m_bPreviewMode = true;
    }
    void TearDown() override
    {
        if (!m_window)
            return; // skipped before anything was built
        // Escape and browser mode are global UI state; resetting them keeps a pressed Escape or a
        // mode left by a run out of the next test.
        MP_UI_SetEscapePressed(0);
        MP_UI_SetBrowserMode(0);
        CProgramState::Instance()->m_bPreviewMode = true;
        PresetWindowFixture::TearDown();
    }
    QString Photo(const QString& name)
    {
        const QString path = m_work.path() + "/" + name;
        // A PNG carries no camera data, which the checks for a missing camera line rely on.
        EXPECT_TRUE(WritePhotoLikeImage(path, 320, 240));
        return path;
    }
    void Open(const QString& path)
    {
        CoutCapture quiet;
        // The one path is loaded as a single exposure, with output swallowed by the capture above.
        m_window->loadExposureLatitude({path}, true);
    }
    // Runs the gallery into the output folder.
    void RunGallery()
    {
        // The queued path answers the folder dialog; with confirmations on, the size question
        // would take the first queued answer instead.
        dialogs.QueuePath(m_output.path());
        CoutCapture quiet;
        Invoke("galleryButtonClicked");
    }
    // The one gallery folder written.
    QString GalleryFolder() const
    {
        // Only direct subfolders count, so stray files in the output folder do not disturb the
        // check.
        const QStringList made = QDir(m_output.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        // More than one folder means a run wrote two or an earlier one was left; the message lists
        // them.
        EXPECT_EQ(made.size(), 1) << made.join(",").toStdString();
        // On no folder a null string is returned, so later reads fail as expectations instead of
        // crashing on first().
        return made.isEmpty() ? QString() : m_output.path() + "/" + made.first();
    }
    static QStringList ImagesOfPage(const QString& page)
    {
        QStringList files;
        // Each image tag's alt text is taken as its file name, in page order; the capture ends at
        // the first quote, so escaped names keep their entities.
        static const QRegularExpression alt("alt=\"([^\"]*)\"");
        for (auto it = alt.globalMatch(page); it.hasNext();)
            files << it.next().captured(1);
        return files;
    }

    QTemporaryDir m_work;
    QTemporaryDir m_output;
    // Records each URL the code asks to open; a finished gallery opens its page exactly once.
    UrlRecorder urls;
};
} // namespace

TEST_F(PresetGallery, NineVisiblePresetsMakeTenImagesInThreeTablesAndThePageIsOpened)
{
    Open(Photo("bild.png"));
    dock->m_FilterButtons[2]->click(); // "Natürlich": the nine
    // Only the box at index 2 is selected, so the checks after the run show that the gallery puts
    // selection and post-processing back.
    for (HDRPresetGroupBox* box : dock->m_PresetGroupBoxes)
        box->setSelected(box == dock->presetGroupBox(2));
    // Saved to show that the run leaves the view's zoom unchanged.
    const int zoom = m_window->m_pImagePreview->zoom();

    struct Case
    {
        bool buttonChecked;
        const char* page;
    };
    // With no filter button checked the page is named "gallery"; with the natural filter checked
    // it takes that button's label. The same nine presets are visible either way.
    for (const Case& c : {Case{false, "gallery"}, Case{true, "Natürlich"}}) {
        SCOPED_TRACE(c.page);
        // The output folder is emptied per case, so GalleryFolder finds only this run's folder.
        QDir(m_output.path()).removeRecursively();
        QDir().mkpath(m_output.path());
        urls.urls.clear();
        if (!c.buttonChecked) {
            for (auto* button : dock->m_FilterButtons)
                button->setChecked(false);
        } else {
            dock->m_FilterButtons[2]->setChecked(true);
        }
        RunGallery();

        const QString folder = GalleryFolder();
        // The folder name is the program name, " Gallery ", then eight digits, an underscore and
        // six digits.
        EXPECT_TRUE(QRegularExpression("^" + QRegularExpression::escape(GalleryProgramName())
                                       + " Gallery \\d{8}_\\d{6}$")
                        .match(QFileInfo(folder).fileName())
                        .hasMatch())
            << folder.toStdString();
        const QString pagePath = folder + "/" + c.page + ".html";
        const QString page = QString::fromUtf8(ReadFileBytes(pagePath));
        // Image 000 is the untouched original; presets follow with three-digit numbers, e.g. index
        // 0 gives 001_Eins.jpg.
        QStringList expected{"000_Originalbild.jpg"};
        for (int i = 0; i < 9; ++i)
            expected << QString::asprintf("%03d_", i + 1) + kGalleryNames[i] + ".jpg";
        const QString images = folder + "/images/" + c.page + "/";
        // Sorted by name, the zero-padded prefixes give gallery order.
        QStringList written = QDir(images).entryList(QDir::Files, QDir::Name);
        EXPECT_EQ(written, expected);
        EXPECT_EQ(ImagesOfPage(page), expected);
        // Ten images go into three tables of four, four and two cells.
        EXPECT_EQ(page.count("<table"), 3);
        // Splitting at the closing tag with its indentation gives the three tables plus the tail
        // after the last, hence four pieces.
        const QStringList tables = page.split("        </table>\n");
        ASSERT_EQ(tables.size(), 4);
        EXPECT_EQ(tables[0].count("<td "), 4);
        EXPECT_EQ(tables[1].count("<td "), 4);
        EXPECT_EQ(tables[2].count("<td "), 2);
        EXPECT_TRUE(tables[1].startsWith("\n        <table"));
        EXPECT_TRUE(tables[2].startsWith("\n        <table"));
        // A link points into images/<page>/ and its text is the preset title without number or
        // extension.
        EXPECT_TRUE(page.contains("<a href=\"images/" + QString(c.page) + "/001_Eins.jpg\">Eins</a>"));
        EXPECT_TRUE(page.contains(" V1.16.03607 - "));
        EXPECT_FALSE(page.contains("Kamera")); // a PNG names no camera
        // The page is opened once, as a local file URL.
        ASSERT_EQ(urls.urls.size(), 1u);
        EXPECT_EQ(urls.urls[0], QUrl::fromLocalFile(pagePath));

        // Selection, preview mode and view are as before.
        EXPECT_EQ(SelectedIndex(*dock), 2);
        // The window's post-processing is the selected box's again, not that of the last preset
        // rendered.
        EXPECT_EQ(m_window->m_pPostProcessing, dock->presetGroupBox(2)->m_pPostProcessing);
        EXPECT_TRUE(CProgramState::Instance()->m_bPreviewMode);
        EXPECT_EQ(m_window->m_pImagePreview->zoom(), zoom);
        EXPECT_EQ(MP_UI_GetBrowserMode(), 0);
    }
    // Counter and usage event grow once per finished run: two runs, two of each.
    EXPECT_EQ(Counter("m_iPresetGalleryCreated"), 2);
    EXPECT_EQ(events.events.count("0406_PresetHtmlGallery"), 2);
}

TEST_F(PresetGallery, APresetHiddenBySearchIsNotRenderedAndANameStaysInsideTheFolder)
{
    Open(Photo("bild.png"));
    dock->m_pSearchLineEdit->setText("a"); // "Acht" and "Nacht/Tag" (a name like a path)
    // The search ignores case: "Acht" holds only a capital A. No other title has an a.
    ASSERT_EQ(VisibleTitles(*dock), (QStringList{"Acht", "Nacht/Tag"}));
    RunGallery();
    const QString label = dock->checkedFilterLabel();
    // The image folder takes the checked filter label, or "gallery" when the label has fewer than
    // two characters, as with no button checked.
    const QString images = GalleryFolder() + "/images/" + (label.size() < 2 ? QString("gallery") : label) + "/";
    // Numbers follow only the visible presets, so Acht is 001 rather than 008, and the slash in
    // "Nacht/Tag" becomes an underscore.
    EXPECT_EQ(QDir(images).entryList(QDir::Files, QDir::Name),
              (QStringList{"000_Originalbild.jpg", "001_Acht.jpg", "002_Nacht_Tag.jpg"}))
        << images.toStdString();
}

TEST_F(PresetGallery, TheSizeQuestionSwitchesToPreviewForTheRunOnlyAndACancelRestoresTheMode)
{
    Open(Photo("bild.png"));
    // Toggling this button flips preview mode; it sets the mode each case starts from.
    QPushButton* modeButton = m_window->m_pImagePreview->previewModeButton();
    struct Case
    {
        const char* name;
        bool confirmations;
        bool previewBefore;
        bool acceptSize;
        bool chooseFolder;
        // Whether the size question is expected; previewDuringRun is the mode in force when the
        // folder dialog opens.
        bool asked;
        bool previewDuringRun;
    };
    // E.g. "asked, no": the question is answered no, so the folder dialog sees full size. "already
    // in preview" asks nothing because the mode is already on.
    const Case cases[] = {
        {"asked, yes", true, false, true, true, true, true},
        {"asked, no", true, false, false, true, true, false},
        {"asked, yes, then cancelled", true, false, true, false, true, true},
        {"switch off", false, false, true, true, false, false},
        {"already in preview", true, true, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetConfirmations(c.confirmations);
        if (CProgramState::Instance()->m_bPreviewMode != c.previewBefore)
            modeButton->toggle();
        ASSERT_EQ(CProgramState::Instance()->m_bPreviewMode, c.previewBefore);
        QDir(m_output.path()).removeRecursively();
        QDir().mkpath(m_output.path());
        dialogs.requests.clear();
        if (c.asked)
            dialogs.QueueAccept(c.acceptSize);
        // An empty path cancels the folder dialog, after which nothing is written or opened.
        dialogs.QueuePath(c.chooseFolder ? m_output.path() : QString());
        // Starting at the opposite of the expected value makes the check fail if the folder dialog
        // is never seen.
        bool previewSeen = !c.previewDuringRun;
        // Reads the mode at the moment the folder dialog appears, which is inside the run.
        dialogs.inspect = [&](const GUI::SDialogRequest& request) {
            if (request.kind == GUI::EDialogKind::Directory)
                previewSeen = CProgramState::Instance()->m_bPreviewMode;
        };
        {
            CoutCapture quiet;
            Invoke("galleryButtonClicked");
        }
        dialogs.inspect = nullptr;
        // Two requests when asked (question, then folder), otherwise only the folder dialog.
        ASSERT_EQ(dialogs.requests.size(), c.asked ? 2u : 1u);
        if (c.asked) {
            EXPECT_EQ(dialogs.requests[0].title, "Vorschaumodus?");
            EXPECT_EQ(dialogs.requests[0].text, "Soll die Gallerie in der Vorschaugröße erzeugt werden?");
        }
        EXPECT_EQ(dialogs.requests.back().kind, GUI::EDialogKind::Directory);
        EXPECT_EQ(dialogs.requests.back().title, "Speicherpfad auswählen");
        EXPECT_EQ(previewSeen, c.previewDuringRun);
        // Whether the run finished or was cancelled, the mode is what it was before.
        EXPECT_EQ(CProgramState::Instance()->m_bPreviewMode, c.previewBefore);
        EXPECT_EQ(QDir(m_output.path()).isEmpty(), !c.chooseFolder);
        EXPECT_EQ(urls.urls.size(), c.chooseFolder ? 1u : 0u);
        urls.urls.clear();
    }
}

TEST_F(PresetGallery, AFolderThatCannotBeWrittenIsReportedOnceAndNothingIsOpened)
{
    Open(Photo("bild.png"));
    dock->m_FilterButtons[2]->click();
    ProjectErrorClicker clicker; // continues the writer's own error reports
    // A folder in which nothing can be made, even by root.
    dialogs.QueuePath("/proc/self");
    {
        CoutCapture quiet;
        Invoke("galleryButtonClicked");
    }
    // The folder dialog, then a single message box: every failed write is gathered into one
    // report.
    ASSERT_EQ(dialogs.requests.size(), 2u);
    const GUI::SDialogRequest& report = dialogs.requests[1];
    EXPECT_EQ(report.kind, GUI::EDialogKind::MessageBox);
    EXPECT_EQ(report.title, "Galerie");
    // The report lists files in writing order, the original first, then 001 to 009, then the page,
    // joined by <br/>.
    EXPECT_TRUE(report.text.startsWith("Diese Dateien der Galerie konnten nicht geschrieben werden:<br/>000_Originalbild.jpg<br/>001_Eins.jpg"))
        << report.text.toStdString();
    EXPECT_TRUE(report.text.endsWith("<br/>009_Neun.jpg<br/>Natürlich.html")) << report.text.toStdString();
    EXPECT_TRUE(urls.urls.empty());
}

TEST_F(PresetGallery, WithoutAnImageNothingHappens)
{
    // With no image loaded the command stops before asking anything: no dialog, no folder, no URL,
    // no counter.
    Invoke("galleryButtonClicked");
    EXPECT_TRUE(dialogs.requests.empty());
    EXPECT_TRUE(QDir(m_output.path()).isEmpty());
    EXPECT_TRUE(urls.urls.empty());
    EXPECT_EQ(Counter("m_iPresetGalleryCreated"), 0);
}

namespace {
// An EXIF stream whose only value is ISO 100.
std::vector<uint8_t> ExifIsoOnlyBlock()
{
    using namespace ExifFixtures;
    // Little-endian TIFF header: byte order "II" and the value 42.
    std::vector<uint8_t> t = {'I', 'I', 42, 0};
    // Room for the first IFD offset, filled in by set32 at byte 4 once the main IFD's position is
    // known.
    put32(t, 0);
    // The sub-IFD with the single ISO entry is written first, so its offset is known for the
    // pointer below.
    const size_t exif = writeIfd(t, {shortEntry(0x8827, {100})});
    // The main IFD holds one entry pointing at the sub-IFD, and its own offset goes into header
    // bytes 4 to 7.
    set32(t, 4, uint32_t(writeIfd(t, {longEntry(0x8769, {uint32_t(exif)})})));
    return t;
}

std::vector<uint8_t> JpegOf(const std::vector<uint8_t>& exif)
{
    FIBITMAP* bitmap = FreeImage_Allocate(160, 120, 24);
    const std::vector<uint8_t> jpeg = jpegWithExif(bitmap, exif);
    // The bitmap is freed once encoded; only the returned JPEG bytes are used.
    FreeImage_Unload(bitmap);
    return jpeg;
}
} // namespace

TEST_F(PresetGallery, TheCameraLineShowsModelAndIsoOfTheMasterExposure)
{
    struct Case
    {
        const char* file;
        std::vector<uint8_t> bytes;
        const char* line;
    };
    // Model and ISO are joined by " - "; with only one of them, only that one follows "Kamera: ".
    const Case cases[] = {
        {"kamera.dng", smallDng(160, 120, exifCameraBlock()), "Kamera: NIKON D800 - ISO 100"},
        {"iso.jpg", JpegOf(ExifIsoOnlyBlock()), "Kamera: ISO 100"},
        {"modell.jpg", JpegOf(exifCameraNameBlock("ZR", "ZR Test")), "Kamera: ZR Test"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        QDir(m_output.path()).removeRecursively();
        QDir().mkpath(m_output.path());
        const QString path = m_work.path() + "/" + c.file;
        // The fixture bytes are written unchanged and then opened as the image.
        ASSERT_TRUE(WriteFileBytes(path, QByteArray(reinterpret_cast<const char*>(c.bytes.data()), qsizetype(c.bytes.size()))));
        Open(path);
        RunGallery();
        const QString folder = GalleryFolder();
        // The images subfolder has the page's name, so the page is found without knowing the
        // filter label.
        const QString name = QDir(folder + "/images").entryList(QDir::Dirs | QDir::NoDotAndDotDot).value(0);
        const QString page = QString::fromUtf8(ReadFileBytes(folder + "/" + name + ".html"));
        // The camera paragraph sits between the heading rule and the body.
        EXPECT_TRUE(page.contains("    <hr>\n\n    <p align=\"center\">" + QString(c.line) + "</p>\n\n    <body"))
            << page.toStdString();
    }
}

TEST(PresetGalleryPage, TheCameraParagraphByModelAndIso)
{
    struct Case
    {
        const char* model;
        int iso;
        const char* line; // empty: no paragraph
    };
    // An ISO of zero or below drops the ISO part. An empty or one-letter model such as "X" is
    // dropped too. With neither left, no paragraph is written. Model text is HTML-escaped.
    const Case cases[] = {
        {"X100", 100, "Kamera: X100 - ISO 100"},
        {"", 100, "Kamera: ISO 100"},
        {"X", 200, "Kamera: ISO 200"},
        {"X100", 0, "Kamera: X100"},
        {"X100", -1, "Kamera: X100"},
        {"", 0, ""},
        {"X", 0, ""},
        {"A<B>&\"C\"", 0, "Kamera: A&lt;B&gt;&amp;&quot;C&quot;"},
    };
    for (const Case& c : cases) {
        SPresetGalleryPage page;
        page.programName = "Programm";
        page.pageName = "gallery";
        page.cameraModel = c.model;
        page.iso = c.iso;
        page.files = QStringList{"000_Originalbild.jpg"};
        const QString html = PresetGalleryHtml(page);
        if (QString(c.line).isEmpty()) {
            EXPECT_FALSE(html.contains("Kamera")) << c.model;
            // Without a camera line, the rule is followed directly by the body tag.
            EXPECT_TRUE(html.contains("    <hr>\n\n    <body bgcolor=\"#bebebe\">\n")) << c.model;
        } else {
            EXPECT_TRUE(html.contains("    <hr>\n\n    <p align=\"center\">" + QString(c.line) + "</p>\n\n    <body"))
                << c.model << "\n"
                << html.toStdString();
        }
    }
}

TEST(PresetGalleryPage, NamesAreEscapedAndFileNamesStayInTheirFolder)
{
    // Slash and backslash become underscores, and the number is padded to three digits.
    EXPECT_EQ(PresetGalleryImageName(7, "a/b\\c"), "007_a_b_c.jpg");
    // Other characters stay in the file name; the ampersand is escaped only in the HTML.
    EXPECT_EQ(PresetGalleryImageName(12, "Nacht & Tag"), "012_Nacht & Tag.jpg");
    SPresetGalleryPage page;
    page.programName = "Programm";
    page.pageName = "gallery";
    page.files = QStringList{"000_Originalbild.jpg", "001_<b>\"x\"&.jpg"};
    const QString html = PresetGalleryHtml(page);
    // Both href and link text are escaped; the text drops the number prefix and extension.
    EXPECT_TRUE(html.contains("<a href=\"images/gallery/001_&lt;b&gt;&quot;x&quot;&amp;.jpg\">&lt;b&gt;&quot;x&quot;&amp;</a>"))
        << html.toStdString();
    EXPECT_FALSE(html.contains("<b>"));
    // The page starts with doctype and font, a title "<program> - Gallery", and a heading with the
    // page name in single quotes.
    EXPECT_TRUE(html.startsWith("<!DOCTYPE html>\n    <html>\n    <font face=\"Arial\">\n    <head>\n"
                                "        <title>Programm - Gallery</title>\n    </head>\n\n"
                                "    <h1 align=\"center\">Programm - Gallery 'gallery'</h1>\n    <hr>\n\n"));
    // The footer names the program and version followed by " - ".
    EXPECT_TRUE(html.endsWith("    </body>\n\n    <hr>\n    <p align=\"center\">created with Programm V1.16.03607 - </p>\n\n</font>\n</html>\n"));
}

namespace {
// The Escape key reaches the gallery through the application's input
// filter, so these run with the program's own application object.
class PresetGalleryEscape : public PresetGallery
{
protected:
    void SetUp() override
    {
        if (!EnsureHdrApp())
            GTEST_SKIP() << "another application object runs in this process; run this test on its own";
        PresetGallery::SetUp();
    }
    // Presses Escape once, while the event loop runs after the third rendered image.
    void PressEscapeAfterThirdImage()
    {
        // Parented to the window, so it is deleted with it.
        auto* timer = new QTimer(m_window.get());
        // Runs on each pass of the event loop and does nothing until the gallery folder exists.
        QObject::connect(timer, &QTimer::timeout, [this, timer] {
            const QStringList folders = QDir(m_output.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
            if (folders.isEmpty())
                return;
            QDirIterator files(m_output.path() + "/" + folders.first() + "/images", QDir::Files,
                               QDirIterator::Subdirectories);
            int count = 0;
            while (files.hasNext()) {
                files.next();
                ++count;
            }
            // Four files are the original plus three rendered presets; Escape is clicked once and
            // polling stops.
            if (count == 4) {
                QTest::keyClick(m_window.get(), Qt::Key_Escape);
                timer->stop();
            }
        });
        timer->start(0);
    }
};
} // namespace

TEST_F(PresetGalleryEscape, YesStopsAfterTheThirdImageAndNoContinues)
{
    Open(Photo("bild.png"));
    dock->m_FilterButtons[2]->click();
    struct Case
    {
        bool stop;
        int images;
    };
    // Answering yes stops with four images; no lets all ten be made.
    for (const Case& c : {Case{true, 4}, Case{false, 10}}) {
        SCOPED_TRACE(c.stop ? "Ja" : "Nein");
        QDir(m_output.path()).removeRecursively();
        QDir().mkpath(m_output.path());
        dialogs.requests.clear();
        dialogs.QueuePath(m_output.path());
        // The answer to the cancel question that Escape brings up.
        dialogs.QueueAccept(c.stop);
        PressEscapeAfterThirdImage();
        // The question stays open a while: the time shown leaves it out.
        dialogs.inspect = [](const GUI::SDialogRequest& request) {
            if (request.kind == GUI::EDialogKind::MessageBox)
                QThread::msleep(1500);
        };
        QElapsedTimer run;
        run.start();
        {
            CoutCapture quiet;
            Invoke("galleryButtonClicked");
        }
        const qint64 total = run.elapsed();
        dialogs.inspect = nullptr;
        EXPECT_GT(MP_UI_GetBrowserTime(), 0.0f);
        // Browser time is positive but below total minus one second, so at least 1000 ms of the
        // 1.5 s question are kept out of it.
        EXPECT_LT(MP_UI_GetBrowserTime(), float(total - 1000)) << total;
        // The folder dialog and the cancel question.
        ASSERT_EQ(dialogs.requests.size(), 2u);
        EXPECT_EQ(dialogs.requests[1].title, "Berechnung abbrechen?");
        EXPECT_EQ(dialogs.requests[1].text, "Soll die Berechnung der Galerie wirklich abgebrochen werden?");
        const QString folder = GalleryFolder();
        // The page is written even after a stop, listing only the images made.
        const QString page = QString::fromUtf8(ReadFileBytes(folder + "/Natürlich.html"));
        EXPECT_EQ(ImagesOfPage(page).size(), c.images);
        EXPECT_EQ(QDir(folder + "/images/Natürlich").entryList(QDir::Files).size(), c.images);
        EXPECT_EQ(MP_UI_GetBrowserMode(), 0);
    }
}
