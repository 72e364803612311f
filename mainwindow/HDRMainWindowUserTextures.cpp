// The user textures: 64 texture files of the per-user folder mirrored in the
// slots 800 to 863, and the texture database that replaces the whole set.
// A database is checked whole before any user texture is deleted, so a
// damaged or foreign file leaves the set as it was.
#include "HDRMainWindow.h"

#include "engine/core/MP_Progress.h"
#include "engine/pixels/MP_Textures.h"
#include "toolkit/HDRProgressThread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <vector>

namespace {
constexpr int kUserTextureFirst = 800;
constexpr int kUserTextureLast = 863;
constexpr int kUserTextureEdge = 1024;
constexpr qint64 kUserTextureBlock8 = qint64(kUserTextureEdge) * kUserTextureEdge * 3;
constexpr int kTextureDatabaseReadStep = 30;

bool isUserTextureId(int id) { return id >= kUserTextureFirst && id <= kUserTextureLast; }

QString userTextureName(int index) { return QString::asprintf("sp_%03d.dat", index); }

// The 8-bit block widened to the 16-bit little-endian words of a texture file.
QByteArray widenUserTextureBlock(const QByteArray& block)
{
    QByteArray words(block.size() * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < block.size(); ++i) {
        words[2 * i] = block[i];
        words[2 * i + 1] = block[i];
    }
    return words;
}
} // namespace

QString HDRMainWindow::userTextureFolder() const
{
    return userFolder() + "textures/";
}

bool HDRMainWindow::userTextureExists(int id) const
{
    return isUserTextureId(id) && QFile::exists(userTextureFolder() + userTextureName(id - kUserTextureFirst));
}

int HDRMainWindow::deleteUserTexture(int id)
{
    if (!isUserTextureId(id))
        return -10;
    QFile::remove(userTextureFolder() + userTextureName(id - kUserTextureFirst));
    return 0;
}

void HDRMainWindow::deleteAllUserTextures()
{
    for (int id = kUserTextureFirst; id <= kUserTextureLast; ++id)
        deleteUserTexture(id);
}

void HDRMainWindow::loadUserTexture(int id)
{
    if (!isUserTextureId(id))
        return;
    MP_UI_SetTextureNeeded(id, 1);
    loadTextureFile(userTextureName(id - kUserTextureFirst), id, kUserTextureEdge, kUserTextureEdge, 6, 1, true);
}

void HDRMainWindow::reloadUserTextures()
{
    for (int id = kUserTextureFirst; id <= kUserTextureLast; ++id)
        MP_UI_FreeTexture(id);
    // The reload belongs to whatever operation asked for it and reports nothing of its own.
    const ETextureProgress saved = m_eTextureProgress;
    m_eTextureProgress = ETextureProgress::None;
    for (int id = kUserTextureFirst; id <= kUserTextureLast; ++id)
        loadUserTexture(id);
    m_eTextureProgress = saved;
}

int HDRMainWindow::readTextureDatabase(const QString& path)
{
    if (path.isEmpty())
        return -8;
    HDRProgressThread progress(1, 0);
    ProgressRegisterStep(kTextureDatabaseReadStep, 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Texturdatenbank einladen"));
    ProgressStepFraction(kTextureDatabaseReadStep, 0.0f);

    int result = -1;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        // An empty file is the empty set; anything else must be exactly a
        // count of 0 to 64, its presence bytes and one block per present entry.
        qint32 count = 0;
        QByteArray presence;
        bool valid = file.size() == 0;
        if (!valid && file.size() >= 4) {
            const QByteArray head = file.read(4);
            count = qint32(quint32(uchar(head[0])) | quint32(uchar(head[1])) << 8 | quint32(uchar(head[2])) << 16 |
                           quint32(uchar(head[3])) << 24);
            if (count >= 0 && count <= kUserTextureLast - kUserTextureFirst + 1) {
                presence = file.read(count);
                const qint64 present = presence.size() - presence.count('\0');
                valid = presence.size() == count && file.size() == 4 + count + present * kUserTextureBlock8;
            }
        }
        if (valid) {
            result = 0;
            deleteAllUserTextures();
            QDir().mkpath(userTextureFolder());
            for (int i = 0; i < count; ++i) {
                if (presence[i] != '\0') {
                    const QByteArray block = file.read(kUserTextureBlock8);
                    QSaveFile out(userTextureFolder() + userTextureName(i));
                    bool written = false;
                    if (block.size() == kUserTextureBlock8 && out.open(QIODevice::WriteOnly)) {
                        // A buffered write fails only when flushed, and commit() would not say so.
                        written = out.write(widenUserTextureBlock(block)) == kUserTextureBlock8 * 2 && out.flush();
                        if (!written)
                            out.cancelWriting();
                        written = out.commit() && written;
                    }
                    if (!written)
                        result = -1; // the next entries are still written
                }
                ProgressStepFraction(kTextureDatabaseReadStep, float(i + 1) / float(count));
            }
        }
    }
    ProgressStepFraction(kTextureDatabaseReadStep, 1.0f);
    reloadUserTextures();
    return result;
}

QString HDRMainWindow::textureDatabasePath(QString path, bool forSaving)
{
    if (path.isEmpty())
        path = forSaving ? getTextureDatabaseSaveName() : getTextureDatabaseOpenName();
    if (!path.isEmpty() && !path.endsWith(".tdb", Qt::CaseInsensitive))
        path += ".tdb";
    return path;
}

int HDRMainWindow::loadTextureDatabase(const QString& path)
{
    const QString database = textureDatabasePath(path, false);
    return database.isEmpty() ? -8 : readTextureDatabase(database);
}

int HDRMainWindow::saveTextureDatabase(const QString& path)
{
    const QString database = textureDatabasePath(path, true);
    return database.isEmpty() ? -8 : writeTextureDatabase(database);
}
