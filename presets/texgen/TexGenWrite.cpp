// The picture of each table entry, the TIFF and raw writers, and the
// parallel writer of the whole table.
#include "TexGen.h"

#include <FreeImage.h>
#include <QDir>
#include <QFile>
#include <QtConcurrent/QtConcurrentMap>

#include <atomic>
#include <cstdio>
#include <cstring>

using namespace texgen;

namespace {
bool is(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// The selector shows 8-bit (255, 0, 255) in value-1 textures as a checkerboard:
// no such texel may occur by chance.
void avoidKeyColour(TexImage& img)
{
    // Only each channel's high byte is tested, as the 8-bit view sees it. A match gets green 256,
    // whose high byte is 1, so the texel reads (255, 1, 255) and no longer matches the key. The
    // loop steps three channels per texel.
    for (size_t i = 0; i < img.rgb.size(); i += 3)
        if ((img.rgb[i] >> 8) == 255 && (img.rgb[i + 1] >> 8) == 0 && (img.rgb[i + 2] >> 8) == 255)
            img.rgb[i + 1] = 256;
}
} // namespace

TexImage TexGenDraw(const STextureEntry& e)
{
    TexImage img(e.width, e.height);
    const QByteArray name = e.fileName.toLatin1();
    // The seed depends only on the entry's file name, not on the entry's position in the table.
    const uint32_t seed = seedOf(name.constData());
    const int v = e.variant;
    const char* k = e.kind;
    // Each kind goes to its drawing function. A kind not listed falls through to the light
    // overlays, which receive the kind string itself.
    if (is(k, "cubes"))
        TexGenCubeSheet(img);
    else if (is(k, "glass") || is(k, "metal") || is(k, "wave") || is(k, "puzzle"))
        TexGenNormalMap(img, k, v, seed);
    else if (is(k, "fabric") || is(k, "crack") || is(k, "linen") || is(k, "stone") || is(k, "chalk") || is(k, "paper"))
        TexGenSeamlessRelief(img, k, v, seed);
    else if (is(k, "bubble"))
        TexGenBubble(img, v, seed);
    else if (is(k, "brush") || is(k, "aquarell"))
        TexGenBrushDab(img, v, seed, is(k, "aquarell"));
    else if (is(k, "theme"))
        TexGenThemeSheet(img, v, seed);
    else if (is(k, "harmonic"))
        TexGenHarmonicScene(img, v);
    else if (is(k, "flag"))
        TexGenFlag(img, v, seed);
    else if (is(k, "motif") || is(k, "hwmotif"))
        TexGenMotif(img, v, seed, is(k, "hwmotif"));
    else if (is(k, "dust"))
        TexGenDustSheet(img, seed);
    else if (is(k, "bokeh"))
        TexGenApertureShape(img, v);
    else if (is(k, "tone"))
        TexGenToning(img, v, seed);
    else if (is(k, "vignette"))
        TexGenVignette(img, v, seed);
    else if (is(k, "double"))
        TexGenDoubleExposureScene(img, v, seed);
    else if (is(k, "filmframe"))
        TexGenFilmFrame(img, v, seed);
    else if (is(k, "projection"))
        TexGenProjection(img, v, seed);
    else if (is(k, "grain"))
        TexGenGrainTemplate(img, v, seed);
    else if (is(k, "snow"))
        TexGenSnowAtlas(img, seed);
    else if (is(k, "moon"))
        TexGenMoon(img, seed);
    else if (is(k, "fog"))
        TexGenFog(img, v, seed);
    else // the light overlays
        TexGenLightOverlay(img, k, v, seed);
    // The key colour is removed after drawing, so no drawing function has to avoid it.
    if (e.value == 1)
        avoidKeyColour(img);
    return img;
}

bool TexGenWriteTiff(const STextureEntry& e, const TexImage& img, const QString& folder)
{
    // With to8Bit each channel's high byte goes into a 24-bit bitmap; otherwise all 16 bits per
    // channel are kept.
    FIBITMAP* bitmap = e.to8Bit ? FreeImage_Allocate(img.width, img.height, 24)
                                : FreeImage_AllocateT(FIT_RGB16, img.width, img.height);
    if (!bitmap)
        return false;
    for (int y = 0; y < img.height; ++y) {
        // FreeImage numbers scan lines from the bottom, so image row y goes to line height − 1 −
        // y.
        BYTE* line = FreeImage_GetScanLine(bitmap, img.height - 1 - y);
        const uint16_t* p = img.at(0, y);
        if (e.to8Bit) {
            for (int x = 0; x < img.width; ++x, p += 3, line += 3) {
                line[FI_RGBA_RED] = BYTE(p[0] >> 8);
                line[FI_RGBA_GREEN] = BYTE(p[1] >> 8);
                line[FI_RGBA_BLUE] = BYTE(p[2] >> 8);
            }
        } else {
            // Three 16-bit channels make 6 bytes per pixel, copied in the image's own R, G, B
            // order.
            std::memcpy(line, p, size_t(img.width) * 6);
        }
    }
    // A temporary name in the same folder, renamed over the final one: an
    // interrupted build never leaves half a picture under the real name.
    const QString final = folder + "/" + e.stem() + ".tif";
    const QString temporary = folder + "/." + e.stem() + ".tif.part";
    const bool saved = FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(temporary).constData(), TIFF_ADOBE_DEFLATE) != 0;
    // The bitmap is freed before the rename, whether or not the save succeeded.
    FreeImage_Unload(bitmap);
    if (!saved || std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(final).constData()) != 0) {
        QFile::remove(temporary);
        return false;
    }
    return true;
}

bool TexGenWriteRaw(const TexImage& img, const QString& path)
{
    QByteArray bytes;
    bytes.resize(qsizetype(img.rgb.size() * 2));
    // Little-endian, low byte first: 0x1234 is written as 0x34 followed by 0x12.
    for (size_t i = 0; i < img.rgb.size(); ++i) {
        bytes[qsizetype(2 * i)] = char(img.rgb[i] & 0xFF);
        bytes[qsizetype(2 * i + 1)] = char(img.rgb[i] >> 8);
    }
    const QString temporary = path + ".part";
    QFile file(temporary);
    // A failed open or a short write deletes the partial file; only a complete file is renamed
    // onto the final path.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        file.remove();
        return false;
    }
    file.close();
    return std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) == 0;
}

// Creates the folder, then draws and writes the table's entries in parallel. When onlyStems is not
// empty, only entries whose stem appears in it are written. A failing entry does not stop the
// others, and the result is true only when every selected entry was written.
bool TexGenWriteAll(const QString& folder, const QStringList& onlyStems)
{
    if (!QDir().mkpath(folder))
        return false;
    std::vector<const STextureEntry*> work;
    for (const STextureEntry& e : TextureTable())
        if (onlyStems.isEmpty() || onlyStems.contains(e.stem()))
            work.push_back(&e);
    // The largest first, so the pool does not end on one big picture.
    std::stable_sort(work.begin(), work.end(), [](const STextureEntry* a, const STextureEntry* b) {
        // Pixel counts are compared in 64 bits; the stable sort keeps table order among entries of
        // equal size.
        return int64_t(a->width) * a->height > int64_t(b->width) * b->height;
    });
    std::atomic<int> failures{0};
    // blockingMap returns once every entry is done. The failure count is atomic because the lambda
    // runs on several threads at once.
    QtConcurrent::blockingMap(work, [&](const STextureEntry* e) {
        if (!TexGenWriteTiff(*e, TexGenDraw(*e), folder))
            ++failures;
    });
    return failures == 0;
}
