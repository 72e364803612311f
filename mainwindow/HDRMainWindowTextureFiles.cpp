// The writer of the texture database, which bundles the loaded user textures
// into one file, the file dialogs that name such a file or an image for the
// editors, and the loader of an image as a 16-bit grey mask of a given size.
#include "HDRMainWindow.h"
#include "DialogStartFolder.h"

#include "app/HDRLastSettings.h"
#include "app/HDROptionsWindow.h"
#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "engine/pixels/MP_Textures.h"
#include "toolkit/GUI_DialogSeam.h"
#include "model/exposure/FiBitmapToRGB48.h"
#include "model/exposure/ImageFiles.h"
#include "toolkit/HDRProgressThread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <FreeImage.h>

#include <memory>
#include <new>

namespace {
constexpr int kDatabaseFirstId = 800;
constexpr int kDatabaseEntries = 64;
constexpr qint64 kDatabaseBlock = 1024 * 1024 * 3;
constexpr int kTextureDatabaseWriteStep = 29;
constexpr int kGreyMaskLoadStep = 1;

QString databaseSingleFolder() { return g_pHDROptionsWindow ? g_pHDROptionsWindow->singlePath() : QString(); }

// The last dialog folder, or the presets folder while a single-image folder is set.
QString databaseDialogFolder()
{
    QString folder = HDRLastSettings::getLastSetting("lastDialogPath");
    if (!databaseSingleFolder().isEmpty() && g_pHDROptionsWindow)
        folder = g_pHDROptionsWindow->presetsPath();
    return UsableDialogFolder(folder);
}

void rememberDatabaseFolder(const QString& path)
{
    if (!path.isEmpty() && databaseSingleFolder().isEmpty())
        HDRLastSettings::setLastSetting(path, "lastDialogPath", true);
}

QString databaseFilter() { return HDRMainWindow::tr("Texture Database (*.tdb)"); }
} // namespace

bool HDRMainWindow::userTextureInDatabase(int id) const
{
    // Only a whole loaded user texture is written; anything else in the slot
    // would give a block of the wrong size.
    const MP_TextureSlot& slot = MP_TextureSlotTable[id];
    return userTextureExists(id) && MP_UI_GetTextureData(id) && slot.width == 1024 && slot.height == 1024 &&
           slot.bytesPerPixel == 3;
}

int HDRMainWindow::writeTextureDatabase(const QString& path)
{
    if (path.isEmpty())
        return -8;
    HDRProgressThread progress(1, 0);
    ProgressRegisterStep(kTextureDatabaseWriteStep, 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Texturdatenbank speichern"));
    ProgressStepFraction(kTextureDatabaseWriteStep, 0.0f);

    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        const char count[4] = {char(kDatabaseEntries), 0, 0, 0};
        QByteArray presence(kDatabaseEntries, '\0');
        for (int i = 0; i < kDatabaseEntries; ++i)
            presence[i] = userTextureInDatabase(kDatabaseFirstId + i) ? 1 : 0;
        written = file.write(count, 4) == 4 && file.write(presence) == kDatabaseEntries;
        for (int i = 0; i < kDatabaseEntries; ++i) {
            const int id = kDatabaseFirstId + i;
            if (written && presence[i] && userTextureInDatabase(id))
                written = file.write(static_cast<const char*>(MP_UI_GetTextureData(id)), kDatabaseBlock) ==
                          kDatabaseBlock;
            else if (written && presence[i])
                written = false; // the slot changed under the writer: the file would not match its presence bytes
            ProgressStepFraction(kTextureDatabaseWriteStep, float(i + 1) / float(kDatabaseEntries));
        }
        // A buffered write fails only when flushed, and commit() would not say so.
        written = written && file.flush();
        if (!written)
            file.cancelWriting();
        written = file.commit() && written;
    }
    ProgressStepFraction(kTextureDatabaseWriteStep, 1.0f);
    return written ? 0 : -1;
}

QString HDRMainWindow::getTextureDatabaseSaveName()
{
    const QString proposal = QDir::cleanPath(databaseDialogFolder() + "/" + tr("My Texturdatabase"));
    const QString path = GUI::ExecSaveFileDialog(this, tr("Texturdatenbank speichern"), proposal, databaseFilter(),
                                                 nullptr, QFileDialog::Options());
    rememberDatabaseFolder(path);
    return path;
}

QString HDRMainWindow::getTextureDatabaseOpenName()
{
    const QString path = GUI::ExecOpenFileDialog(this, tr("Texturdatenbank einladen"), databaseDialogFolder(),
                                                 databaseFilter(), nullptr, QFileDialog::Options());
    rememberDatabaseFolder(path);
    return path;
}

QString HDRMainWindow::getImageOpenName()
{
    QString folder = HDRLastSettings::getLastSetting("lastDialogPath");
    const QString single = databaseSingleFolder();
    if (!single.isEmpty())
        folder = single;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!m_strImportPath.isEmpty())
        folder = m_strImportPath;
    const QString path = GUI::ExecOpenFileDialog(this, tr("Bild einladen"), UsableDialogFolder(folder),
                                                 m_strImageFileFilter, nullptr, QFileDialog::Options());
    if (!path.isEmpty() && single.isEmpty())
        HDRLastSettings::setLastSetting(path, "lastDialogPath", true);
    return path;
}

int HDRMainWindow::LoadImageToGrey16(const QString& path, int width, int height, uint16_t* grey)
{
    if (!grey)
        return -2;
    if (width <= 0 || height <= 0)
        return -7;
    if (path.isEmpty())
        return -8;
    size_t bytes = 0;
    std::unique_ptr<uint16_t[]> work;
    if (MP_SafeBufferSize(width, height, 6, &bytes))
        work.reset(new (std::nothrow) uint16_t[bytes / 2]);

    HDRProgressThread progress(1, 0);
    ProgressRegisterStep(kGreyMaskLoadStep, 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bild einladen"));
    ProgressStepFraction(kGreyMaskLoadStep, 0.0f);
    FIBITMAP* bitmap = LoadImageToFiBitmap(path, nullptr);
    ProgressStepFraction(kGreyMaskLoadStep, 0.7f);

    int result = -1;
    if (bitmap && work) {
        // Rescaled also at the same size, so every picture passes the same filter.
        FIBITMAP* scaled = FreeImage_Rescale(bitmap, width, height, FILTER_CATMULLROM);
        ProgressStepFraction(kGreyMaskLoadStep, 0.9f);
        // A bitmap FreeImage cannot rescale leaves the output as it was.
        if (scaled && FiBitmapToRGB48(scaled, work.get(), false)) {
            ProgressStepFraction(kGreyMaskLoadStep, 0.97f);
            const size_t pixels = size_t(width) * size_t(height);
            for (size_t i = 0; i < pixels; ++i)
                grey[i] = uint16_t((uint32_t(work[3 * i]) + work[3 * i + 1] + work[3 * i + 2]) / 3);
            ProgressStepFraction(kGreyMaskLoadStep, 0.99f);
            result = 0;
        }
        if (scaled)
            FreeImage_Unload(scaled);
    }
    if (bitmap)
        FreeImage_Unload(bitmap);
    ProgressStepFraction(kGreyMaskLoadStep, 1.0f);
    return result;
}
