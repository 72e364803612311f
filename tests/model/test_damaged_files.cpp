// Damaged and hostile files are refused: each is loaded in a child process
// with a time and a memory limit, so a hang or an exhausted memory fails the
// test instead of stopping it.
#include "model/exposure/DecoderMessages.h"
#include "model/exposure/ExrHeaderCheck.h"
#include "model/exposure/ImageFiles.h"
#include "model/exposure/ImageHeaderCheck.h"
#include "tests/common/ChildRun.h"
#include "tests/common/DamagedImages.h"
#include "tests/engine/AddressSpaceLimit.h"
#include "DecoderLogFixture.h"

#include <QElapsedTimer>
#include <QFile>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace damaged_files_test {

namespace {
using namespace DamagedImages;

struct ChildResult
{
    bool finished = false; // false: killed at the time limit
    int loadResult = 1;
    int64_t grownBytes = 0;
    qint64 milliseconds = 0;
};

// Loads the file through LoadImageToRGB48 in a child process limited to 2 GB
// of address space (not under AddressSanitizer, which needs it all) and 20 s.
ChildResult loadInChild(const QString& path)
{
    const ChildRun::Result r = ChildRun::run(
        [&] {
            std::vector<uint16_t> buffer(64 * 48 * 3);
            return int64_t(LoadImageToRGB48(path, 64, 48, buffer.data(), false));
        },
        20000, uint64_t(2) << 30);
    return ChildResult{r.finished, int(r.value), r.grownBytes, r.milliseconds};
}

using DamagedFiles = DecoderLogTest;
} // namespace

TEST_F(DamagedFiles, AreRefusedQuicklyAndWithLittleMemory)
{
    for (const Damaged& d : damagedFiles()) {
        SCOPED_TRACE(d.name + " (" + std::to_string(d.bytes.size()) + " bytes)");
        const ChildResult r = loadInChild(write(d.name, d.bytes));
        EXPECT_TRUE(r.finished) << "no answer within " << r.milliseconds << " ms: hung or killed";
        if (!r.finished)
            continue;
        EXPECT_EQ(r.loadResult, d.decodable ? ZR_LOAD_OK : ZR_LOAD_NOBITMAP);
        EXPECT_LT(r.grownBytes, int64_t(100) << 20);
        std::printf("%-28s result %d in %lld ms, %lld kB more memory\n", d.name.c_str(), r.loadResult, (long long)r.milliseconds,
                    (long long)(r.grownBytes >> 10));
    }
}

TEST_F(DamagedFiles, TheSameBuildersMakeLoadableFilesWhenIntact)
{
    // The fixtures fail for their damage, not for a fault of the builders.
    const struct
    {
        const char* name;
        Bytes bytes;
        int width, height;
    } intact[] = {
        {"intact.exr", exrFile(ExrShape{}), 4, 2},
        {"intact.jpg", jpegPhoto(256, 192), 256, 192},
        {"intact.ppm", ppm16(32, 32), 32, 32},
    };
    for (const auto& f : intact) {
        SCOPED_TRACE(f.name);
        const QString p = write(f.name, f.bytes);
        FIBITMAP* b = LoadImageToFiBitmap(p, nullptr);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(int(FreeImage_GetWidth(b)), f.width);
        EXPECT_EQ(int(FreeImage_GetHeight(b)), f.height);
        FreeImage_Unload(b);
    }
    EXPECT_TRUE(decoderLog.empty()) << decoderLog.front();
}

TEST_F(DamagedFiles, ExrHeaderChecksTheAttributesTheReaderTrusts)
{
    const auto check = [&](const char* name, const ExrShape& s) { return ExrHeaderIsComplete(write(name, exrFile(s))); };
    EXPECT_TRUE(check("ok.exr", ExrShape{}));
    ExrShape longList;
    longList.channelListSize = 56; // one byte more than the records
    EXPECT_FALSE(check("long.exr", longList));
    ExrShape wide;
    wide.xMin = 4;
    wide.xMax = 3;
    EXPECT_FALSE(check("wide.exr", wide));
    ExrShape missing;
    missing.linesWritten = 1; // the offset table of two lines does not fit
    missing.yMax = 2;
    EXPECT_FALSE(check("missing.exr", missing));
    // Every cut within the header and the offset table is refused (a cut in
    // the pixels is the reader's to find; the table of damaged files has one).
    const Bytes whole = exrFile(ExrShape{});
    for (size_t keep = 0; keep + 2 * (8 + 4 * 3 * 2) < whole.size(); keep += 7)
        EXPECT_FALSE(ExrHeaderIsComplete(write("cut.exr", cut(whole, keep)))) << keep;
}

TEST_F(DamagedFiles, DeclaredSizeAgainstFileSizeAndMemory)
{
    struct Case
    {
        DeclaredPicture picture;
        int64_t fileBytes;
        uint64_t available;
        bool plausible;
    };
    const uint64_t gb = uint64_t(1) << 30;
    const Case cases[] = {
        {{6000, 4000, 48}, 10 << 20, 8 * gb, true},       // a 24 MP 16-bit TIFF
        {{6000, 4000, 24}, 20000, 8 * gb, true},          // a flat 24 MP picture compresses far
        {{67108876, 8, 8}, 238, 64 * gb, false},          // 537 MP in 238 bytes
        {{40000, 40000, 24}, 600, 64 * gb, false},        // 1.6 GP in 600 bytes
        {{40000, 40000, 24}, 1 << 30, 4 * gb, false},     // plausible size, no memory for it
        {{0, 10, 24}, 1000, 8 * gb, false},               // empty
        {{10, 10, 24}, 0, 8 * gb, false},                 // empty file
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeclaredPictureIsPlausible(c.picture, c.fileBytes, c.available), c.plausible)
            << c.picture.width << " x " << c.picture.height << " in " << c.fileBytes;
}

TEST_F(DamagedFiles, PnmShorterThanItsRasterIsRefused)
{
    const Bytes whole = ppm16(8, 4);
    EXPECT_TRUE(PnmRasterIsComplete(write("whole.ppm", whole)));
    EXPECT_FALSE(PnmRasterIsComplete(write("short.ppm", cut(whole, whole.size() - 1))));
    const char* text = "P2\n# grey\n3 2\n255\n1 2 3\n4 5 6\n";
    EXPECT_TRUE(PnmRasterIsComplete(write("text.pgm", Bytes(text, text + std::strlen(text)))));
    const char* shortText = "P2 3 2 255 1 2 3\n";
    EXPECT_FALSE(PnmRasterIsComplete(write("shorttext.pgm", Bytes(shortText, shortText + std::strlen(shortText)))));
}

TEST_F(DamagedFiles, DamageMessagesFailTheLoadAndHarmlessOnesDoNot)
{
    const struct
    {
        const char* message;
        bool damage;
    } cases[] = {
        {"Premature end of JPEG file", true},
        {"Corrupt JPEG data: premature end of data segment", true},
        {"Read error: invalid or corrupted PNG file", true},
        {"Error while opening TIFF: data is invalid", true},
        {"TIFFFieldWithTag: Internal error, unknown tag 0x829a.", false},
        {"Corrupt JPEG data: 2 extraneous bytes before marker 0xd9", false},
        {"iCCP: known incorrect sRGB profile", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecoderMessageIsDamage(c.message), c.damage) << c.message;
}

TEST_F(DamagedFiles, TiffLoadLogsAtMostOneLineOfWarnings)
{
    FIBITMAP* b = makeRGB16(64, 48, [](int x, int y, int k) { return uint16_t(x * 900 + y * 300 + k); });
    ASSERT_TRUE(saveBitmap(b, FIF_TIFF, path("photo.tif")));
    FreeImage_Unload(b);
    decoderLog.clear();
    ::testing::internal::CaptureStderr();
    FIBITMAP* loaded = LoadImageToFiBitmap(path("photo.tif"), nullptr);
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_NE(loaded, nullptr);
    FreeImage_Unload(loaded);
    EXPECT_LE(decoderLog.size(), 1u);
    EXPECT_EQ(err.find("unknown tag"), std::string::npos) << err;
}

TEST_F(DamagedFiles, APlausibleLargeFlatPictureStillLoads)
{
    // 4000 x 3000 of one colour: deflate packs it about a thousandfold.
    FIBITMAP* b = makeRGB8(4000, 3000, [](int, int) { return 0x406080u; });
    ASSERT_TRUE(saveBitmap(b, FIF_PNG, path("flat.png")));
    FreeImage_Unload(b);
    std::vector<uint16_t> buffer(400 * 300 * 3);
    EXPECT_EQ(LoadImageToRGB48(path("flat.png"), 400, 300, buffer.data(), false), ZR_LOAD_OK);
    EXPECT_EQ(buffer[0], 0x40 << 8);
}

} // namespace damaged_files_test
