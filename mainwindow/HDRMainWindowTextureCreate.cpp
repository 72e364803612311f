// A user texture made tileable from any image, and a texture written back as
// an image file. The texture file is written atomically, so an earlier one of
// the same id survives a failed write.
#include "HDRMainWindow.h"
#include "DialogStartFolder.h"
#include "QuestionBoxStyle.h"
#include "TextureSeams.h"

#include "app/HDRLastSettings.h"
#include "app/HDROptionsWindow.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Textures.h"
#include "model/exposure/ExposureKernelRunner.h"
#include "model/exposure/FiBitmapToRGB48.h"
#include "model/exposure/ImageFiles.h"
#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/GUI_SaveProposal.h"
#include "toolkit/GUI_StyleTheme.h"
#include "toolkit/HDRProgressThread.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>

#include <FreeImage.h>

#include <cstdio>
#include <memory>
#include <new>

namespace {
// User texture ids run from 800 to 863, and the file number is id - 800, so id 805 writes
// sp_005.dat.
constexpr int kCreateFirstId = 800;
constexpr int kCreateLastId = 863;
// A created texture is square, kTextureSeamEdge pixels per side, with three 16-bit channels per
// pixel, which is what kCreateValues counts.
constexpr int kCreateSide = kTextureSeamEdge;
constexpr size_t kCreateValues = size_t(kCreateSide) * kCreateSide * 3;
constexpr int kCreateStep = 1;

QString seriesText(const char* key) { return QCoreApplication::translate("CExposureSeries", key); }

// From 3840 pixels of screen width on the buttons grow taller.
QString textureBoxStyle()
{
    // primaryScreen can be null, and then the smaller button height is used.
    const QScreen* screen = QGuiApplication::primaryScreen();
    return QuestionBoxStyle(190, screen && screen->geometry().width() >= 3840 ? 40 : 30);
}

// Keeps the engine's panorama flag on for the levelling and puts it back on every way out.
class CPanoramaModeOn
{
public:
    // The previous mode is saved at construction and restored by the destructor, including on the
    // early return in levelTextureBrightness.
    CPanoramaModeOn() : m_iSaved(MP_UI_GetPanoramaMode()) { MP_UI_SetPanoramaMode(1); }
    ~CPanoramaModeOn() { MP_UI_SetPanoramaMode(m_iSaved); }
    CPanoramaModeOn(const CPanoramaModeOn&) = delete;
    CPanoramaModeOn& operator=(const CPanoramaModeOn&) = delete;

private:
    int m_iSaved;
};

// Five soft-contrast passes of falling smoothing, wrapping around horizontally.
void levelTextureBrightness(uint16_t* image)
{
    const CPanoramaModeOn panorama;
    MP_Params params;
    PrepareExposureParams(&params);
    for (int k = 0; k < 5; ++k) {
        // The first parameter falls over the five passes as 1.0, 0.8, 0.6, 0.4 and 0.2.
        params.p[0][0] = 1.0f - float(k) / 5.0f;
        params.p[1][0] = 0.46f;
        for (int i = 0; i < 6; ++i) {
            // Fills six pairs: the positions 0, 0.2, up to 1.0, each paired with 1.0.
            params.p[2][2 * i] = float(i) * 0.2f;
            params.p[2][2 * i + 1] = 1.0f;
        }
        params.p[3][0] = 0.0f;
        params.p[3][1] = 100.0f;
        for (float& value : params.p[4])
            value = 0.0f;
        // The kernel works in place, and a non-zero result stops the loop, so the image keeps the
        // passes that already ran.
        if (RunModelKernel("MP_calcPixelSoftContrast", kCreateSide, kCreateSide, image, image, &params, -1, 0.0f,
                           1.0f, true, true) != 0)
            return;
    }
}

// Unloads its bitmap on every return path, including the early failure returns.
struct STextureFreeImage
{
    FIBITMAP* bitmap = nullptr;
    ~STextureFreeImage()
    {
        if (bitmap)
            FreeImage_Unload(bitmap);
    }
};
} // namespace

// Returns 0 on success, -10 for an id outside 800..863, -8 when no path is chosen, -11 when a
// question is cancelled, -2 when allocation fails, and -1 when loading or writing fails.
int HDRMainWindow::createTextureFromImage(const QString& path, int id)
{
    if (id < kCreateFirstId || id > kCreateLastId)
        return -10;
    const QString imagePath = path.isEmpty() ? getImageOpenName() : path;
    if (imagePath.isEmpty())
        return -8;

    const QString style = applyStylePlaceholders(textureBoxStyle(), GUI::eSTYLE_ALLGROUPS);
    // Returns the clicked button's index in the actions order and -2 for Abbrechen. Closing the
    // box any other way gives -1, because indexOf finds no such button.
    auto ask = [&](const QString& text, const QString& info, const QStringList& actions) {
        QMessageBox box;
        box.setIcon(QMessageBox::Question);
        box.setModal(true);
        box.setText(text);
        box.setInformativeText(info);
        QList<QAbstractButton*> choices;
        for (const QString& action : actions)
            choices << box.addButton(action, QMessageBox::ActionRole);
        QPushButton* cancel = box.addButton(tr("Abbrechen"), QMessageBox::RejectRole);
        setRedButtonStyle(cancel);
        box.setStyleSheet(style);
        QAbstractButton* clicked = GUI::ExecPlainMessageBox(box);
        if (clicked == cancel)
            return -2;
        return int(choices.indexOf(clicked));
    };

    const int methodButton =
        ask(tr("Automatischer Kantenangleich"),
            tr("Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?") +
                seriesText(QT_TRANSLATE_NOOP("CExposureSeries", "Kantenngleich StencilCopy")) +
                seriesText(QT_TRANSLATE_NOOP("CExposureSeries", "Kantenngleich Radial")) +
                seriesText(QT_TRANSLATE_NOOP("CExposureSeries", "Kantenngleich Symmetrie")) +
                seriesText(QT_TRANSLATE_NOOP("CExposureSeries", "Kantenngleich Kein")),
            {tr("StencilCopy"), tr("Radial"), tr("Symmetrie"), tr("Kein Kantenangleich")});
    if (methodButton == -2)
        return -11;
    // StencilCopy 3, Radial 2, Symmetrie 1, none 0; a box closed otherwise gives 0.
    const int method = methodButton >= 0 && methodButton <= 3 ? 3 - methodButton : 0;

    float structure = 0.05f;
    if (method == 3) {
        const int size = ask(tr("Strukturgröße"),
                             tr("Welche Art von Strukturen wollen Sie angleichen?") +
                                 tr("Infotext sehr feine Strukturen") + tr("Infotext feine Strukturen") +
                                 tr("Infotext grobe Strukturen"),
                             {tr("sehr feine Strukturen"), tr("feine Strukturen"), tr("grobe Strukturen")});
        if (size == -2)
            return -11;
        // The structure sizes for very fine, fine and coarse structures; a box closed without a
        // choice keeps 0.05.
        const float sizes[3] = {0.03f, 0.06f, 0.1f};
        if (size >= 0 && size < 3)
            structure = sizes[size];
    }
    const int levelAnswer = ask(tr("Helligkeitsangleich"),
                                tr("Soll ein automatischer Helligkeitsangleich durchgeführt werden?") +
                                    tr("Infotext automatischer Helligkeitsangleich"),
                                {tr("Helligkeit angleichen"), tr("nicht angleichen")});
    if (levelAnswer == -2)
        return -11;
    // Only the first button turns on brightness levelling.
    const bool level = levelAnswer == 0;

    // The nothrow form makes a failed allocation return -2 instead of throwing.
    std::unique_ptr<uint16_t[]> image(new (std::nothrow) uint16_t[kCreateValues]);
    std::unique_ptr<uint16_t[]> work(new (std::nothrow) uint16_t[kCreateValues]);
    if (!image || !work)
        return -2;

    HDRProgressThread progress(1, 0);
    ProgressRegisterStep(kCreateStep, 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Textur erzeugen"));
    ProgressStepFraction(kCreateStep, 0.0f);

    STextureFreeImage loaded;
    loaded.bitmap = LoadImageToFiBitmap(imagePath, nullptr);
    ProgressStepFraction(kCreateStep, 0.25f);
    STextureFreeImage scaled;
    if (loaded.bitmap)
        scaled.bitmap = FreeImage_Rescale(loaded.bitmap, kCreateSide, kCreateSide, FILTER_CATMULLROM);
    ProgressStepFraction(kCreateStep, 0.35f);
    // A failed load, rescale or conversion sets the bar to full and returns -1.
    if (!scaled.bitmap || !FiBitmapToRGB48(scaled.bitmap, image.get(), true)) {
        ProgressStepFraction(kCreateStep, 1.0f);
        return -1;
    }
    ProgressStepFraction(kCreateStep, 0.4f);

    if (level)
        levelTextureBrightness(image.get());
    ProgressStepFraction(kCreateStep, 0.45f);

    if (MP_UI_GetVerbose())
        std::printf("TextureCreate Mode: %d\n", method);
    // Method 0 leaves the image as it is after levelling, and only the stencil method reports its
    // progress through the callback.
    if (method == 1) {
        TextureSeamSymmetric(image.get(), work.get());
        ProgressStepFraction(kCreateStep, 0.6f);
    } else if (method == 2) {
        TextureSeamRadial(image.get(), work.get());
    } else if (method == 3) {
        TextureSeamStencil(image.get(), work.get(), structure,
                           [](float fraction) { ProgressStepFraction(kCreateStep, fraction); });
    }

    const QString folder = userTextureFolder();
    QDir().mkpath(folder);
    // QSaveFile writes to a temporary file and replaces the target only on commit.
    QSaveFile file(folder + QString::asprintf("sp_%03d.dat", id - kCreateFirstId));
    const qint64 bytes = qint64(kCreateValues * sizeof(uint16_t));
    bool written = file.open(QIODevice::WriteOnly) &&
                   file.write(reinterpret_cast<const char*>(image.get()), bytes) == bytes && file.flush();
    // After cancelWriting, commit discards the temporary file, and written is already false.
    if (!written)
        file.cancelWriting();
    written = file.commit() && written;
    ProgressStepFraction(kCreateStep, 0.8f);

    // The slot is freed and loaded again from the folder even when the write failed, so it ends up
    // holding whatever file is there.
    MP_UI_FreeTexture(id);
    ProgressStepFraction(kCreateStep, 0.85f);
    loadUserTexture(id);
    ProgressStepFraction(kCreateStep, 0.99f);
    ProgressStepFraction(kCreateStep, 1.0f);
    return written ? 0 : -1;
}

int HDRMainWindow::saveTextureImage(const QString& path, int id)
{
    if (id < kCreateFirstId || id > kCreateLastId)
        return -10;
    QString target = path;
    if (target.isEmpty()) {
        // A set results folder takes priority over the last dialog folder. The chosen path is
        // remembered as the last folder only when no results folder is set.
        const QString results = g_pHDROptionsWindow ? g_pHDROptionsWindow->resultsPath() : QString();
        QString folder = HDRLastSettings::getLastSetting("lastDialogPath");
        if (!results.isEmpty())
            folder = results;
        GUI::SSaveRequest request;
        request.caption = tr("Textur als Bilddatei speichern");
        request.folder = QDir::cleanPath(UsableDialogFolder(folder));
        request.name = QString::asprintf("Texture_%03d", id - kCreateFirstId);
        request.filter = tr("TIF 8-Bit (*.tif)") + ";;" + tr("Jpeg 8-Bit (*.jpg)") + ";;" + tr("TIFF 16-Bit (*.tiff)") +
                         ";;" + tr("PNG 16-Bit (*.png)");
        request.selectedFilter = tr("Jpeg 8-Bit (*.jpg)");
        request.finalPath = savedImagePath;
        target = GUI::AskSavePath(this, request);
        if (!target.isEmpty() && results.isEmpty())
            HDRLastSettings::setLastSetting(target, "lastDialogPath", true);
    }
    if (target.isEmpty())
        return -8;

    const int width = MP_UI_GetTextureWidth(id);
    const int height = MP_UI_GetTextureHeight(id);
    const auto* block = static_cast<const uint8_t*>(MP_UI_GetTextureData(id));
    // An empty slot returns 0 without writing anything.
    if (width <= 0 || height <= 0)
        return 0;
    // Each 8-bit value is shifted left by 8, so 0xAB becomes 0xAB00 and full scale 255 becomes
    // 65280.
    const size_t values = size_t(width) * size_t(height) * 3;
    std::unique_ptr<uint16_t[]> wide(new (std::nothrow) uint16_t[values]());
    if (!wide)
        return 0;
    // Only an 8-bit RGB block can be widened; anything else is written black.
    if (block && MP_TextureSlotTable[id].bytesPerPixel == 3)
        for (size_t i = 0; i < values; ++i)
            wide[i] = uint16_t(block[i] << 8);
    writeImageFile(target, wide.get(), 100, false, nullptr, width, height, nullptr);
    return 0;
}
