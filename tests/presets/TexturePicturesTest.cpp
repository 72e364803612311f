// The texture pictures the build generates into the application folder: one
// file per table entry at its size and depth, written once, the same bytes on
// every run, and each kind of picture measured against the rule its kernels
// rely on.
#include "presets/TextureTable.h"
#include "presets/texgen/TexGen.h"
#include "tests/common/BuildPaths.h"

#include <FreeImage.h>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <set>

namespace {
// Every entry resolves to <appFolder>/textures/<stem>.tif.
QString shippedPath(const STextureEntry& e) { return QString(build_paths::appFolder) + "/textures/" + e.stem() + ".tif"; }

// The shipped picture as 16-bit texels (8-bit files as byte x 257), or an empty one.
TexImage loadShipped(const STextureEntry& e, bool* sixteen = nullptr)
{
    const QByteArray path = QFile::encodeName(shippedPath(e));
    FIBITMAP* bitmap = FreeImage_Load(FIF_TIFF, path.constData(), 0);
    // A missing or unreadable file gives an empty image.
    if (!bitmap)
        return {};
    const int w = int(FreeImage_GetWidth(bitmap)), h = int(FreeImage_GetHeight(bitmap));
    const bool rgb16 = FreeImage_GetImageType(bitmap) == FIT_RGB16;
    // Only 16-bit RGB and 24-bit RGB bitmaps are read; any other type still sets *sixteen but
    // returns the empty default image.
    const bool rgb8 = FreeImage_GetImageType(bitmap) == FIT_BITMAP && FreeImage_GetBPP(bitmap) == 24;
    if (sixteen)
        *sixteen = rgb16;
    TexImage img;
    if (rgb16 || rgb8) {
        img = TexImage(w, h);
        for (int y = 0; y < h; ++y) {
            // FreeImage stores rows bottom-up, so row h - 1 - y is picture row y.
            const BYTE* line = FreeImage_GetScanLine(bitmap, h - 1 - y);
            for (int x = 0; x < w; ++x) {
                uint16_t* p = img.at(x, y);
                if (rgb16) {
                    const auto* q = reinterpret_cast<const FIRGB16*>(line) + x;
                    p[0] = q->red;
                    p[1] = q->green;
                    p[2] = q->blue;
                } else {
                    // Multiplying by 257 maps 0 to 0 and 255 to exactly 65535, so 8-bit pictures
                    // span the full 16-bit range; FI_RGBA_* give the channel offsets in
                    // FreeImage's byte order.
                    p[0] = uint16_t(line[3 * x + FI_RGBA_RED] * 257);
                    p[1] = uint16_t(line[3 * x + FI_RGBA_GREEN] * 257);
                    p[2] = uint16_t(line[3 * x + FI_RGBA_BLUE] * 257);
                }
            }
        }
    }
    FreeImage_Unload(bitmap);
    return img;
}

// Returns the high byte: 65535 gives 255 and 32767 gives 127.
int hi(uint16_t v) { return v >> 8; }

// Largest step between neighbours inside the picture, and across its wrap edges.
std::pair<int, int> insideAndWrapSteps(const TexImage& img)
{
    int inside = 0, across = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            for (int c = 0; c < 3; ++c) {
                const int v = img.at(x, y)[c];
                // Neighbours wrap: in a 4-wide picture x = 3 is compared with x = 0, and the last
                // row is compared with row 0.
                const int right = img.at(x + 1 < img.width ? x + 1 : 0, y)[c];
                const int down = img.at(x, y + 1 < img.height ? y + 1 : 0)[c];
                // Steps from the last column or the last row count as across the wrap, and every
                // other step counts as inside.
                int& h = x + 1 < img.width ? inside : across;
                h = std::max(h, std::abs(v - right));
                int& d = y + 1 < img.height ? inside : across;
                d = std::max(d, std::abs(v - down));
            }
    return {inside, across};
}

double channelMean(const TexImage& img, int c)
{
    double sum = 0.0;
    for (size_t i = size_t(c); i < img.rgb.size(); i += 3)
        sum += img.rgb[i];
    // The sum is divided by the texel count and by 65535, so the mean lies in 0..1.
    return sum / double(img.rgb.size() / 3) / 65535.0;
}

// Coverage in the green high byte on the outermost ring and at the centre.
void expectCoverageShape(const TexImage& img)
{
    int ring = 0;
    for (int i = 0; i < img.width; ++i)
        ring = std::max({ring, hi(img.at(i, 0)[1]), hi(img.at(i, img.height - 1)[1])});
    for (int j = 0; j < img.height; ++j)
        ring = std::max({ring, hi(img.at(0, j)[1]), hi(img.at(img.width - 1, j)[1])});
    EXPECT_LT(ring, 9) << "coverage on the outer ring";
    EXPECT_GE(hi(img.at(img.width / 2, img.height / 2)[1]), 200) << "coverage at the centre";
}

bool isKind(const STextureEntry& e, std::initializer_list<const char*> kinds)
{
    for (const char* k : kinds)
        if (std::strcmp(e.kind, k) == 0)
            return true;
    return false;
}

void expectSeamless(const TexImage& img)
{
    const auto [inside, across] = insideAndWrapSteps(img);
    // A seamless picture may jump no more across the wrap edge than its largest jump inside.
    EXPECT_LE(across, inside) << "the step across the wrap edge";
}
} // namespace

TEST(TexturePictures, EveryTableEntryIsShippedAtItsSizeAndDepth)
{
    const QStringList files = QDir(QString(build_paths::appFolder) + "/textures").entryList({"*.tif"}, QDir::Files);
    // The folder's file count is checked apart from the table, so a file that no entry names also
    // fails here.
    EXPECT_EQ(files.size(), 583);
    for (const STextureEntry& e : TextureTable()) {
        SCOPED_TRACE(e.fileName.toStdString());
        bool sixteen = false;
        // ASSERT stops at the first entry whose size differs, so later entries go unreported.
        const TexImage img = loadShipped(e, &sixteen);
        ASSERT_EQ(img.width, e.width);
        ASSERT_EQ(img.height, e.height);
        EXPECT_EQ(sixteen, !e.to8Bit) << "16-bit RGB for RGB48 entries, 8-bit for reduced ones";
    }
}

// The build's step has the generator as its only input and its stamp as its
// output: a stamp newer than the generator and than every picture means a
// second build leaves the pictures alone.
TEST(TexturePictures, TheBuildStepIsUpToDateAfterTheBuild)
{
    const QFileInfo stamp(QString(build_paths::buildFolder) + "/texture_pictures.stamp");
    ASSERT_TRUE(stamp.exists());
    // The stamp must be at least as new as the generator and no older than any picture; these
    // checks come before the Ninja part, so they hold for any build tool.
    EXPECT_GE(stamp.lastModified(), QFileInfo(build_paths::texgen).lastModified());
    for (const STextureEntry& e : TextureTable())
        ASSERT_LE(QFileInfo(shippedPath(e)).lastModified(), stamp.lastModified()) << e.fileName.toStdString();
    QFile rules(QString(build_paths::buildFolder) + "/build.ninja");
    if (!rules.exists())
        GTEST_SKIP() << "the step's inputs are read from a Ninja build only";
    ASSERT_TRUE(rules.open(QIODevice::ReadOnly));
    const QByteArray text = rules.readAll();
    const qsizetype at = text.indexOf("build texture_pictures.stamp");
    ASSERT_GE(at, 0);
    // The text from the build statement up to the next newline lists the step's output and inputs.
    const QByteArray line = text.mid(at, text.indexOf('\n', at) - at);
    EXPECT_TRUE(line.contains("tools/texgen")) << line.data();
    EXPECT_FALSE(line.contains(".cpp")) << "only the generator program is an input: " << line.data();
}

TEST(TexturePictures, TwoRunsWriteTheSameBytesAsTheShippedFiles)
{
    // Five stems of different kinds; the same list goes to both runs through --only.
    const QStringList stems = {"2d_cubes", "an_grain07", "li_spot03", "nat_snow", "2d_puzzle2"};
    QTemporaryDir first, second;
    for (const QTemporaryDir* dir : {&first, &second}) {
        QProcess run;
        // Each run writes into its own empty temporary folder.
        run.start(build_paths::texgen, {dir->path(), "--only", stems.join(',')});
        // Waits up to 120 seconds, and a timeout fails the test before the exit code is read.
        ASSERT_TRUE(run.waitForFinished(120000));
        ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().data();
    }
    for (const QString& stem : stems) {
        SCOPED_TRACE(stem.toStdString());
        QFile a(first.path() + "/" + stem + ".tif"), b(second.path() + "/" + stem + ".tif");
        QFile shipped(QString(build_paths::appFolder) + "/textures/" + stem + ".tif");
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly) && shipped.open(QIODevice::ReadOnly));
        const QByteArray bytes = a.readAll();
        EXPECT_FALSE(bytes.isEmpty());
        EXPECT_EQ(bytes, b.readAll());
        // Both runs and the shipped file must match byte for byte, so nothing that varies between
        // runs may enter a file.
        EXPECT_EQ(bytes, shipped.readAll());
    }
    // Hidden files are counted too, so exactly five files means the generator left nothing else
    // behind.
    EXPECT_EQ(QDir(first.path()).entryList(QDir::Files | QDir::Hidden).size(), stems.size()) << "no temporary file left";
}

TEST(TexturePictures, TheRawFormIsLittleEndianRGB48OfTheSamePicture)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/an_grain03.dat";
    QProcess run;
    run.start(build_paths::texgen, {"--raw", "an_grain03", path});
    ASSERT_TRUE(run.waitForFinished(60000));
    ASSERT_EQ(run.exitCode(), 0);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray raw = file.readAll();
    // 256 x 256 texels with three 16-bit channels take 6 bytes each, 393216 bytes in all.
    ASSERT_EQ(raw.size(), 256 * 256 * 6);
    // The third picture of the analog grain kernel must be the same an_grain03 that the raw run
    // produced.
    const STextureEntry* grain = TextureEntriesOfKernel("MP_calcPixelAnalogGrain")[2];
    ASSERT_EQ(grain->stem(), QStringLiteral("an_grain03"));
    const TexImage img = loadShipped(*grain);
    ASSERT_EQ(img.width, 256);
    // Every 97th value is sampled, and byte 2i is taken as the low half and byte 2i + 1 as the
    // high half, which is little-endian order; an 8-bit shipped file would compare against byte x
    // 257.
    for (size_t i = 0; i < img.rgb.size(); i += 97)
        ASSERT_EQ(uint16_t(uint8_t(raw[qsizetype(2 * i)]) | uint8_t(raw[qsizetype(2 * i + 1)]) << 8), img.rgb[i]) << i;
}

// Every shipped picture against the rules of its kind: one row a rule.
TEST(TexturePictures, EachKindKeepsTheRulesItsKernelsRelyOn)
{
    struct Rule
    {
        const char* name;
        // applies picks the entries a rule checks, and check receives the entry together with its
        // loaded picture.
        std::function<bool(const STextureEntry&)> applies;
        std::function<void(const STextureEntry&, const TexImage&)> check;
    };
    // The grain rule fills this map keyed by stem, and std::map keeps the stems sorted.
    std::map<QString, int> grainArea;
    const std::vector<Rule> rules = {
        {"value 0 keeps its shape in green", [](const STextureEntry& e) { return e.value == 0; },
         [](const STextureEntry&, const TexImage& img) {
             uint16_t lo = 65535, hiG = 0;
             for (size_t i = 1; i < img.rgb.size(); i += 3) {
                 lo = std::min(lo, img.rgb[i]);
                 hiG = std::max(hiG, img.rgb[i]);
             }
             // The green channel must span more than 2000 of 65535.
             EXPECT_GT(hiG - lo, 2000) << "green is flat";
         }},
        {"value 1 never holds the key colour", [](const STextureEntry& e) { return e.value == 1; },
         [](const STextureEntry&, const TexImage& img) {
             for (size_t i = 0; i < img.rgb.size(); i += 3)
                 ASSERT_FALSE(hi(img.rgb[i]) == 255 && hi(img.rgb[i + 1]) == 0 && hi(img.rgb[i + 2]) == 255) << i / 3;
         }},
        {"cube sheet", [](const STextureEntry& e) { return isKind(e, {"cubes"}); },
         [](const STextureEntry&, const TexImage& img) {
             // Band S occupies rows 64(S-1) to 64S - 1, and its cube must fit a 2Q x 2Q window at
             // the band's left with Q = 2S + 1; for S = 3 that window is 14 x 14 texels.
             for (int S = 1; S <= 8; ++S) {
                 const int Q = 2 * S + 1;
                 int opaque = 0;
                 for (int y = 64 * (S - 1); y < 64 * S; ++y)
                     for (int x = 0; x < img.width; ++x) {
                         const uint16_t* p = img.at(x, y);
                         // Red 0 marks an empty texel, and such a texel must be zero in all
                         // channels.
                         if (p[0] == 0) {
                             ASSERT_TRUE(p[1] == 0 && p[2] == 0) << "an opaque texel with red 0 at " << x << "," << y;
                             continue;
                         }
                         ++opaque;
                         ASSERT_LT(x, 2 * Q) << "band " << S;
                         ASSERT_LT(y - 64 * (S - 1), 2 * Q) << "band " << S;
                     }
                 // Each band needs more opaque texels than S squared; for S = 8 that means more
                 // than 64.
                 EXPECT_GT(opaque, S * S) << "band " << S;
             }
             // Top face lighter than 1.0, sides darker.
             const int Q = 17, top = 7 * 64;
             EXPECT_GT(img.at(Q, top + Q / 2)[0], 43690);
             EXPECT_LT(img.at(Q / 2 + 2, top + Q + Q / 3)[0], 43690);
         }},
        {"theme cells pairwise different", [](const STextureEntry& e) { return isKind(e, {"theme"}); },
         [](const STextureEntry&, const TexImage& img) {
             // 36 cells of 64 x 64 sit in a 6 x 6 grid, with cell a at column a % 6 and row a / 6,
             // so cell 7 starts at (64, 64); for every pair, the mean absolute channel difference
             // must exceed 500.
             for (int a = 0; a < 36; ++a)
                 for (int b = a + 1; b < 36; ++b) {
                     int64_t diff = 0;
                     for (int y = 0; y < 64; ++y)
                         for (int x = 0; x < 64; ++x)
                             for (int c = 0; c < 3; ++c)
                                 diff += std::abs(int(img.at((a % 6) * 64 + x, (a / 6) * 64 + y)[c]) -
                                                  int(img.at((b % 6) * 64 + x, (b / 6) * 64 + y)[c]));
                     ASSERT_GT(diff / (64 * 64 * 3), 500) << "cells " << a << " and " << b;
                 }
         }},
        {"brush and bokeh coverage", [](const STextureEntry& e) { return isKind(e, {"brush", "aquarell", "bokeh"}); },
         [](const STextureEntry&, const TexImage& img) { expectCoverageShape(img); }},
        {"snow shape cells inside their margin", [](const STextureEntry& e) { return isKind(e, {"snow"}); },
         [](const STextureEntry&, const TexImage& img) {
             for (int s = 0; s < 10; ++s)
                 for (int v = 0; v < 8; ++v) {
                     // The margin grows with the row: s = 0 gives 0, s = 4 gives 12 and s = 9
                     // gives 27, with a cap of 31.
                     const int m = std::min(31, 3 * s);
                     int inside = 0, outside = 0;
                     for (int y = 0; y < 64; ++y)
                         for (int x = 0; x < 64; ++x) {
                             const uint16_t* p = img.at(v * 64 + x, s * 64 + y);
                             ASSERT_EQ(p[0], 0);
                             ASSERT_EQ(p[2], 0);
                             // A texel is inside when it is within the margin on all four sides of
                             // its 64 x 64 cell.
                             const bool in = x >= m && x <= 63 - m && y >= m && y <= 63 - m;
                             (in ? inside : outside) += p[1] > 0 ? 1 : 0;
                         }
                     EXPECT_GT(inside, 0) << s << "," << v;
                     EXPECT_EQ(outside, 0) << s << "," << v;
                 }
         }},
        {"dust tiles", [](const STextureEntry& e) { return isKind(e, {"dust"}); },
         [](const STextureEntry&, const TexImage& img) {
             for (int t = 0; t < 16; ++t) {
                 int dark = 0, white = 0;
                 for (int y = 0; y < 128; ++y)
                     for (int x = 0; x < 128; ++x)
                         (img.at((t % 4) * 128 + x, (t / 4) * 128 + y)[1] >= 65000 ? white : dark)++;
                 EXPECT_GT(dark, 0) << "tile " << t;
                 // More than 80 percent of each tile must be white, which is above 13107 of 16384
                 // texels, and at least one texel must be dark.
                 EXPECT_GT(white, 128 * 128 * 8 / 10) << "tile " << t;
             }
         }},
        {"seamless", [](const STextureEntry& e) {
             return isKind(e, {"glass", "fabric", "crack", "linen", "stone", "chalk", "paper", "metal", "wave", "puzzle"});
         },
         [](const STextureEntry&, const TexImage& img) { expectSeamless(img); }},
        {"normal maps flat on average", [](const STextureEntry& e) { return isKind(e, {"glass", "metal", "wave", "puzzle"}); },
         [](const STextureEntry&, const TexImage& img) {
             EXPECT_NEAR(channelMean(img, 0), 0.5, 0.02);
             EXPECT_NEAR(channelMean(img, 2), 0.5, 0.02);
         }},
        {"film frame middles white", [](const STextureEntry& e) { return isKind(e, {"filmframe"}); },
         [](const STextureEntry&, const TexImage& img) {
             // 25 points, 50 texels apart, reach out 100 texels from the centre in each direction.
             for (int dy = -100; dy <= 100; dy += 50)
                 for (int dx = -100; dx <= 100; dx += 50)
                     for (int c = 0; c < 3; ++c)
                         EXPECT_GE(hi(img.at(img.width / 2 + dx, img.height / 2 + dy)[c]), 250);
             EXPECT_LT(hi(img.at(3, 3)[1]), 100) << "a dark frame";
         }},
        {"motifs leave the middle white", [](const STextureEntry& e) { return isKind(e, {"motif", "hwmotif"}); },
         [](const STextureEntry&, const TexImage& img) {
             for (int c = 0; c < 3; ++c)
                 EXPECT_EQ(hi(img.at(img.width / 2, img.height / 2)[c]), 255);
         }},
        {"light on black, black corners", [](const STextureEntry& e) {
             return isKind(e, {"glow", "lightborder", "lierr", "window", "laser", "spot", "firework", "lightleak", "bubble"});
         },
         [](const STextureEntry&, const TexImage& img) {
             // All four corners must have a zero high byte in every channel.
             for (const auto& [x, y] : {std::pair{0, 0}, {img.width - 1, 0}, {0, img.height - 1}, {img.width - 1, img.height - 1}})
                 for (int c = 0; c < 3; ++c)
                     EXPECT_EQ(hi(img.at(x, y)[c]), 0) << x << "," << y;
             int lit = 0;
             for (size_t i = 0; i < img.rgb.size(); i += 3)
                 lit += hi(img.rgb[i]) + hi(img.rgb[i + 1]) + hi(img.rgb[i + 2]) > 60 ? 1 : 0;
             EXPECT_GT(lit, 20) << "some light";
         }},
        {"vignette bright middle, darker edge", [](const STextureEntry& e) { return isKind(e, {"vignette"}); },
         [](const STextureEntry&, const TexImage& img) {
             // Green at the centre must exceed green at the top-left corner by more than 20000.
             EXPECT_GT(img.at(img.width / 2, img.height / 2)[1], img.at(0, 0)[1] + 20000);
         }},
        {"grain templates centred and growing", [](const STextureEntry& e) { return isKind(e, {"grain"}); },
         [&grainArea](const STextureEntry& e, const TexImage& img) {
             EXPECT_GT(img.at(128, 128)[1], 60000) << "a particle in the middle";
             EXPECT_EQ(img.at(0, 0)[1], 0) << "on zero";
             int area = 0;
             // The area counts texels whose green exceeds 32768, about half of full scale.
             for (size_t i = 1; i < img.rgb.size(); i += 3)
                 area += img.rgb[i] > 32768 ? 1 : 0;
             grainArea[e.stem()] = area;
         }},
    };
    // Counting per rule means a rule that matches no table entry fails below instead of passing
    // unseen.
    std::map<std::string, int> applied;
    for (const STextureEntry& e : TextureTable()) {
        const TexImage img = loadShipped(e);
        // Each picture is loaded once and handed to every rule that applies to it.
        ASSERT_EQ(img.width, e.width) << e.fileName.toStdString();
        for (const Rule& r : rules) {
            if (!r.applies(e))
                continue;
            SCOPED_TRACE(std::string(r.name) + ": " + e.fileName.toStdString());
            ++applied[r.name];
            r.check(e, img);
        }
    }
    for (const Rule& r : rules)
        EXPECT_GT(applied[r.name], 0) << r.name;
    // Exactly 18 grain templates must have been measured.
    ASSERT_EQ(grainArea.size(), 18u);
    int previous = 0;
    // In sorted stem order the areas must grow strictly, and the first one only needs to exceed 0.
    for (const auto& [stem, area] : grainArea) {
        EXPECT_GT(area, previous) << stem.toStdString();
        previous = area;
    }
}

TEST(TexturePictures, TheDrawingRoutinesKeepTheRulesAtSmallSizes)
{
    // The drawing routines are called directly at sizes unlike the shipped ones, including the
    // non-square 96 x 80.
    TexImage relief(96, 80);
    TexGenSeamlessRelief(relief, "stone", 2, 77u);
    expectSeamless(relief);
    TexImage normal(64, 64);
    TexGenNormalMap(normal, "wave", 1, 5u);
    expectSeamless(normal);
    EXPECT_NEAR(channelMean(normal, 0), 0.5, 0.02);
    // Each of the eight aperture variants must keep the coverage shape at 24 x 24.
    for (int v = 0; v < 8; ++v) {
        TexImage aperture(24, 24);
        TexGenApertureShape(aperture, v);
        SCOPED_TRACE(v);
        expectCoverageShape(aperture);
    }
    TexImage small(40, 40), large(40, 40);
    // At the same size and seed, grain template 0 must cover less than template 17.
    TexGenGrainTemplate(small, 0, 1u);
    TexGenGrainTemplate(large, 17, 1u);
    const auto area = [](const TexImage& img) {
        int n = 0;
        for (size_t i = 1; i < img.rgb.size(); i += 3)
            n += img.rgb[i] > 32768 ? 1 : 0;
        return n;
    };
    EXPECT_LT(area(small), area(large));
    TexImage sheet(512, 512);
    TexGenCubeSheet(sheet);
    // (40, 10) lies in the first band, whose window for S = 1 is 6 x 6 texels, so it must be
    // empty, while (3, 3) lies inside that window.
    EXPECT_EQ(sheet.at(40, 10)[0], 0) << "outside the first band's window";
    EXPECT_NE(sheet.at(3, 3)[0], 0) << "inside the first cube";
    TexImage atlas(576, 640);
    // The atlas is nine 64-texel cells across and ten cells down.
    TexGenSnowAtlas(atlas, 3u);
    EXPECT_GT(atlas.at(32, 32)[1], 0);
    // (2, 578) falls in row s = 9 and column 0, two texels in from the cell's corner, where the
    // margin rule above gives 27.
    EXPECT_EQ(atlas.at(9 * 0 + 2, 9 * 64 + 2)[1], 0) << "the smallest class keeps its margin";
}
