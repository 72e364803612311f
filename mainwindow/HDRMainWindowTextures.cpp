// The texture library: the one load per run of the families that accepted
// add-ons enable, the single-file loader with its three folders and three
// forms, and the fill of the slots that a stack's texture kernels read.
#include "HDRMainWindow.h"

#include "model/postprocessing/CPostProcessing.h"
#include "presets/TextureTable.h"
#include "tools/AddonPackages.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Conversions.h"
#include "engine/pixels/MP_Textures.h"
#include "model/exposure/ImageFiles.h"
#include "toolkit/HDRProgressThread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <iostream>
#include <memory>

namespace {
constexpr int kTextureStep = 1;

bool familyEnabled(const SAddonInfo& info, ETextureFamily family)
{
    switch (family) {
    case ETextureFamily::TwoD:
        return info.b2d;
    case ETextureFamily::Cd0:
        return info.bCd0;
    case ETextureFamily::Cd2:
        return info.bCd2;
    case ETextureFamily::An:
        return info.bAn;
    case ETextureFamily::Nat:
        return info.bNat;
    case ETextureFamily::Li:
        return info.bLi;
    }
    return false;
}

void startTextureProgress()
{
    ProgressRegisterStep(kTextureStep, 0);
    ProgressSetTitle(QCoreApplication::translate("ProgressWindowTitle", "Systemtexturen werden geladen..."));
    ProgressStepFraction(kTextureStep, 0.0f);
}

// The slot's current block when it already has the size and form a load would give it.
bool holdsSameTexture(int slot, int width, int height, int bytesPerPixel)
{
    const MP_TextureSlot& s = MP_TextureSlotTable[slot];
    return s.pixels && s.width == width && s.height == height && s.bytesPerPixel == bytesPerPixel;
}

// Copies the raw file's texels, at most the block's size; what the file does
// not cover stays zero. False when the file cannot be opened.
bool readRawTexture(const QString& path, uint8_t* block, size_t bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    size_t done = 0;
    while (done < bytes) {
        const qint64 got = file.read(reinterpret_cast<char*>(block) + done, qint64(bytes - done));
        if (got <= 0)
            break;
        done += size_t(got);
    }
    // The file holds little-endian words; the slot holds native ones.
    if constexpr (QSysInfo::ByteOrder == QSysInfo::BigEndian) {
        for (size_t i = 0; i + 1 < done; i += 2)
            std::swap(block[i], block[i + 1]);
    }
    return true;
}
} // namespace

void HDRMainWindow::loadAllTexturesOnce()
{
    if (!m_bTexturesLoaded)
        LoadAllTextures();
}

void HDRMainWindow::LoadAllTextures()
{
    QCoreApplication::processEvents();
    HDRProgressThread progress(1, progressDelay());
    startTextureProgress();
    const double started = MP_GetTimeStamp();

    bool enabled[TEXTURE_FAMILY_COUNT] = {};
    for (int slot = 0; slot < kAddonSlotCount; ++slot) {
        const SAddonInfo& info = addonInfo(slot);
        if (!info.bAccepted)
            continue;
        for (int f = 0; f < TEXTURE_FAMILY_COUNT; ++f)
            enabled[f] = enabled[f] || familyEnabled(info, ETextureFamily(f));
    }

    for (int f = 0; f < TEXTURE_FAMILY_COUNT; ++f) {
        if (!enabled[f])
            continue;
        for (int slot : TextureFamilyFixedSlots(ETextureFamily(f)))
            MP_UI_SetTextureNeeded(slot, 1);
        for (const STextureEntry* e : TextureFamilyEntries(ETextureFamily(f)))
            loadTextureFile(e->fileName, e->slot, e->width, e->height, 6, e->value, e->to8Bit);
    }

    if (MP_UI_GetVerbose())
        std::cout << qint64(MP_GetElapsedMs(started)) << " ms - LoadAllTextures - Texture Memory: "
                  << MP_UI_GetTextureMemory() / 1048576.0 << " MB" << std::endl;
    m_bTexturesLoaded = true;
    ProgressStepFraction(kTextureStep, 1.0f);
}

QString HDRMainWindow::findTextureFile(const QString& fileName) const
{
    const QString stem = QString(fileName).remove(QStringLiteral(".dat"));
    const QString folders[] = {userFolder() + "Addons/textures/", userFolder() + "textures/",
                               QDir::currentPath() + "/textures/"};
    for (const QString& folder : folders) {
        const QString candidates[] = {folder + stem + ".tif", folder + stem + ".jpg", folder + fileName};
        for (const QString& path : candidates)
            if (QFileInfo(path).isFile())
                return path;
    }
    return QString();
}

void HDRMainWindow::loadTextureFile(const QString& fileName, int slot, int width, int height, int bytesPerPixel,
                                    int value, bool to8Bit)
{
    if (!MP_UI_GetTextureNeeded(slot))
        return;
    const QString path = findTextureFile(fileName);
    const int finalBytes = to8Bit ? 3 : bytesPerPixel;
    // A missing file leaves an earlier texture of the same size in place, so a
    // later family without the file does not wipe an earlier one's picture.
    const bool keep = path.isEmpty() && holdsSameTexture(slot, width, height, finalBytes);
    size_t bytes = 0;
    if (!keep && (bytesPerPixel != 6 || !MP_SafeBufferSize(width, height, bytesPerPixel, &bytes))) {
        MP_UI_FreeTexture(slot);
    } else if (!keep) {
        // Zeroed, so that whatever the file does not fill reads as black, never as leftover memory.
        auto* block = static_cast<uint8_t*>(std::calloc(bytes, 1));
        bool filled = true;
        if (block && !path.isEmpty()) {
            if (path.endsWith(QStringLiteral(".dat"))) {
                filled = readRawTexture(path, block, bytes);
            } else {
                filled = LoadImageToRGB48(path, width, height, reinterpret_cast<uint16_t*>(block), false) ==
                         ZR_LOAD_OK;
                if (!filled)
                    std::memset(block, 0, bytes);
            }
        }
        if (block && !filled && holdsSameTexture(slot, width, height, finalBytes)) {
            std::free(block); // a damaged file leaves an earlier texture of the same size alone
        } else if (!block) {
            MP_UI_FreeTexture(slot);
        } else {
            void* texels = block;
            int texelBytes = bytesPerPixel;
            if (to8Bit) {
                if (auto* reduced = static_cast<uint8_t*>(std::malloc(size_t(width) * size_t(height) * 3))) {
                    MP_MT_ConvertRGB48ToRGB24(width, height, width, height, reinterpret_cast<uint16_t*>(block),
                                              reduced);
                    std::free(block);
                    texels = reduced;
                    texelBytes = 3;
                }
            }
            MP_UI_SetTexture(slot, width, height, texels, texelBytes);
            MP_TextureSlotTable[slot].value = value;
        }
    }

    if (m_eTextureProgress != ETextureProgress::None) {
        int needed = 0;
        int held = 0;
        for (const MP_TextureSlot& s : MP_TextureSlotTable) {
            needed += s.needed ? 1 : 0;
            held += s.pixels ? 1 : 0;
        }
        ProgressStepFraction(kTextureStep, float(held) / float(std::max(1, needed)));
        if (m_eTextureProgress == ETextureProgress::FractionsAndEvents)
            QCoreApplication::processEvents();
    }
}

void HDRMainWindow::loadStackTextures(const CPostProcessing& stack)
{
    std::vector<int> wanted;
    for (const SPPOperator& op : stack.operators()) {
        if (!op.bActive)
            continue;
        for (const STextureEntry* e : TextureEntriesOfKernel(op.Kernel.toLatin1().constData()))
            wanted.push_back(e->slot);
    }
    fillMissingTextureSlots(wanted);
}

void HDRMainWindow::loadTextureRange(int first, int last)
{
    std::vector<int> wanted;
    for (int slot = std::max(first, 0); slot <= std::min(last, MP_TEXTURE_SLOTS - 1); ++slot)
        wanted.push_back(slot);
    fillMissingTextureSlots(wanted);
}

void HDRMainWindow::fillMissingTextureSlots(const std::vector<int>& wanted)
{
    if (m_TriedTextureSlots.size() != size_t(MP_TEXTURE_SLOTS))
        m_TriedTextureSlots.assign(MP_TEXTURE_SLOTS, false);
    std::unique_ptr<HDRProgressThread> progress;
    // Inside another operation's progress window the loads report nothing;
    // inside a post-processing run no window is opened either (opening one
    // runs the event loop, which could start another run inside this one).
    const bool mayOpenWindow =
        !ProgressObjectExists() && m_eTextureProgress == ETextureProgress::FractionsAndEvents;
    const ETextureProgress saved = m_eTextureProgress;
    for (int slot : wanted)
        MP_UI_SetTextureNeeded(slot, 1);
    for (int slot : wanted) {
        if (m_TriedTextureSlots[size_t(slot)] || MP_UI_GetTextureData(slot))
            continue;
        m_TriedTextureSlots[size_t(slot)] = true;
        // Where two families share a slot the later one wins, as in the
        // whole library's load, unless only the earlier one's file exists.
        const STextureEntry* chosen = nullptr;
        QString path;
        for (auto it = TextureTable().rbegin(); it != TextureTable().rend() && path.isEmpty(); ++it) {
            if (it->slot != slot)
                continue;
            path = findTextureFile(it->fileName);
            if (!chosen || !path.isEmpty())
                chosen = &*it;
        }
        // Nothing to load: the kernel finds no texture, as without the library.
        if (path.isEmpty())
            continue;
        if (mayOpenWindow && !progress) {
            progress = std::make_unique<HDRProgressThread>(1, progressDelay());
            startTextureProgress();
        }
        m_eTextureProgress = progress ? std::min(saved, ETextureProgress::Fractions) : ETextureProgress::None;
        loadTextureFile(chosen->fileName, chosen->slot, chosen->width, chosen->height, 6, chosen->value,
                        chosen->to8Bit);
        m_eTextureProgress = saved;
    }
    if (progress)
        ProgressStepFraction(kTextureStep, 1.0f);
}
