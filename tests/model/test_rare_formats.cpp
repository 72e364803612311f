// The formats FreeImage cannot size without decoding (KOALA, IFF, MNG, WBMP,
// XBM, DDS, SGI, J2K, JP2, PICT) are sized by our own readers before the
// decoder runs: a tiny file declaring a giant picture is refused with little
// memory, and a sound small file of each still loads.
#include "model/exposure/ContainerHeaderReaders.h"
#include "model/exposure/ImageFiles.h"
#include "model/exposure/ImageHeaderCheck.h"
#include "model/exposure/PictWalk.h"
#include "model/exposure/RasterHeaderReaders.h"
#include "tests/common/ChildRun.h"
#include "tests/common/RareFormatImages.h"
#include "DecoderLogFixture.h"

#include <array>

namespace rare_formats_test {

namespace {
using namespace RareFormatImages;

using RareFormats = DecoderLogTest;
} // namespace

TEST_F(RareFormats, HostileHeadersAreRefusedBeforeTheDecoderWithLittleMemory)
{
    for (const RareFormat& f : rareFormats()) {
        SCOPED_TRACE(f.name + " (" + std::to_string(f.hostile.size()) + " bytes)");
        ASSERT_LT(f.hostile.size(), 1024u);
        const QString p = write("hostile-" + f.name, f.hostile);
        EXPECT_EQ(DetectReadableFormat(p), f.format);
        // The loader's own reader sees what the file declares.
        DeclaredPicture declared;
        if (f.hostileWidth > 0 && ReadDeclaredPicture(f.format, p, 0, &declared)) {
            EXPECT_EQ(declared.width, f.hostileWidth);
            EXPECT_EQ(declared.height, f.hostileHeight);
        }
        QString reason;
        EXPECT_FALSE(DeclaredPictureFits(f.format, p, 0, &reason));
        EXPECT_FALSE(reason.isEmpty());
        // The load itself, in a child limited in time and address space: the
        // peak memory is measured there by getrusage.
        const ChildRun::Result r = ChildRun::run(
            [&] {
                std::vector<uint16_t> buffer(32 * 24 * 3);
                return int64_t(LoadImageToRGB48(p, 32, 24, buffer.data(), false));
            },
            20000, uint64_t(2) << 30);
        ASSERT_TRUE(r.finished) << "no answer within " << r.milliseconds << " ms: hung or killed";
        EXPECT_EQ(r.value, ZR_LOAD_NOBITMAP);
        EXPECT_LT(r.grownBytes, int64_t(64) << 20);
        std::printf("%-16s refused in %lld ms, %lld kB more memory\n", f.name.c_str(), (long long)r.milliseconds,
                    (long long)(r.grownBytes >> 10));
    }
}

TEST_F(RareFormats, SoundSmallFilesStillLoad)
{
    for (const RareFormat& f : rareFormats()) {
        SCOPED_TRACE(f.name);
        ASSERT_FALSE(f.sound.empty()) << "the fixture was not written";
        const QString p = write(f.name, f.sound);
        EXPECT_EQ(DetectReadableFormat(p), f.format);
        DeclaredPicture declared;
        ASSERT_TRUE(ReadDeclaredPicture(f.format, p, 0, &declared));
        EXPECT_EQ(declared.width, f.width);
        EXPECT_EQ(declared.height, f.height);
        FIBITMAP* b = LoadImageToFiBitmap(p, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(int(FreeImage_GetWidth(b)), f.width);
        EXPECT_EQ(int(FreeImage_GetHeight(b)), f.height);
        FreeImage_Unload(b);
        std::vector<uint16_t> buffer(size_t(f.width) * size_t(f.height) * 3);
        EXPECT_EQ(LoadImageToRGB48(p, f.width, f.height, buffer.data(), false), ZR_LOAD_OK);
    }
    EXPECT_TRUE(decoderLog.empty()) << decoderLog.front();
}

TEST_F(RareFormats, SoundPictPixelMapsLoadWithTheirColoursAndOneBitBitmapsAreRefused)
{
    const struct
    {
        const char* name;
        Bytes bytes;
        bool loads;
    } cases[] = {
        {"indexed.pct", pictIndexed(16, 8), true},
        {"direct.pct", pictDirect(16, 8), true},
        // FreeImage's decoding of a 1-bit bitmap writes past its rows.
        {"bitmap.pct", pict(16, 8, true), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString p = write(c.name, c.bytes);
        EXPECT_EQ(DetectReadableFormat(p), FIF_PICT);
        FIBITMAP* b = LoadImageToFiBitmap(p, nullptr);
        if (!c.loads) {
            EXPECT_EQ(b, nullptr);
            continue;
        }
        ASSERT_NE(b, nullptr);
        FIBITMAP* rgb = FreeImage_ConvertTo24Bits(b);
        FreeImage_Unload(b);
        ASSERT_NE(rgb, nullptr);
        ASSERT_EQ(FreeImage_GetWidth(rgb), 16u);
        ASSERT_EQ(FreeImage_GetHeight(rgb), 8u);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 16; ++x) {
                RGBQUAD seen{};
                // FreeImage's rows run from the bottom up.
                ASSERT_TRUE(FreeImage_GetPixelColor(rgb, unsigned(x), unsigned(7 - y), &seen));
                const PictColour want = pictColour(x, y);
                EXPECT_EQ((std::array<int, 3>{seen.rgbRed, seen.rgbGreen, seen.rgbBlue}),
                          (std::array<int, 3>{want.r, want.g, want.b}))
                    << "at " << x << ", " << y;
            }
        FreeImage_Unload(rgb);
    }
}

TEST_F(RareFormats, PictRowsAreWalkedAsTheDecoderUnpacksThem)
{
    // Offsets in the fixtures: the pixel size of the indexed picture's pixel
    // map, its colour count, the component count of the direct picture's and
    // the flag of its first row's run.
    constexpr size_t indexedPixelSize = 582, indexedColours = 606, directComponents = 588, directFirstRun = 623;
    const auto with = [](Bytes b, size_t at, std::initializer_list<uint8_t> values) {
        for (uint8_t v : values)
            b.at(at++) = v;
        return b;
    };
    const Bytes indexed = pictIndexed(16, 8), direct = pictDirect(16, 8), direct16 = pictDirect16(16, 8);
    const auto damaged = damagedPicts();
    ASSERT_EQ(indexed.at(659), 0x0f) << "the first row's literal run of 16 bytes";
    const struct
    {
        const char* name;
        Bytes bytes;
        bool sound;
    } cases[] = {
        {"indexed", indexed, true},
        {"direct", direct, true},
        {"16-bit direct", direct16, true},
        {"a 16-bit row one pixel long", with(direct16, directFirstRun, {16}), false},
        {"one bit flipped in a run", damaged[0].second, false},
        {"the last row runs past the file", damaged[1].second, false},
        {"a direct row one byte long", with(direct, directFirstRun, {48}), false},
        {"a direct row one byte short", with(direct, directFirstRun, {46}), false},
        {"two components", with(direct, directComponents, {0, 2}), false},
        {"257 colours", with(indexed, indexedColours, {1, 0}), false},
        {"4-bit pixels", with(indexed, indexedPixelSize, {0, 4}), false},
        {"1-bit bitmap", pict(16, 8, true), false},
        {"cut in the rows", DamagedImages::cut(indexed, 700), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PictRowsUnpackAsDeclared(c.bytes.data(), c.bytes.size()), c.sound) << c.name;
        if (!c.sound)
            continue;
        FIBITMAP* b = LoadImageToFiBitmap(write("sound.pct", c.bytes), nullptr);
        ASSERT_NE(b, nullptr) << c.name;
        EXPECT_EQ(FreeImage_GetWidth(b), 16u);
        EXPECT_EQ(FreeImage_GetHeight(b), 8u);
        FreeImage_Unload(b);
    }
}

TEST_F(RareFormats, DamagedPictRowsAreRefusedWithTheDamagedFileMessage)
{
    for (const auto& [name, bytes] : damagedPicts()) {
        SCOPED_TRACE(name);
        const QString p = write(name, bytes);
        EXPECT_EQ(DetectReadableFormat(p), FIF_PICT);
        // The header alone is sound: the rows give the damage away.
        DeclaredPicture declared;
        ASSERT_TRUE(ReadDeclaredPicture(FIF_PICT, p, 0, &declared));
        EXPECT_EQ(declared.width, 16);
        QString reason;
        EXPECT_FALSE(DeclaredPictureFits(FIF_PICT, p, 0, &reason));
        EXPECT_EQ(reason, "the packed rows do not unpack to the rows the header declares");
        // The load, in a child: before the check FreeImage wrote past its rows here.
        const ChildRun::Result r = ChildRun::run(
            [&] {
                std::vector<uint16_t> buffer(16 * 8 * 3);
                return int64_t(LoadImageToRGB48(p, 16, 8, buffer.data(), false));
            },
            20000);
        ASSERT_TRUE(r.finished) << "the load crashed or hung";
        EXPECT_EQ(r.value, ZR_LOAD_NOBITMAP);
        // And in this process, where the loader's log line is seen.
        decoderLog.clear();
        EXPECT_EQ(LoadImageToFiBitmap(p, nullptr), nullptr);
        ASSERT_EQ(decoderLog.size(), 1u);
        EXPECT_EQ(decoderLog.front(), name + ": " + reason.toStdString());
    }
}

TEST_F(RareFormats, EveryCutOfASoundFileIsRefusedOrLoadsWithoutAHang)
{
    // Each reader walks its header as the decoder would; a file cut anywhere
    // must neither be read past its end nor send the decoder into a loop.
    for (const RareFormat& f : rareFormats()) {
        SCOPED_TRACE(f.name);
        const size_t step = std::max<size_t>(1, f.sound.size() / 40);
        const ChildRun::Result r = ChildRun::run(
            [&] {
                int loaded = 0;
                for (size_t keep = 0; keep < f.sound.size(); keep += step) {
                    const QString p = write("cut-" + f.name, DamagedImages::cut(f.sound, keep));
                    std::vector<uint16_t> buffer(8 * 8 * 3);
                    loaded += LoadImageToRGB48(p, 8, 8, buffer.data(), false) == ZR_LOAD_OK;
                }
                return int64_t(loaded);
            },
            60000, uint64_t(2) << 30);
        EXPECT_TRUE(r.finished) << "a cut file hung the load";
    }
}

TEST_F(RareFormats, RawRastersShorterThanDeclaredAreRefused)
{
    // Formats that store their pixels as they are cannot declare more than
    // the file holds; a cut of one byte is enough.
    struct Case
    {
        const char* name;
        Bytes whole;
        OwnHeaderReader reader;
    };
    const Case cases[] = {
        {"wbmp", wbmpSound(), ReadWbmpDeclared},
        {"dds", ddsSound(), ReadDdsDeclared},
        {"sgi", sgiSound(), ReadSgiDeclared},
        {"koala", koala(), ReadKoalaDeclared},
        {"xbm", xbmSound(), ReadXbmDeclared},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeclaredPicture d;
        EXPECT_TRUE(c.reader(c.whole.data(), c.whole.size(), &d));
        // XBM ends in text after its last value; the last value itself is cut here.
        const size_t keep = std::string(c.name) == "xbm" ? c.whole.size() - 6 : c.whole.size() - 1;
        const Bytes shorter = DamagedImages::cut(c.whole, keep);
        EXPECT_FALSE(c.reader(shorter.data(), shorter.size(), &d));
    }
}

TEST_F(RareFormats, HeadersOnWhichTheDecoderWouldLoopOrOverrunAreRefused)
{
    DeclaredPicture d;
    // WBMP: extension headers whose "more follows" bit never clears.
    const Bytes endlessExtensions = {0x00, 0x80, 0x80, 0x80, 0x80};
    EXPECT_FALSE(ReadWbmpDeclared(endlessExtensions.data(), endlessExtensions.size(), &d));

    // PBM: runs that fill a row of 4 bytes, and a run of 8 into it.
    Bytes pbm = iff(4, 1, 8, 0);
    std::memcpy(pbm.data() + 8, "PBM ", 4);
    pbm[30] = 1; // the BMHD's compression
    const auto withBody = [](Bytes b, const Bytes& runs) {
        b[b.size() - 1] = uint8_t(runs.size()); // the BODY's length, the file's last field
        b.insert(b.end(), runs.begin(), runs.end());
        return b;
    };
    const Bytes fits = withBody(pbm, {0xfd, 0x11});
    EXPECT_TRUE(ReadIffDeclared(fits.data(), fits.size(), &d));
    const Bytes past = withBody(pbm, {0xf9, 0x11});
    EXPECT_FALSE(ReadIffDeclared(past.data(), past.size(), &d));

    // IFF: a second BMHD would have the decoder allocate twice.
    Bytes twice = iffSound();
    const Bytes bmhd(twice.begin() + 12, twice.begin() + 40);
    twice.insert(twice.begin() + 40, bmhd.begin(), bmhd.end());
    twice[7] = uint8_t(twice[7] + bmhd.size());
    EXPECT_TRUE(ReadIffDeclared(iffSound().data(), iffSound().size(), &d));
    EXPECT_FALSE(ReadIffDeclared(twice.data(), twice.size(), &d));

    // J2K: more tiles than the standard can number.
    Bytes tiles = withJ2kSize(j2kSound(), 1000, 1000);
    ASSERT_TRUE(ReadJ2kDeclared(tiles.data(), tiles.size(), &d));
    for (size_t i = 0; i + 40 < tiles.size(); ++i)
        if (tiles[i] == 0xff && tiles[i + 1] == 0x4f) {
            // Tiles of 1 x 1: a million of them (the sizes' high bytes are 0 below 16 M).
            tiles[i + 26] = tiles[i + 30] = 0;
            tiles[i + 27] = tiles[i + 31] = 1;
            break;
        }
    EXPECT_FALSE(ReadJ2kDeclared(tiles.data(), tiles.size(), &d));
}

} // namespace rare_formats_test
