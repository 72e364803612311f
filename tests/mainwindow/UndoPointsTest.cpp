// Undo points and the timeline dock: the folders, pictures and titles of a
// point, getting it back, the limits, and the dock's buttons.
#include "ProjectFixture.h"

#include "mainwindow/HDRTimelineDockWidget.h"
#include "mainwindow/UndoPreview.h"
#include "model/IniSnapshot.h"
#include "model/postprocessing/CPostProcessing.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_SpinBox.h"
#include "views/HDRExposureLabel.h"

#include "tests/common/CoutCapture.h"

#include <FreeImage.h>
#include <QGroupBox>
#include <QSettings>
#include <QTest>

namespace {
// Fixture for the undo-point tests, built on the project fixture. Its helpers reach into the main
// window's undo state, the timeline dock and the options window. Every point lives in a folder
// temp<i> directly under the user folder.
class UndoPointsTest : public ProjectFixture
{
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // Kept once so Folder and UndoFolders can build paths. Names are appended to it directly,
        // with no separator added.
        m_user = m_home.UserFolder();
    }
    void TearDown() override
    {
        // The result buffers are filled through static CPostProcessing calls, in LoadShownImage
        // and in some tests. They are freed here, before the base teardown, so one test's shown
        // result does not reach the next.
        CPostProcessing::freeResultBuffers();
        ProjectFixture::TearDown();
    }
    // A loaded photograph whose result is shown, as after opening an image.
    void LoadShownImage()
    {
        LoadImage();
        CExposureSeries* series = m_window->m_pExposureSeries;
        // The preview image is used when the series has one, otherwise the full image, with the
        // preview dimensions in both cases. A later store builds its pictures from this result, as
        // the test of a point without pictures shows.
        CPostProcessing::prepareResultBuffer(series->m_pPreviewImage ? series->m_pPreviewImage : series->m_pImage,
                                             series->m_iPreviewWidth, series->m_iPreviewHeight, 0, 0, false);
        // Enabling these two actions matches what opening an image does, so later checks of their
        // state test the undo code and not this helper.
        m_window->setUndoAct->setEnabled(true);
        m_window->timelineWindowAct->setEnabled(true);
    }
    // Points stored quietly; the limits of the options are not applied.
    void Store(int count)
    {
        CoutCapture quiet;
        for (int i = 0; i < count; ++i)
            m_window->storeUndoPoint();
    }
    // Points are numbered from zero. The highest number matches m_iUndoLevel, and an over-limit
    // clean-up deletes temp0.
    QString Folder(int i) const { return m_user + QString("temp%1").arg(i); }
    // What the folder's file says now: the renumbering renames folders whose
    // files may have the size and time stamp of those read before.
    QString Title(int i) const
    {
        return CIniSnapshot(Folder(i) + "/datetime.ini").Settings().value("datetime").toString();
    }
    HDRTimelineDockWidget* Dock() const { return m_window->m_pTimelineDock; }
    // Takes a combo-box index, not a count: index 1 gives maxUndoLevels() of 5, as the clean-up
    // test checks.
    void SetMaximumIndex(int index) { g_pHDROptionsWindow->m_pUndoMaxAmount->setCurrentIndex(index); }
    // A minimum free space no disk reaches, or one every disk has.
    void SetMinimumFree(double gb)
    {
        // The range is widened first so the spin box takes the very large or zero values the tests
        // pass as given.
        g_pHDROptionsWindow->m_pUndoSafetySpinBox->setRange(0.0, 1e9);
        g_pHDROptionsWindow->m_pUndoSafetySpinBox->setValue(gb);
    }
    QStringList UndoFolders() const
    {
        // The pattern also matches names such as "temp" or "temp1x", which the clearing test
        // creates. Sorting by name keeps single-digit folders in numeric order, which is enough
        // for the at most six points these tests make.
        return QDir(m_user).entryList({"temp*"}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }

    QString m_user;
};
} // namespace

TEST_F(UndoPointsTest, AFirstPointIsTempZeroWithItsPicturesAndTitle)
{
    LoadShownImage();
    // A project path and an enabled save action are set before storing. The end of the test then
    // checks that neither storing nor getting the point back changes them.
    m_window->m_strProjectPath = m_work + "/mein.zavaveRudizProject";
    m_window->saveProjectAct->setEnabled(true);
    Store(1);

    const QString folder = Folder(0);
    const QSettings project(folder + "/undo.zavaveRudizProject", QSettings::IniFormat);
    // The point's own project file is marked as an undo project, while the window's
    // m_bIsActualProjectUndo stays false below.
    EXPECT_TRUE(project.value("IsActualProjectUndo").toBool());
    // The video-data folder is created but left empty: no timeline file and no nested temp
    // folders.
    EXPECT_TRUE(QFileInfo(folder + "/undo.lumvexvideodata").isDir());
    EXPECT_FALSE(QFileInfo::exists(folder + "/undo.lumvexvideodata/timeline.ini"));
    EXPECT_TRUE(QDir(folder + "/undo.lumvexvideodata").entryList({"temp*"}, QDir::Dirs).isEmpty());

    FIBITMAP* png = FreeImage_Load(FIF_PNG, QFile::encodeName(folder + "/undo.png").constData(), 0);
    ASSERT_NE(png, nullptr);
    // A 24-bit 640 x 480 PNG, the canvas size UndoCanvasSize gives for a 1920-pixel screen.
    EXPECT_EQ(FreeImage_GetBPP(png), 24u);
    EXPECT_EQ(FreeImage_GetWidth(png), 640u);
    EXPECT_EQ(FreeImage_GetHeight(png), 480u);
    FreeImage_Unload(png);
    // 115200 is 160 x 120 x 3 x 2, the byte count of a 160 x 120 RGB picture with 16-bit samples,
    // the thumbnail size the preview test asserts.
    EXPECT_EQ(QFileInfo(folder + "/undo.dat").size(), 115200);
    ASSERT_EQ(Dock()->count(), 1);
    // The dock shows the title held in the folder's datetime.ini, and a fresh point's title is not
    // empty.
    EXPECT_EQ(Title(0), Dock()->entryTitle(0));
    EXPECT_FALSE(Title(0).isEmpty());

    // The first point sets the level to 0 and the first numbered icon, following the level-to-icon
    // rule of the next test.
    EXPECT_EQ(m_window->m_iUndoLevel, 0);
    EXPECT_EQ(m_window->m_iChangesSinceUndo, 2);
    EXPECT_EQ(m_window->getUndoAct->icon().name(), "UndoLaden01");
    EXPECT_TRUE(m_window->getUndoAct->isEnabled());
    EXPECT_TRUE(m_window->timelineWindowAct->isChecked());
    EXPECT_FALSE(Dock()->isHidden());
    EXPECT_EQ(m_window->m_strProjectPath, m_work + "/mein.zavaveRudizProject");
    EXPECT_TRUE(m_window->saveProjectAct->isEnabled());
    EXPECT_FALSE(m_window->m_bIsActualProjectUndo);

    // Getting it back loads the point and removes it.
    {
        CoutCapture quiet;
        // Getting a point back reloads its work and deletes its folder. With one point, the level
        // falls to -1, the action is disabled and the dock empties and hides.
        m_window->getUndo();
    }
    ASSERT_NE(m_window->m_pExposureSeries, nullptr) << "the point's work is loaded";
    // The point held the one image that was loaded, so the reloaded series has exactly one
    // exposure.
    EXPECT_EQ(m_window->m_pExposureSeries->m_vExposures.size(), 1u);
    EXPECT_EQ(m_window->m_iUndoLevel, -1);
    EXPECT_EQ(m_window->getUndoAct->icon().name(), "UndoLaden");
    EXPECT_FALSE(m_window->getUndoAct->isEnabled());
    EXPECT_FALSE(m_window->timelineWindowAct->isChecked());
    EXPECT_TRUE(Dock()->isHidden());
    EXPECT_EQ(Dock()->count(), 0);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(m_window->m_strProjectPath, m_work + "/mein.zavaveRudizProject");
}

TEST_F(UndoPointsTest, TheLevelChoosesTheIcon)
{
    // Each case sets the level directly. Negative levels become -1 and disable the action. A level
    // L from 0 to 9 shows icon number L + 1 in two digits, so 9 gives "UndoLaden10", while 10 and
    // above share "UndoLaden10p".
    const struct
    {
        int level;
        const char* icon;
        bool enabled;
    } cases[] = {{-5, "UndoLaden", false}, {-1, "UndoLaden", false}, {0, "UndoLaden01", true},
                 {1, "UndoLaden02", true}, {9, "UndoLaden10", true},  {10, "UndoLaden10p", true},
                 {42, "UndoLaden10p", true}};
    for (const auto& c : cases) {
        m_window->setUndoLevel(c.level);
        EXPECT_EQ(m_window->getUndoAct->icon().name(), c.icon) << c.level;
        EXPECT_EQ(m_window->getUndoAct->isEnabled(), c.enabled) << c.level;
        // std::max gives the stored level: -5 is kept as -1, and every level from -1 upward is
        // kept unchanged.
        EXPECT_EQ(m_window->m_iUndoLevel, std::max(c.level, -1));
    }
}

TEST_F(UndoPointsTest, ThePreviewFitsTheCanvasAndSitsInItsMiddle)
{
    // The canvas width is a third of the screen width and the height three quarters of that, both
    // truncated: 2560 / 3 = 853.3 gives 853, and 853 x 3 / 4 = 639.75 gives 639.
    const QSize canvas = UndoCanvasSize(1920);
    EXPECT_EQ(canvas, QSize(640, 480));
    EXPECT_EQ(UndoCanvasSize(2560), QSize(853, 639));
    // Images shrink to fit the canvas keeping their aspect ratio and sit centred; a small one
    // keeps its size. 6000 x 4000 scales by 640 / 6000, so 4000 becomes 426.7, rounded to 427, and
    // the top offset is (480 - 427) / 2 = 26. 100 x 2000 scales by 480 / 2000 to width 24, at x =
    // (640 - 24) / 2 = 308. 300 x 200 sits at (170, 140).
    const struct
    {
        QSize image;
        QSize fitted;
        QPoint at;
    } cases[] = {{{4000, 3000}, {640, 480}, {0, 0}},
                 {{6000, 4000}, {640, 427}, {0, 26}},
                 {{300, 200}, {300, 200}, {170, 140}},
                 {{640, 480}, {640, 480}, {0, 0}},
                 {{100, 2000}, {24, 480}, {308, 0}}};
    // An 8-bit RGB value. On the 16-bit canvas its red byte 0x2E appears as 0x2E00 in the first
    // sample of a pixel.
    const int background = 0x2E2E2E;
    for (const auto& c : cases) {
        EXPECT_EQ(UndoPreviewFit(c.image.width(), c.image.height(), canvas), c.fitted) << c.image.width();
        // An all-white image, 0xFFFF in every sample, makes the image area easy to tell from the
        // background.
        std::vector<uint16_t> image(size_t(c.image.width()) * size_t(c.image.height()) * 3, 0xFFFF);
        SUndoPictures pictures;
        ASSERT_TRUE(BuildUndoPictures(image.data(), c.image.width(), c.image.height(), canvas, background, pictures));
        EXPECT_EQ(pictures.imageSize, c.fitted);
        EXPECT_EQ(pictures.imageAt, c.at);
        EXPECT_EQ(pictures.canvas.size(), size_t(640 * 480 * 3));
        EXPECT_EQ(pictures.thumbnail.size(), size_t(160 * 120 * 3));
        if (c.at.x() > 0) {
            // Row 240 is the canvas's middle row. One column left of the image's offset must still
            // be background, so this check only runs when there is a left margin.
            EXPECT_EQ(pictures.canvas[size_t(240 * 640 + c.at.x() - 1) * 3], 0x2E00) << "the background left of it";
        }
        // One pixel inside the image's top-left corner. 0xFFFE is allowed so scaling may lose one
        // step from 0xFFFF.
        EXPECT_GE(pictures.canvas[size_t((c.at.y() + 1) * 640 + c.at.x() + 1) * 3], 0xFFFE) << "the image";
    }
    // A null image makes BuildUndoPictures fail; the throwaway SUndoPictures only gives the call a
    // target.
    EXPECT_FALSE(BuildUndoPictures(nullptr, 10, 10, canvas, background, *std::make_unique<SUndoPictures>()));
}

TEST_F(UndoPointsTest, ASmallImageIsWrittenOnTheBackgroundColour)
{
    // A 300 x 200 series image on a 1920 screen: column 170, row 140.
    QImage image(300, 200, QImage::Format_RGB888);
    // A strong red sets the image apart from the background and lets the last check read the red
    // channel alone.
    image.fill(QColor(250, 10, 10));
    const QString file = m_home.Path() + "/klein.png";
    ASSERT_TRUE(image.save(file));
    // The PNG is loaded straight into a series handed to the window, which keeps the preview at
    // the image's own 300 x 200 size; the check of m_iPreviewWidth confirms it.
    auto* series = new CExposureSeries;
    VecSExp files{SExp{file, nullptr, -1.0f}};
    {
        CoutCapture quiet;
        series->LoadImageFiles(files);
    }
    ASSERT_EQ(series->m_vExposures.size(), 1u);
    m_window->m_pExposureSeries = series;
    m_window->timelineWindowAct->setEnabled(true);
    CPostProcessing::prepareResultBuffer(series->m_pPreviewImage, series->m_iPreviewWidth, series->m_iPreviewHeight,
                                         0, 0, false);
    ASSERT_EQ(series->m_iPreviewWidth, 300);
    Store(1);
    QImage written(Folder(0) + "/undo.png");
    ASSERT_EQ(written.size(), QSize(640, 480));
    // Alpha is forced opaque so the value compares equal with QImage::pixel, which reports 0xFF
    // alpha for a PNG without transparency.
    const QRgb background = QRgb(0xFF000000u | unsigned(MP_UI_GetBackgroundColor()));
    // The image spans columns 170 to 469 and rows 140 to 339. So (169, 240) lies just left of it,
    // (320, 139) just above it, and (470, 340) just past its bottom-right corner.
    EXPECT_EQ(written.pixel(169, 240), background);
    EXPECT_EQ(written.pixel(320, 139), background);
    EXPECT_EQ(written.pixel(170, 140), written.pixel(469, 339));
    EXPECT_NE(written.pixel(170, 140), background);
    EXPECT_EQ(written.pixel(470, 340), background);
    EXPECT_GT(qRed(written.pixel(320, 240)), 200);
}

TEST(UndoSpaceRule, PlannedDeletionsFollowCountAndSpace)
{
    const struct
    {
        double used, free;
        int last, maximum;
        double minimum;
        int planned;
    } cases[] = {
        {0.6, 500.0, 5, 5, 1.0, 1},   // six points, maximum five, space enough
        {0.1, 500.0, 0, 5, 1.0, -1},  // one point is never deleted
        {0.1, 0.5, 0, 5, 100.0, -1},  // not even without space
        {1.0, 0.6, 3, 10, 1.0, 1},    // (1 - 0.6) / 0.25 = 1.6
        {1.0, -1.0, 9, 5, 1.0, -1},   // the free space is unknown
        {0.0, 500.0, 9, 5, 1.0, -1},  // no undo data
        {1.0, 500.0, 3, 10, 1.0, -1}, // within both limits
        {2.0, 0.5, 9, 5, 1.0, 5},     // count 5, space (0.5 / 0.2) = 2
        {2.0, 0.5, 9, 50, 2.5, 10},   // space (2.0 / 0.2) = 10
    };
    // The expected counts follow from the cases. Each point takes used / (last + 1) GB. The count
    // rule asks for last + 1 - maximum deletions. The space rule asks for (minimum - free) divided
    // by the per-point size, truncated. The larger request wins, and -1 means nothing is deleted.
    // For {2.0, 0.5, 9, 50, 2.5}, the count rule asks for nothing and the space rule for 2.0 / 0.2
    // = 10.
    for (const auto& c : cases)
        EXPECT_EQ(HDRTimelineDockWidget::pointsToRemoveFor(c.used, c.free, c.last, c.maximum, c.minimum), c.planned)
            << c.used << " " << c.free << " " << c.last << " " << c.maximum << " " << c.minimum;
}

TEST_F(UndoPointsTest, ASixthPointOverTheMaximumOfFiveIsCleanedUpAfterTheQuestion)
{
    LoadShownImage();
    // Index 1 sets the maximum to five points. A zero minimum free space takes the space rule out,
    // so only the count decides.
    SetMaximumIndex(1);
    SetMinimumFree(0.0);
    EXPECT_EQ(g_pHDROptionsWindow->maxUndoLevels(), 5);
    Store(5);
    // Entry 1 is read now because once temp0 is deleted, that entry becomes entry 0.
    const QString firstTitle = Dock()->entryTitle(1);
    // Distinct titles P0 to P4 let the renumbering be traced through the datetime.ini files. The
    // sixth point, made by setUndo, keeps its own time stamp.
    for (int i = 0; i < 5; ++i)
        QSettings(Folder(i) + "/datetime.ini", QSettings::IniFormat).setValue("datetime", QString("P%1").arg(i));

    // "Nein" keeps all six.
    SetSafetyQuestions(true);
    {
        DialogRecorder dialogs;
        dialogs.QueueAccept(false);
        CoutCapture quiet;
        // setUndo stores the sixth point and then checks the space, which is where the question
        // comes from. Answering "Nein" leaves six folders and level 5.
        m_window->setUndo();
        ASSERT_EQ(dialogs.requests.size(), 1u);
        EXPECT_EQ(dialogs.requests[0].title, "Undo-Speicherplatz");
        EXPECT_EQ(dialogs.requests[0].text, "Es steht nur noch wenig Speicher für weitere Undo-Punkte zur Verfügung. "
                                            "Wollen Sie die Undo-Punkte automatisch bereinigen lassen?");
    }
    EXPECT_EQ(UndoFolders().size(), 6);
    EXPECT_EQ(m_window->m_iUndoLevel, 5);

    // "Ja" deletes temp0 and moves the others down.
    {
        DialogRecorder dialogs;
        dialogs.QueueAccept(true);
        CoutCapture quiet;
        // checkUndoSpace is called directly with the same six points still on disk, and it asks
        // once more.
        m_window->checkUndoSpace(true);
        EXPECT_EQ(dialogs.requests.size(), 1u);
    }
    EXPECT_EQ(UndoFolders(), QStringList({"temp0", "temp1", "temp2", "temp3", "temp4"}));
    EXPECT_EQ(Title(0), "P1");
    EXPECT_EQ(m_window->m_iUndoLevel, 4);
    ASSERT_EQ(Dock()->count(), 5);
    EXPECT_EQ(Dock()->entryTitle(0), firstTitle);
    // Each tool tip names the picture in the folder of the entry's new number, so the dock follows
    // the moved folders.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(Dock()->entryToolTip(i).contains(Folder(i) + "/undo.png")) << i;

    // Without questions the clean-up runs at once.
    SetSafetyQuestions(false);
    {
        DialogRecorder dialogs;
        CoutCapture quiet;
        // The store makes six points again, and the clean-up brings them back to five without
        // asking.
        m_window->setUndo();
        EXPECT_TRUE(dialogs.requests.empty());
    }
    EXPECT_EQ(UndoFolders().size(), 5);
    EXPECT_EQ(m_window->m_iUndoLevel, 4);
}

TEST_F(UndoPointsTest, TheDockTitleCountsAndOnlyTitlesWiderThanTheEntryAreCut)
{
    LoadShownImage();
    Store(1);
    // The title counts the entries, singular for one and plural for more, and adds a space figure
    // in GB.
    EXPECT_TRUE(Dock()->windowTitle().startsWith("Timeline Window - 1 Undo-Eintrag")) << Dock()->windowTitle().toStdString();
    EXPECT_TRUE(Dock()->windowTitle().contains(" GB "));
    Store(1);
    EXPECT_TRUE(Dock()->windowTitle().startsWith("Timeline Window - 2 Undo-Einträge"));

    // Clearing only empties the dock and resets its title to the bare name. The two stored folders
    // stay on disk, and the tool tips below rely on that.
    Dock()->clear();
    EXPECT_EQ(Dock()->windowTitle(), "Timeline Window");
    // A time stamp shows whole; a note wider than the entry is cut to its
    // width and ends in "...".
    const QString stamp = "Wed Dec 30 2026 - 23:58:58";
    const QString note = "Himmel etwas heller, Vordergrund mit mehr Kontrast und Farbe";
    // Entries are added straight to the dock, with no window, at indexes 0 and 1. Their tool tips
    // name the stored folders temp0 and temp1.
    Dock()->addEntry(nullptr, 0, note, true);
    Dock()->addEntry(nullptr, 1, stamp, true);
    Dock()->updateToolTips();
    const QString cut = Dock()->entryBox(0)->title();
    EXPECT_TRUE(cut.endsWith("...")) << cut.toStdString();
    EXPECT_TRUE(note.startsWith(cut.chopped(3))) << cut.toStdString();
    EXPECT_GT(cut.size(), 10);
    // In pixels the cut title is under half the note, so the cut follows the entry's width and
    // does not just drop a few letters.
    EXPECT_LT(Dock()->entryBox(0)->fontMetrics().horizontalAdvance(cut),
              Dock()->entryBox(0)->fontMetrics().horizontalAdvance(note) / 2);
    EXPECT_EQ(Dock()->entryBox(1)->title(), stamp);
    // A cut title shows whole as the entry's tip.
    EXPECT_EQ(Dock()->entryBox(0)->toolTip(), note);
    EXPECT_EQ(Dock()->entryBox(1)->toolTip(), stamp);
    EXPECT_EQ(Dock()->entryToolTip(0), "<H3>" + note + "<br/></H3><img src = '" + Folder(0) + "/undo.png'>");
    // Without "undo.png" the tool tip names "undo.jpg".
    EXPECT_EQ(Dock()->entryToolTip(1), "<H3>" + stamp + "<br/></H3><img src = '" + Folder(1) + "/undo.png'>");
    // Removing the PNG and rebuilding the tool tips switches the picture reference to the JPEG
    // name.
    QFile::remove(Folder(1) + "/undo.png");
    Dock()->updateToolTips();
    EXPECT_TRUE(Dock()->entryToolTip(1).endsWith(Folder(1) + "/undo.jpg'>"));
}

TEST_F(UndoPointsTest, DeletingAPointRenumbersTheFolders)
{
    LoadShownImage();
    Store(4);
    // P0 to P3 in the folders show, after the delete, which point each folder number now holds.
    for (int i = 0; i < 4; ++i)
        QSettings(Folder(i) + "/datetime.ini", QSettings::IniFormat).setValue("datetime", QString("P%1").arg(i));
    const QString third = Dock()->entryTitle(2);
    SetSafetyQuestions(true);
    {
        DialogRecorder dialogs;
        dialogs.QueueAccept(false);
        // The second entry's delete button asks first; "Nein" leaves all four entries.
        QTest::mouseClick(Dock()->deleteButton(1), Qt::LeftButton);
        ASSERT_EQ(dialogs.requests.size(), 1u);
        EXPECT_EQ(dialogs.requests[0].title, "Löschen eines Undo-Punktes");
        EXPECT_EQ(dialogs.requests[0].text, "Soll dieser Undo-Punkt wirklich gelöscht werden?");
    }
    EXPECT_EQ(Dock()->count(), 4) << "\"Nein\" changes nothing";
    {
        DialogRecorder dialogs;
        dialogs.QueueAccept(true);
        CoutCapture quiet;
        // With "Ja", temp1 is deleted and temp2 and temp3 move down one step. The titles then read
        // P0, P2, P3, and the former third entry is now entry 1.
        QTest::mouseClick(Dock()->deleteButton(1), Qt::LeftButton);
    }
    EXPECT_EQ(UndoFolders(), QStringList({"temp0", "temp1", "temp2"}));
    EXPECT_EQ(Title(0), "P0");
    EXPECT_EQ(Title(1), "P2");
    EXPECT_EQ(Title(2), "P3");
    ASSERT_EQ(Dock()->count(), 3);
    EXPECT_EQ(Dock()->entryTitle(1), third);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Dock()->entryToolTip(i).contains(Folder(i) + "/")) << i;
    // The level and the dock's last index both drop to 2, the highest remaining number.
    EXPECT_EQ(m_window->m_iUndoLevel, 2);
    EXPECT_EQ(Dock()->lastIndex(), 2);

    // The last ones go too; the emptied dock hides.
    SetSafetyQuestions(false);
    {
        CoutCapture quiet;
        // Deleting entry 0 three times removes every remaining point, because the others move down
        // after each delete.
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(Dock()->deleteButton(0), Qt::LeftButton);
    }
    EXPECT_EQ(Dock()->count(), 0);
    EXPECT_EQ(m_window->m_iUndoLevel, -1);
    EXPECT_FALSE(m_window->timelineWindowAct->isChecked());
    EXPECT_TRUE(Dock()->isHidden());
    EXPECT_TRUE(UndoFolders().isEmpty());
}

TEST_F(UndoPointsTest, TheNoteBecomesTheTitle)
{
    LoadShownImage();
    Store(1);
    const QString stamp = Dock()->entryTitle(0);
    {
        DialogRecorder dialogs;
        // A rejected answer carries a text that must be ignored: neither the dock nor datetime.ini
        // changes.
        dialogs.answers.push_back(GUI::SDialogAnswer(false, {}, {}, "verworfen"));
        QTest::mouseClick(Dock()->noteButton(0), Qt::LeftButton);
        ASSERT_EQ(dialogs.requests.size(), 1u);
        EXPECT_EQ(dialogs.requests[0].title, "Notiz eintragen");
        // The note dialog proposes the entry's current title, here the time stamp.
        EXPECT_EQ(dialogs.requests[0].proposedText, stamp);
    }
    EXPECT_EQ(Dock()->entryTitle(0), stamp);
    EXPECT_EQ(Title(0), stamp);
    {
        DialogRecorder dialogs;
        // An accepted note is written to the point's datetime.ini and shown as the entry's title,
        // its box title and its tool-tip heading.
        dialogs.answers.push_back(GUI::SDialogAnswer(true, {}, {}, "Vor dem Zuschneiden"));
        QTest::mouseClick(Dock()->noteButton(0), Qt::LeftButton);
    }
    EXPECT_EQ(Title(0), "Vor dem Zuschneiden");
    EXPECT_EQ(Dock()->entryTitle(0), "Vor dem Zuschneiden");
    EXPECT_EQ(Dock()->entryBox(0)->title(), "Vor dem Zuschneiden");
    EXPECT_TRUE(Dock()->entryToolTip(0).startsWith("<H3>Vor dem Zuschneiden<br/>"));
}

TEST_F(UndoPointsTest, TheLoadButtonStoresFirstAfterTwoMoreChanges)
{
    LoadShownImage();
    Store(2);
    // With the count at 4, the load button first stores the current work as a new point. With 3,
    // further down, it loads without storing.
    m_window->m_iChangesSinceUndo = 4;
    {
        CoutCapture quiet;
        QTest::mouseClick(Dock()->loadButton(0), Qt::LeftButton);
    }
    EXPECT_EQ(Dock()->count(), 3) << "the work was stored first";
    // Loading from the dock keeps the loaded point, unlike getUndo: the count stays 3, the level
    // stays 2 and the loaded entry is marked selected.
    EXPECT_EQ(m_window->m_iUndoLevel, 2);
    EXPECT_EQ(UndoFolders().size(), 3);
    EXPECT_TRUE(Dock()->entryLabel(0)->m_bSelected);
    EXPECT_FALSE(Dock()->entryLabel(2)->m_bSelected);
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);

    m_window->m_iChangesSinceUndo = 3;
    {
        CoutCapture quiet;
        QTest::mouseClick(Dock()->loadButton(1), Qt::LeftButton);
    }
    EXPECT_EQ(Dock()->count(), 3) << "loaded without storing";
    EXPECT_EQ(m_window->m_iUndoLevel, 2);
    EXPECT_TRUE(Dock()->entryLabel(1)->m_bSelected);
    // Loading another entry moves the selection, so only the last loaded entry is marked.
    EXPECT_FALSE(Dock()->entryLabel(0)->m_bSelected);

    // A click on a thumbnail does nothing.
    QTest::mouseClick(Dock()->entryLabel(2), Qt::LeftButton);
    EXPECT_FALSE(Dock()->entryLabel(2)->m_bSelected);
    EXPECT_TRUE(Dock()->entryLabel(1)->m_bSelected);
    EXPECT_EQ(Dock()->count(), 3);
}

TEST_F(UndoPointsTest, ClearingRemovesOnlyTheUndoFolders)
{
    LoadShownImage();
    Store(2);
    // These names match a "temp*" pattern but are not temp followed by a number, so clearUndo has
    // to leave them.
    for (const char* other : {"mytemplates", "temp", "temp1x"})
        ASSERT_TRUE(QDir().mkpath(m_user + other));
    {
        CoutCapture quiet;
        m_window->clearUndo();
    }
    EXPECT_FALSE(QFileInfo::exists(Folder(0)));
    EXPECT_FALSE(QFileInfo::exists(Folder(1)));
    for (const char* other : {"mytemplates", "temp", "temp1x"})
        EXPECT_TRUE(QFileInfo(m_user + other).isDir()) << other;
    EXPECT_EQ(Dock()->count(), 0);
}

TEST_F(UndoPointsTest, AProjectKeepsItsPointsAndTheirTitles)
{
    LoadShownImage();
    SetMaximumIndex(5);
    Store(3);
    // Without the key, point 1 reopens with an empty entry title.
    QSettings(Folder(1) + "/datetime.ini", QSettings::IniFormat).remove("datetime");
    // A short thumbnail file and a missing one give cleared pictures.
    Write(Folder(0) + "/undo.dat", QByteArray(100, '\x7f'));
    // temp0 gets a 100-byte undo.dat, far below the 115200 bytes a point writes, and temp2 loses
    // its file. Entry 2 is then checked for a cleared picture: red 0 at (80, 60), the middle of a
    // 160 x 120 thumbnail.
    QFile::remove(Folder(2) + "/undo.dat");
    const QString firstTitle = Title(0);
    MP_UI_SetUndoSave(1);
    DialogRecorder dialogs;
    // Saving under a new path is the one request the recorder sees. Clearing the undo folders
    // before opening means the dock's three entries come from the project.
    const QString path = m_work + "/mit_undo.zavaveRudizProject";
    {
        CoutCapture quiet;
        ASSERT_TRUE(SaveAs(dialogs, path));
    }
    {
        CoutCapture quiet;
        m_window->clearUndo();
        m_window->openProject(path);
    }
    EXPECT_TRUE(dialogs.requests.size() == 1u) << "no question while the limits apply";
    // The reopened project restores level 2, three folders, the first title and a shown dock.
    EXPECT_EQ(m_window->m_iUndoLevel, 2);
    ASSERT_EQ(Dock()->count(), 3);
    EXPECT_EQ(Dock()->entryTitle(0), firstTitle);
    EXPECT_EQ(Dock()->entryTitle(1), "");
    EXPECT_TRUE(m_window->timelineWindowAct->isChecked());
    EXPECT_FALSE(Dock()->isHidden());
    EXPECT_EQ(UndoFolders().size(), 3);
    const QImage cleared = Dock()->entryLabel(2)->pixmap().toImage();
    ASSERT_FALSE(cleared.isNull());
    EXPECT_EQ(qRed(cleared.pixel(80, 60)), 0);
}

TEST_F(UndoPointsTest, APointWithoutPicturesOrSeriesIsNotKept)
{
    // With no image loaded there is no series, so storing makes no folder and the level stays -1.
    Store(1);
    EXPECT_EQ(m_window->m_iUndoLevel, -1) << "no series, no point";
    EXPECT_TRUE(UndoFolders().isEmpty());

    // A series whose shown result is missing gives no pictures: the point
    // is given up whole, so the dock and the folders stay in step.
    LoadImage();
    // Freeing the result buffers after loading leaves a series with no shown result.
    CPostProcessing::freeResultBuffers();
    Store(1);
    EXPECT_EQ(m_window->m_iUndoLevel, -1);
    EXPECT_EQ(Dock()->count(), 0);
    EXPECT_TRUE(UndoFolders().isEmpty());
    // The undo action stays disabled because no point exists.
    EXPECT_FALSE(m_window->getUndoAct->isEnabled());
}

TEST_F(UndoPointsTest, APointThatCannotBeWrittenLeavesTheEarlierOnes)
{
    LoadShownImage();
    Store(1);
    ASSERT_EQ(m_window->m_iUndoLevel, 0);
    // The first point's files, compared after the failed store to show they were not touched.
    const auto earlier = Snapshot(Folder(0));
    ASSERT_FALSE(earlier.empty());

    // The next point's folder cannot be made: a file of its name is in the way.
    Write(Folder(1), "in the way");
    {
        ProjectErrorClicker clicker;
        Store(1);
    }
    // After the failure, the level, the dock and the action stay as they were with one point, and
    // the blocking file keeps its contents.
    EXPECT_EQ(m_window->m_iUndoLevel, 0);
    EXPECT_EQ(Dock()->count(), 1);
    EXPECT_TRUE(m_window->getUndoAct->isEnabled());
    EXPECT_EQ(Snapshot(Folder(0)), earlier);
    EXPECT_EQ(Read(Folder(1)), "in the way");
}

TEST_F(UndoPointsTest, AFailedRenameKeepsOnlyTheFoldersStillInSequence)
{
    LoadShownImage();
    // Four points, temp0 to temp3.
    Store(4);
    // Someone removed temp2 behind the program's back.
    ASSERT_TRUE(QDir(Folder(2)).removeRecursively());
    SetSafetyQuestions(false);
    {
        CoutCapture quiet;
        QTest::mouseClick(Dock()->deleteButton(1), Qt::LeftButton);
    }
    // temp1 went, temp2 could not move down: only temp0 is in sequence.
    EXPECT_EQ(Dock()->count(), 1);
    // The level and the dock's last index agree at 0, and the one remaining tool tip names temp0.
    EXPECT_EQ(m_window->m_iUndoLevel, 0);
    EXPECT_EQ(Dock()->lastIndex(), 0);
    EXPECT_TRUE(Dock()->entryToolTip(0).contains(Folder(0) + "/"));
    EXPECT_TRUE(QFileInfo(Folder(0)).isDir());
    EXPECT_FALSE(QFileInfo::exists(Folder(1)));
}
