// Saving results from the main road: every format of the writer from a ready
// path, the save dialog with its remembered folder and format, the hand-over
// save, the preview-mode question, the series source, and the depth map and
// mask as grey images.
#include "MainRoadFixture.h"

#include "app/HDRLastSettings.h"
#include "app/HDROptionsWindow.h"
#include "app/HDRStatistic.h"
#include "toolkit/GUI_LineEdit.h"
#include "views/HDRExposureDockWidget.h"
#include "views/HDRImagePreview.h"

#include "engine/core/MP_State.h"

#include <QPushButton>
#include <QSettings>

namespace {
// Reads the remembered save format from "lastsaveformat.ini" in the user folder. If the key is
// missing, the returned QVariant is invalid and toInt() on it gives 0.
QVariant LastSaveFormat()
{
    return QSettings(HDRLastSettings::userFolder() + "lastsaveformat.ini", QSettings::IniFormat)
        .value("lastSavedFormat");
}

// Lets FreeImage detect the format from the file's content, not its extension, so the tif32 case
// can be read back under ".tif". Returns null for an unknown type; otherwise the caller must
// unload the bitmap.
FIBITMAP* LoadSaved(const QString& path)
{
    // encodeName turns the path into the local 8-bit file-system encoding, so paths with umlauts
    // reach FreeImage's char-based API intact.
    const QByteArray name = QFile::encodeName(path);
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(name.constData(), 0);
    return format == FIF_UNKNOWN ? nullptr : FreeImage_Load(format, name.constData(), 0);
}
} // namespace

class SaveResult : public MainRoadFixture
{
protected:
    // Every test here starts with one photo open. The assertion stops the test at once if no
    // post-processing stack was built for it.
    void SetUp() override
    {
        MainRoadFixture::SetUp();
        Open({Photo("Strand.jpg")});
        ASSERT_NE(m_window->m_pPostProcessing, nullptr);
    }
    // Passing a ready path skips the save dialog; sendTo selects the hand-over save. CoutCapture
    // keeps the writer's console output out of the test log.
    bool Save(const QString& path, bool sendTo = false)
    {
        CoutCapture quiet;
        return m_window->saveResultImage(path, sendTo);
    }
};

TEST_F(SaveResult, EveryFormatIsWrittenFromTheMainRoadAndCounted)
{
    ProgressRecorder progress;
    // Per entry: the name handed to the writer, the file expected on disk, its FreeImage type, its
    // bits per pixel (3 x 8 = 24, 3 x 16 = 48, 3 x 32 float = 96), and the progress text after the
    // path. "s.tif32" is expected on disk as "s.tif".
    const struct
    {
        const char* name;
        const char* file;
        FREE_IMAGE_TYPE type;
        unsigned bpp;
        const char* text;
    } cases[] = {
        {"r.tif", "r.tif", FIT_BITMAP, 24, "wird als 8-Bit .tif gespeichert."},
        {"r.jpg", "r.jpg", FIT_BITMAP, 24, "wird als 8-Bit .jpg gespeichert."},
        {"r.tiff", "r.tiff", FIT_RGB16, 48, "wird als 16-Bit .tiff gespeichert."},
        {"r.png", "r.png", FIT_RGB16, 48, "wird als 16-Bit .png gespeichert."},
        {"r.ppm", "r.ppm", FIT_RGB16, 48, "wird als 16-Bit .ppm gespeichert."},
        {"r.jp2", "r.jp2", FIT_RGB16, 48, "wird als 16-Bit .jp2 gespeichert."},
        {"r.hdr", "r.hdr", FIT_RGBF, 96, "wird als HDR .hdr gespeichert."},
        {"r.exr", "r.exr", FIT_RGBF, 96, "wird als OpenEXR .exr gespeichert."},
        {"s.tif32", "s.tif", FIT_RGBF, 96, "wird als 32-Bit .tif32 gespeichert."},
        {"r.pfm", "r.pfm", FIT_RGBF, 96, "wird als 32-Bit .pfm gespeichert."},
    };
    for (const auto& c : cases) {
        const QString path = m_work + "/" + c.name;
        ASSERT_TRUE(Save(path)) << c.name;
        FIBITMAP* back = LoadSaved(m_work + "/" + c.file);
        ASSERT_NE(back, nullptr) << c.file;
        EXPECT_EQ(FreeImage_GetImageType(back), c.type) << c.file;
        EXPECT_EQ(FreeImage_GetBPP(back), c.bpp) << c.file;
        // Every format must come back at 320 x 240, so none of them may be scaled on the way.
        EXPECT_EQ(FreeImage_GetWidth(back), 320u) << c.file;
        EXPECT_EQ(FreeImage_GetHeight(back), 240u) << c.file;
        FreeImage_Unload(back);
        // The path, a blank and the entry's text, then the success.
        const auto messages = progress.Messages();
        bool announced = false;
        bool succeeded = false;
        // The progress recorder lives across all cases. Success only counts once this entry's
        // exact "path + blank + text" line has been seen, so a success message from an earlier
        // format cannot satisfy a later one.
        for (const auto& [message, overall] : messages) {
            if (message.strText == path + " " + c.text)
                announced = true;
            else if (announced && message.strText == "Speichern erfolgreich")
                succeeded = true;
        }
        EXPECT_TRUE(announced && succeeded) << c.name;
    }
    // One increment per successful save: ten entries give 10.
    EXPECT_EQ(m_window->m_pHDRStatistic->Value("m_iImagesSaved"), 10);
}

TEST_F(SaveResult, TheDialogRemembersFolderAndFormatOnlyForWrittenFiles)
{
    DialogRecorder dialogs;
    // The queued path is the answer to the next file dialog. Without it the dialog would have
    // nothing to return.
    dialogs.QueuePath(m_work + "/erst.hdr");
    {
        CoutCapture quiet;
        // Calling with no path opens the save dialog.
        m_window->saveResultImage();
    }
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].kind, GUI::EDialogKind::SaveFile);
    EXPECT_EQ(dialogs.requests[0].title, "Ergebnisbild speichern");
    // With nothing remembered yet, the dialog proposes the 8-bit JPEG filter.
    EXPECT_EQ(dialogs.requests[0].selectedFilter, "Jpeg 8-Bit (*.jpg)"); // no file yet
    EXPECT_TRUE(QFile::exists(m_work + "/erst.hdr"));
    // After writing "erst.hdr" the stored format value is 3, and only the folder (not the file)
    // goes into lastDialogPath.
    EXPECT_EQ(LastSaveFormat().toInt(), 3);
    EXPECT_EQ(HDRLastSettings::getLastSetting("lastDialogPath"), m_work);

    // A failed write keeps the last format; a cancel writes nothing.
    dialogs.QueuePath(m_work + "/fehlt/x.tif");
    // The folder "fehlt" does not exist, so the write fails and the stored format must stay 3.
    m_window->saveResultImage();
    EXPECT_EQ(LastSaveFormat().toInt(), 3);
    // An answer of false is a cancelled dialog.
    dialogs.answers.push_back(GUI::SDialogAnswer(false));
    m_window->saveResultImage();
    EXPECT_EQ(LastSaveFormat().toInt(), 3);

    // A hand-over: no dialog, neither key touched.
    const size_t asked = dialogs.requests.size();
    // Given a file path and true, the stored value is the path's folder, as the check on
    // m_home/anders below shows.
    HDRLastSettings::setLastSetting(m_home.Path() + "/anders/x", "lastDialogPath", true);
    // The hand-over save with a ready path must neither open a dialog nor change either key.
    EXPECT_TRUE(Save(m_work + "/send.tif", true));
    EXPECT_EQ(dialogs.requests.size(), asked);
    EXPECT_EQ(LastSaveFormat().toInt(), 3);
    EXPECT_EQ(HDRLastSettings::getLastSetting("lastDialogPath"), m_home.Path() + "/anders");

    // With a results folder the dialog opens there and the folder is not remembered.
    const QString results = m_home.Path() + "/Ergebnisse";
    ASSERT_TRUE(QDir().mkpath(results));
    // The options window is global and shared. Filling this path field makes the dialog start in
    // the results folder.
    g_pHDROptionsWindow->m_pPathLineEdit[3]->setText(results);
    dialogs.QueuePath(results + "/da.png");
    {
        CoutCapture quiet;
        m_window->saveResultImage();
    }
    // The proposed start path is a file inside the results folder, hence the trailing slash in the
    // check.
    EXPECT_TRUE(dialogs.requests.back().startPath.startsWith(results + "/"));
    EXPECT_EQ(HDRLastSettings::getLastSetting("lastDialogPath"), m_home.Path() + "/anders");
    // The format is still remembered (now 7 after a .png), even though the folder is not.
    EXPECT_EQ(LastSaveFormat().toInt(), 7);
    // Cleared so later tests do not inherit the results folder through the global options window.
    g_pHDROptionsWindow->m_pPathLineEdit[3]->setText(QString());
}

TEST_F(SaveResult, InPreviewModeOfALargeImageTheUserIsAskedForTheFullSize)
{
    // 2000 x 1500 is large enough for a preview scale below 1, which is what triggers the
    // question.
    Open({Photo("gross.png", 2000, 1500)});
    ASSERT_LT(MP_UI_GetPreviewScalingFactor(), 1.0f);
    // A new project starts at full size; the user switches the preview on.
    m_window->m_pImagePreview->previewModeButton()->setChecked(true);
    ASSERT_TRUE(CProgramState::Instance()->m_bPreviewMode);
    DialogRecorder dialogs;
    // Accepting the question recomputes at full size before writing.
    dialogs.QueueAccept(true);
    ASSERT_TRUE(Save(m_work + "/voll.tiff"));
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].text, "Preview-Modus! Neu berechnen?");
    // The full-size save must not switch preview mode off.
    EXPECT_TRUE(CProgramState::Instance()->m_bPreviewMode);
    FIBITMAP* full = LoadSaved(m_work + "/voll.tiff");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(full), 2000u);
    FreeImage_Unload(full);

    // Declining during a hand-over save writes the preview-sized result, so the width ends up
    // below 2000.
    dialogs.QueueAccept(false);
    ASSERT_TRUE(Save(m_work + "/klein.tiff", true));
    EXPECT_EQ(dialogs.requests.back().text, "Preview-Modus! Neu berechnen für SendTo?");
    FIBITMAP* reduced = LoadSaved(m_work + "/klein.tiff");
    ASSERT_NE(reduced, nullptr);
    EXPECT_LT(FreeImage_GetWidth(reduced), 2000u);
    FreeImage_Unload(reduced);
}

TEST_F(SaveResult, ASmallImageInPreviewModeAsksNothing)
{
    // At a scale of 1 or more there is nothing to recompute, so Save must not ask anything.
    ASSERT_GE(MP_UI_GetPreviewScalingFactor(), 1.0f);
    DialogRecorder dialogs;
    EXPECT_TRUE(Save(m_work + "/k.tif"));
    EXPECT_TRUE(dialogs.requests.empty());
}

TEST_F(SaveResult, TheFloatFilesComeFromTheSeriesOnlyInSeriesWork)
{
    {
        CoutCapture out;
        // Without series work the 32-bit file is built from the 16-bit stack result. The log line
        // is the only sign of which source was used.
        m_window->saveResultImage(m_work + "/stack.pfm", false);
        EXPECT_NE(out.Text().find("--> 32bit image from 16-bit image"), std::string::npos);
    }
    // Switching the docks to the exposure series makes the same save take its float data from the
    // HDR fusion.
    m_window->updateDockWidgets(HDRMainWindow::eEXPOSURESERIES);
    {
        CoutCapture out;
        m_window->saveResultImage(m_work + "/series.pfm", false);
        EXPECT_NE(out.Text().find("--> 32bit image from HDR fusion"), std::string::npos);
    }
}

TEST_F(SaveResult, TheDepthMapAndAMaskAreSavedAsGreyImages)
{
    CExposureSeries* series = m_window->m_pExposureSeries;
    // Three values per pixel of an 8 x 6 map. Only the middle one varies, at 4000 + i * 100.
    std::vector<uint16_t> depth(size_t(8) * 6 * 3);
    for (size_t i = 0; i < 8 * 6; ++i) {
        depth[i * 3] = 1000;
        depth[i * 3 + 1] = uint16_t(4000 + i * 100);
        depth[i * 3 + 2] = 9000;
    }
    // The series holds a raw pointer into this local vector. It is reset below, before the vector
    // goes out of scope.
    series->m_pDepthMap = depth.data();
    series->m_iDepthMapWidth = 8;
    series->m_iDepthMapHeight = 6;
    DialogRecorder dialogs;
    dialogs.QueuePath(m_work + "/tiefe.tiff");
    {
        CoutCapture quiet;
        EXPECT_TRUE(m_window->saveDepthMapImage());
    }
    ASSERT_EQ(dialogs.requests.size(), 1u);
    // The dialog proposes 16-bit TIFF and a name ending in "_depthmap.tiff".
    EXPECT_EQ(dialogs.requests[0].selectedFilter, "TIFF 16-Bit (*.tiff)");
    EXPECT_TRUE(dialogs.requests[0].startPath.endsWith("_depthmap.tiff")) << dialogs.requests[0].startPath.toStdString();
    FIBITMAP* back = LoadSaved(m_work + "/tiefe.tiff");
    ASSERT_NE(back, nullptr);
    // FreeImage stores scanlines bottom-up, so scanline 5 of 6 is the top row. Its pixel 2 is i =
    // 2, so 4000 + 2 * 100 = 4200. All three channels carry that middle value, while 1000 and 9000
    // are dropped.
    const auto* top = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(back, 5));
    EXPECT_EQ(top[2].red, 4200);
    EXPECT_EQ(top[2].green, 4200);
    EXPECT_EQ(top[2].blue, 4200);
    FreeImage_Unload(back);
    series->m_pDepthMap = nullptr;
    series->m_iDepthMapWidth = 0;
    series->m_iDepthMapHeight = 0;

    // Without a depth map the dialog still shows, and nothing is written.
    dialogs.QueuePath(m_work + "/keine.tiff");
    {
        CoutCapture quiet;
        EXPECT_FALSE(m_window->saveDepthMapImage());
    }
    // The second dialog still counts as a request, but the call returns false and writes no file.
    EXPECT_EQ(dialogs.requests.size(), 2u);
    EXPECT_FALSE(QFile::exists(m_work + "/keine.tiff"));

    // A single-channel 4 x 3 mask, every value 777. The dialog proposes "_mask.tiff", but the
    // answer writes a PNG instead.
    const std::vector<uint16_t> mask(size_t(4) * 3, 777);
    dialogs.QueuePath(m_work + "/maske.png");
    {
        CoutCapture quiet;
        EXPECT_TRUE(m_window->saveMaskImage(4, 3, mask.data()));
    }
    EXPECT_TRUE(dialogs.requests.back().startPath.endsWith("_mask.tiff"));
    back = LoadSaved(m_work + "/maske.png");
    ASSERT_NE(back, nullptr);
    const auto* line = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(back, 0));
    // The grey mask comes back as RGB16 with the mask value in each channel.
    EXPECT_EQ(line[1].red, 777);
    EXPECT_EQ(line[1].blue, 777);
    FreeImage_Unload(back);
}
