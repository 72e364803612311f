// The pictures of the style chooser windows: the five tone-mapping styles and
// the two grain defaults are one scene of ours processed with fixed stacks of
// our own; the 56 gradients follow a table of our own gradient definitions.
#include "TexGen.h"

#include <FreeImage.h>
#include <QDir>
#include <QFile>

using namespace texgen;

namespace {
float ChooserLuma(float r, float g, float b) { return 0.299f * r + 0.587f * g + 0.114f * b; }

// Scales the saturation around the pixel's grey.
void ChooserSaturate(float (&c)[3], float amount)
{
    const float y = ChooserLuma(c[0], c[1], c[2]);
    for (float& v : c)
        v = y + (v - y) * amount;
}

// A contrast curve around 0.5 of the given strength (0 = none).
float ChooserCurve(float v, float strength)
{
    const float s = v * v * (3.0f - 2.0f * v);
    return mix(v, s, strength);
}

// The scene processed with style 1..5: natural, vivid, dramatic, grey-toned
// gritty, soft and warm.
void ChooserToneStyle(TexImage& img, int style)
{
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const uint16_t* p = img.at(x, y);
            float c[3] = {p[0] / 65535.0f, p[1] / 65535.0f, p[2] / 65535.0f};
            switch (style) {
            case 1:
                for (float& v : c)
                    v = ChooserCurve(v, 0.3f);
                break;
            case 2:
                ChooserSaturate(c, 1.6f);
                for (float& v : c)
                    v = ChooserCurve(clamp01(v), 0.6f);
                break;
            case 3: {
                const float vignette = 1.0f - 0.6f * std::pow(std::hypot(x / float(img.width) - 0.5f,
                                                                          y / float(img.height) - 0.5f) * 1.4f, 2.0f);
                for (float& v : c)
                    v = ChooserCurve(ChooserCurve(v, 1.0f), 1.0f) * vignette;
                ChooserSaturate(c, 0.8f);
                break;
            }
            case 4:
                ChooserSaturate(c, 0.25f);
                for (float& v : c)
                    v = ChooserCurve(v, 0.9f) + (rnd(uint32_t(x), uint32_t(y), 4u) - 0.5f) * 0.06f;
                break;
            default:
                for (float& v : c)
                    v = 0.15f + 0.75f * v;
                c[0] *= 1.08f;
                c[2] *= 0.9f;
                break;
            }
            img.set(x, y, c[0], c[1], c[2]);
        }
}

// The scene without (1) and with (2) film grain.
void ChooserGrain(TexImage& img, int variant)
{
    if (variant != 2)
        return;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const uint16_t* p = img.at(x, y);
            const float g = (rnd(uint32_t(x), uint32_t(y), 77u) + rnd(uint32_t(x / 2), uint32_t(y / 2), 78u) - 1.0f) *
                            0.18f;
            img.set(x, y, p[0] / 65535.0f + g, p[1] / 65535.0f + g, p[2] / 65535.0f + g);
        }
}

// Gradient i (0..55): two hues a fixed step apart, linear at one of eight
// angles in the even rows of eight, radial from one of eight centres in the odd.
void ChooserGradient(TexImage& img, int i)
{
    const float h0 = float((i * 23) % 56) / 56.0f;
    const auto a = hsv(h0, 0.85f, 0.95f);
    const auto b = hsv(std::fmod(h0 + 0.3f + 0.05f * float(i % 3), 1.0f), 0.7f, 0.35f + 0.1f * float(i % 4));
    const bool radial = (i / 8) % 2 == 1;
    const float angle = float(i % 8) * PI / 4.0f;
    const float cx = 0.5f + 0.35f * std::cos(angle), cy = 0.5f + 0.35f * std::sin(angle);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const float u = (x + 0.5f) / float(img.width), v = (y + 0.5f) / float(img.height);
            const float t = radial ? clamp01(std::hypot(u - cx, v - cy) * 1.2f)
                                   : clamp01(0.5f + (u - 0.5f) * std::cos(angle) + (v - 0.5f) * std::sin(angle));
            img.set(x, y, mix(a[0], b[0], t), mix(a[1], b[1], t), mix(a[2], b[2], t));
        }
}

// Our scene drawn square at the larger side and cut to w x h around its centre.
TexImage ChooserScene(int w, int h)
{
    const int side = std::max(w, h);
    TexImage square(side, side);
    TexGenHarmonicScene(square, 3);
    TexImage img(w, h);
    const int x0 = (side - w) / 2, y0 = (side - h) / 2;
    for (int y = 0; y < h; ++y)
        std::copy(square.at(x0, y0 + y), square.at(x0, y0 + y) + size_t(w) * 3, img.at(0, y));
    return img;
}

bool ChooserWritePng(const TexImage& img, const QString& path)
{
    FIBITMAP* bitmap = FreeImage_Allocate(img.width, img.height, 24);
    if (!bitmap)
        return false;
    for (int y = 0; y < img.height; ++y) {
        BYTE* line = FreeImage_GetScanLine(bitmap, img.height - 1 - y);
        for (int x = 0; x < img.width; ++x) {
            const uint16_t* p = img.at(x, y);
            line[x * 3 + FI_RGBA_RED] = BYTE(p[0] >> 8);
            line[x * 3 + FI_RGBA_GREEN] = BYTE(p[1] >> 8);
            line[x * 3 + FI_RGBA_BLUE] = BYTE(p[2] >> 8);
        }
    }
    const QString temporary = path + ".part";
    const bool saved = FreeImage_Save(FIF_PNG, bitmap, QFile::encodeName(temporary).constData(), 0) != 0;
    FreeImage_Unload(bitmap);
    QFile::remove(path);
    return saved && QFile::rename(temporary, path);
}
} // namespace

QStringList TexGenChooserNames()
{
    QStringList names;
    for (int i = 1; i <= 5; ++i)
        names << QString::asprintf("TMStyle%02d", i);
    for (int i = 1; i <= 2; ++i)
        names << QString::asprintf("graindefault_%02d", i);
    for (int i = 1; i <= 56; ++i)
        names << QString::asprintf("Gradient%02d", i);
    return names;
}

TexImage TexGenChooserPicture(const QString& name)
{
    const int number = name.right(2).toInt();
    if (name.startsWith("TMStyle")) {
        TexImage img = ChooserScene(370, 250);
        ChooserToneStyle(img, number);
        return img;
    }
    if (name.startsWith("graindefault_")) {
        TexImage img = ChooserScene(504, 384);
        ChooserGrain(img, number);
        return img;
    }
    TexImage img(72, 72);
    ChooserGradient(img, number - 1);
    return img;
}

bool TexGenWriteChoosers(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return false;
    bool all = true;
    for (const QString& name : TexGenChooserNames())
        all = ChooserWritePng(TexGenChooserPicture(name), folder + "/" + name + ".png") && all;
    return all;
}
