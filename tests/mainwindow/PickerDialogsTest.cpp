// The file dialogs the editors ask the main window for (texture database,
// image, curve files): title, filter, start folder by the precedence of the
// remembered folder, the options' folders, the pictures folder and the
// hand-over path, and when the chosen folder is remembered; and the loader
// of an image as a 16-bit grey mask.
#include "TextureFixture.h"

#include "app/HDRLastSettings.h"
#include "app/HDROptionsWindow.h"
#include "toolkit/GUI_LineEdit.h"

#include "tests/common/DialogRecorder.h"
#include "tests/common/ProgressRecorder.h"

#include <QStandardPaths>

#include <functional>

namespace {
// Picks which of the main window's five file pickers Ask calls, so one table loop can run over all
// of them.
enum class EPicker { DatabaseSave, DatabaseOpen, Image, CurveOpen, CurveSave };

// Both sides of each path comparison pass through this, so paths that differ only in redundant
// separators or "." parts compare equal.
QString Clean(const QString& path) { return QDir::cleanPath(path); }
} // namespace

class PickerDialogs : public TextureFixture
{
protected:
    // Every start folder a case expects is created on disk beforehand, and the options window must
    // exist because the cases write into its path fields.
    void SetUp() override
    {
        TextureFixture::SetUp();
        for (const char* name : {"last", "single", "presets", "import", "choice"})
            ASSERT_TRUE(QDir().mkpath(Folder(name)));
        ASSERT_TRUE(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)));
        ASSERT_NE(g_pHDROptionsWindow, nullptr);
    }
    QString Folder(const QString& name) const { return m_home.Path() + "/" + name; }
    // The two curve pickers are static and take the window as their parent; the other three are
    // members.
    QString Ask(EPicker picker)
    {
        switch (picker) {
        case EPicker::DatabaseSave:
            return m_window->getTextureDatabaseSaveName();
        case EPicker::DatabaseOpen:
            return m_window->getTextureDatabaseOpenName();
        case EPicker::Image:
            return m_window->getImageOpenName();
        case EPicker::CurveOpen:
            return HDRMainWindow::getCurveOpenName(m_window.get());
        case EPicker::CurveSave:
            return HDRMainWindow::getCurveSaveName(m_window.get());
        }
        // Reached only with a value outside the five enum members; the empty string then fails the
        // comparison with the chosen path.
        return QString();
    }
};

TEST_F(PickerDialogs, TitleFilterStartFolderAndTheRememberedFolder)
{
    const QString tdb = "Texture Database (*.tdb)";
    const QString curves = "Kuvendatei (*.ini)";
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // One row per picker and setting: which of the remembered folder, single folder, presets
    // folder and hand-over path are set, which dialog is expected, and whether the chosen folder
    // is stored afterwards.
    struct SCase
    {
        const char* what;
        EPicker picker;
        bool last, single, presets, import;
        GUI::EDialogKind kind;
        QString title, filter, start; // start: the folder, or the proposed path
        bool remembers;
    };
    // Traced from the rows: with the single folder set, the database save starts in the presets
    // folder and the image picker in the single folder, and neither stores the choice. The curve
    // opener starts in the presets folder even when a folder is remembered, and falls back to the
    // remembered one when presets is empty. A hand-over path outranks the single folder for
    // images.
    const SCase cases[] = {
        {"database save, remembered folder", EPicker::DatabaseSave, true, false, true, false, GUI::EDialogKind::SaveFile,
         "Texturdatenbank speichern", tdb, Folder("last") + "/My Texturdatabase", true},
        {"database save, single folder set", EPicker::DatabaseSave, true, true, true, false, GUI::EDialogKind::SaveFile,
         "Texturdatenbank speichern", tdb, Folder("presets") + "/My Texturdatabase", false},
        {"database open, remembered folder", EPicker::DatabaseOpen, true, false, false, false,
         GUI::EDialogKind::OpenFile, "Texturdatenbank einladen", tdb, Folder("last"), true},
        {"image, remembered folder", EPicker::Image, true, false, true, false, GUI::EDialogKind::OpenFile,
         "Bild einladen", "", Folder("last"), true},
        {"image, single folder", EPicker::Image, true, true, false, false, GUI::EDialogKind::OpenFile, "Bild einladen",
         "", Folder("single"), false},
        {"image, nothing set", EPicker::Image, false, false, false, false, GUI::EDialogKind::OpenFile, "Bild einladen",
         "", pictures, true},
        {"image, hand-over path", EPicker::Image, true, true, false, true, GUI::EDialogKind::OpenFile, "Bild einladen",
         "", Folder("import"), false},
        {"curve open, presets folder", EPicker::CurveOpen, true, false, true, false, GUI::EDialogKind::OpenFile,
         "Kurvendatei einladen", curves, Folder("presets"), false},
        {"curve open, remembered folder", EPicker::CurveOpen, true, true, false, false, GUI::EDialogKind::OpenFile,
         "Kurvendatei einladen", curves, Folder("last"), true},
        {"curve save, nothing set", EPicker::CurveSave, false, false, false, false, GUI::EDialogKind::SaveFile,
         "Kurvendatei speichern", curves, m_home.UserFolder() + "My Curve", true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Every input is written on each pass, set or cleared, so no setting leaks from one row
        // into the next.
        HDRLastSettings::setLastSetting(c.last ? Folder("last") : QString(), "lastDialogPath", false);
        // In these cases path field 2 holds the single folder and field 4 the presets folder.
        g_pHDROptionsWindow->m_pPathLineEdit[2]->setText(c.single ? Folder("single") : QString());
        g_pHDROptionsWindow->m_pPathLineEdit[4]->setText(c.presets ? Folder("presets") : QString());
        m_window->m_strImportPath = c.import ? Folder("import") : QString();

        DialogRecorder dialogs;
        // The answer lies in a folder used as no start folder, so a stored folder equal to it can
        // only come from the choice.
        const QString chosen = Folder("choice") + "/a.file";
        dialogs.QueuePath(chosen);
        EXPECT_EQ(Ask(c.picker), chosen);
        ASSERT_EQ(dialogs.requests.size(), 1u);
        const GUI::SDialogRequest& r = dialogs.requests[0];
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.title, c.title);
        // The image picker's filter is not a fixed string here; it must equal the window's own
        // image filter.
        EXPECT_EQ(r.filter, c.picker == EPicker::Image ? m_window->m_strImageFileFilter : c.filter);
        EXPECT_EQ(Clean(r.startPath), Clean(c.start));
        const QString remembered = Clean(HDRLastSettings::getLastSetting("lastDialogPath"));
        // When the row remembers, the stored folder becomes the chosen file's folder. Otherwise
        // the value set before the call stays, which is empty when the row left it unset.
        EXPECT_EQ(remembered, c.remembers ? Folder("choice") : (c.last ? Folder("last") : QString()));

        // A cancel returns nothing and stores nothing.
        HDRLastSettings::setLastSetting(Folder("last"), "lastDialogPath", false);
        // With no path queued the dialog ends without a choice, so the picker must return empty
        // and leave the folder set just before it untouched.
        EXPECT_TRUE(Ask(c.picker).isEmpty());
        EXPECT_EQ(Clean(HDRLastSettings::getLastSetting("lastDialogPath")), Folder("last"));
    }
}

// The stored folder comes from the chosen file's path: choosing curves/a.ini stores the curves
// folder.
TEST_F(PickerDialogs, ACurveChosenInAFolderRemembersThatFolder)
{
    g_pHDROptionsWindow->m_pPathLineEdit[4]->setText(QString());
    ASSERT_TRUE(QDir().mkpath(Folder("curves")));
    DialogRecorder dialogs;
    dialogs.QueuePath(Folder("curves") + "/a.ini");
    EXPECT_EQ(HDRMainWindow::getCurveSaveName(m_window.get()), Folder("curves") + "/a.ini");
    EXPECT_EQ(Clean(HDRLastSettings::getLastSetting("lastDialogPath")), Folder("curves"));
}

using GreyMaskLoader = TextureFixture;

TEST_F(GreyMaskLoader, ChecksAndFailuresLeaveTheOutputAlone)
{
    const QString junk = m_home.Path() + "/junk.png";
    Write(junk, QByteArray(300, 'x'));
    // 200 sentinel entries; each case must leave all of them at 1234, so a refused or failed load
    // writes nothing.
    std::vector<uint16_t> out(20 * 10, 1234);
    struct SCase
    {
        const char* what;
        QString path;
        int width, height;
        bool buffer;
        int result;
    };
    // Traced from the codes: a null buffer gives -2 even with an empty path, so the buffer is
    // checked before the path. A zero or negative size gives -7 with a real file, and an empty
    // path with a buffer gives -8. A junk file and a missing one both give -1.
    const SCase cases[] = {
        {"null buffer, empty path", "", 20, 10, false, -2}, {"width 0", junk, 0, 10, true, -7},
        {"height -1", junk, 20, -1, true, -7},              {"empty path", "", 20, 10, true, -8},
        {"junk file", junk, 20, 10, true, -1},               {"no file", junk + ".none", 20, 10, true, -1},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(m_window->LoadImageToGrey16(c.path, c.width, c.height, c.buffer ? out.data() : nullptr), c.result)
            << c.what;
        EXPECT_EQ(std::count(out.begin(), out.end(), 1234), qsizetype(out.size())) << c.what;
    }
}

TEST_F(GreyMaskLoader, TheMaskIsTheMeanOfTheCatmullRomRescale)
{
    const QString white = m_home.Path() + "/white.png";
    ASSERT_TRUE(WriteImage(white, 12, 9, [](int, int) { return Uniform16(0xFFFF, 0xFFFF, 0xFFFF); }, false));
    std::vector<uint16_t> out(12 * 9, 0);
    ProgressRecorder progress;
    ASSERT_EQ(m_window->LoadImageToGrey16(white, 12, 9, out.data()), 0);
    // Each 8-bit channel becomes 255 << 8 = 65280, and the mean of three equal channels is that
    // same value.
    EXPECT_EQ(std::count(out.begin(), out.end(), 65280), qsizetype(out.size())) << "8-bit white is 255 << 8";
    std::vector<float> fractions;
    for (const auto& [message, overall] : progress.Messages())
        if (message.iStepId == 1)
            fractions.push_back(message.fProgress);
    // The messages of step 1 must carry exactly these fractions, in this order, with none added or
    // missing.
    EXPECT_EQ(fractions, (std::vector<float>{0.0f, 0.7f, 0.9f, 0.97f, 0.99f, 1.0f}));

    const QString gradient = m_home.Path() + "/gradient.png";
    ASSERT_TRUE(WriteImage(gradient, 400, 300, [](int x, int y) {
        // Red runs from 0 to 255 across x (at x = 399, 399 * 255 / 399 = 255) and green runs
        // across y. Blue wraps every 256 steps of x + y. Each 8-bit value is shifted into the high
        // byte.
        return Uniform16(uint16_t((x * 255 / 399) << 8), uint16_t((y * 255 / 299) << 8),
                         uint16_t(((x + y) % 256) << 8));
    }, false));
    // The same rescale done here on the file's bitmap.
    FIBITMAP* bitmap = FreeImage_Load(FIF_PNG, QFile::encodeName(gradient).constData(), 0);
    ASSERT_NE(bitmap, nullptr);
    // Halves 400 by 300 to 200 by 150 with the Catmull-Rom filter, giving the reference the mask
    // must match exactly.
    FIBITMAP* scaled = FreeImage_Rescale(bitmap, 200, 150, FILTER_CATMULLROM);
    ASSERT_NE(scaled, nullptr);
    std::vector<uint16_t> mask(200 * 150, 0);
    ASSERT_EQ(m_window->LoadImageToGrey16(gradient, 200, 150, mask.data()), 0);
    int mismatches = 0;
    for (int y = 0; y < 150; ++y) {
        const BYTE* line = FreeImage_GetScanLine(scaled, 149 - y);
        for (int x = 0; x < 200; ++x) {
            // Three bytes per pixel, picked with FreeImage's channel offsets. Each channel moves
            // into the high byte and the three are summed: 255, 0, 0 gives 65280, whose integer
            // third, 21760, is the expected mask value.
            const int sum = (line[3 * x + FI_RGBA_RED] << 8) + (line[3 * x + FI_RGBA_GREEN] << 8) +
                            (line[3 * x + FI_RGBA_BLUE] << 8);
            mismatches += mask[size_t(y) * 200 + size_t(x)] != uint16_t(sum / 3) ? 1 : 0;
        }
    }
    FreeImage_Unload(scaled);
    FreeImage_Unload(bitmap);
    EXPECT_EQ(mismatches, 0);
}
