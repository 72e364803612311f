#pragma once
// The fixture of the texture library tests: the main window of the main road
// with an application folder of the test's own as the current folder (its
// textures/ empty until a test writes files), an empty texture slot table, and
// writers of raw, TIFF and JPEG texture files.
#include "MainRoadFixture.h"

#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Textures.h"

#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <vector>

// One texel's red, green and blue (16-bit for raw and 16-bit TIFF files).
using TexelFn = std::function<std::array<uint16_t, 3>(int x, int y)>;

inline std::array<uint16_t, 3> Uniform16(uint16_t r, uint16_t g, uint16_t b) { return {r, g, b}; }

class TextureFixture : public MainRoadFixture
{
protected:
    void SetUp() override
    {
        MainRoadFixture::SetUp();
        ASSERT_TRUE(m_appFolder.isValid());
        ASSERT_TRUE(QDir::setCurrent(m_appFolder.path()));
        MP_UI_ClearTextureSlots();
        m_savedVerbose = MP_UI_GetVerbose();
    }
    void TearDown() override
    {
        MP_UI_SetVerbose(m_savedVerbose);
        MP_UI_ClearTextureSlots();
        MainRoadFixture::TearDown();
    }

    QString ProgramTextures() const { return m_appFolder.path() + "/textures/"; }
    QString AddonTextures() const { return m_home.UserFolder() + "Addons/textures/"; }
    QString UserTextureFolder() const { return m_home.UserFolder() + "textures/"; }

    static void WriteRaw(const QString& path, int width, int height, const TexelFn& texel, qint64 bytes = -1)
    {
        QDir().mkpath(QFileInfo(path).path());
        QByteArray data;
        data.reserve(width * height * 6);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (uint16_t v : texel(x, y)) {
                    data.append(char(v & 0xFF));
                    data.append(char(v >> 8));
                }
        if (bytes >= 0)
            data.truncate(bytes);
        Write(path, data);
    }
    // A TIFF of 16 bits a channel (FIT_RGB16) or 8 bits (high bytes), or a JPEG by the path's suffix.
    static bool WriteImage(const QString& path, int width, int height, const TexelFn& texel, bool sixteen)
    {
        QDir().mkpath(QFileInfo(path).path());
        FIBITMAP* bitmap = sixteen ? FreeImage_AllocateT(FIT_RGB16, width, height) : FreeImage_Allocate(width, height, 24);
        if (!bitmap)
            return false;
        for (int y = 0; y < height; ++y) {
            BYTE* line = FreeImage_GetScanLine(bitmap, height - 1 - y);
            for (int x = 0; x < width; ++x) {
                const auto t = texel(x, y);
                if (sixteen) {
                    auto* p = reinterpret_cast<FIRGB16*>(line) + x;
                    p->red = t[0];
                    p->green = t[1];
                    p->blue = t[2];
                } else {
                    line[3 * x + FI_RGBA_RED] = BYTE(t[0] >> 8);
                    line[3 * x + FI_RGBA_GREEN] = BYTE(t[1] >> 8);
                    line[3 * x + FI_RGBA_BLUE] = BYTE(t[2] >> 8);
                }
            }
        }
        const QByteArray name = QFile::encodeName(path);
        const FREE_IMAGE_FORMAT format = FreeImage_GetFIFFromFilename(name.constData());
        const bool saved = FreeImage_Save(format, bitmap, name.constData(), format == FIF_JPEG ? JPEG_QUALITYSUPERB : 0);
        FreeImage_Unload(bitmap);
        return saved != 0;
    }
    // A channel of a slot's texel, whatever its depth; -1 outside.
    static int Texel(int slot, int x, int y, int channel)
    {
        const MP_TextureSlot& s = MP_TextureSlotTable[slot];
        if (!s.pixels || x < 0 || y < 0 || x >= s.width || y >= s.height)
            return -1;
        const size_t i = (size_t(y) * size_t(s.width) + size_t(x)) * 3 + size_t(channel);
        return s.bytesPerPixel == 3 ? static_cast<const uint8_t*>(s.pixels)[i]
                                    : static_cast<const uint16_t*>(s.pixels)[i];
    }
    void EnableFamilies(bool b2d, bool an, bool li, bool nat = false)
    {
        SAddonInfo& info = m_window->m_aAddonInfo[7];
        info.bAccepted = true;
        info.b2d = b2d;
        info.bAn = an;
        info.bLi = li;
        info.bNat = nat;
    }
    static int AllocatedSlots()
    {
        int n = 0;
        for (const MP_TextureSlot& s : MP_TextureSlotTable)
            n += s.pixels ? 1 : 0;
        return n;
    }

    QTemporaryDir m_appFolder;
    int m_savedVerbose = 0;
};
