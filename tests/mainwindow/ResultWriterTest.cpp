// The result image writer: every format of its table round-trips through
// FreeImage with the right type, depth, size and values; the options' flags
// reach the files; a failed save leaves no file behind and never harms a
// previous one; the JPEG writer of the alignment threads.
#include "MainRoadFixture.h"

#include "mainwindow/SImageFileOptions.h"
#include "toolkit/HDRProgressThread.h"

#include "tests/common/FileSizeLimit.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

namespace {
// A ramp of 16-bit values, distinct per row, column and channel.
std::vector<uint16_t> Ramp(int width, int height)
{
    // Interleaved RGB, three values per pixel. For example, the red of pixel (x 1, y 0) is 700 +
    // 0x12FF = 5563, and the modulo wraps larger sums into 16 bits.
    std::vector<uint16_t> pixels(size_t(width) * size_t(height) * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                pixels[(size_t(y) * size_t(width) + size_t(x)) * 3 + size_t(c)] =
                    uint16_t((y * 1500 + x * 700 + c * 9000 + 0x12FF) % 65536);
    return pixels;
}

FIBITMAP* LoadBack(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileType(name.constData(), 0);
    // The format is taken from the file's content, not its name; an unrecognised file gives null,
    // and the caller unloads any bitmap returned.
    return format == FIF_UNKNOWN ? nullptr : FreeImage_Load(format, name.constData(), 0);
}

// The files of the folder, hidden ones included (a temporary sibling would show).
QStringList FolderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

float Gamma(uint16_t v)
{
    // For example, 65535 gives 1.0 and 32768 gives about 0.218.
    return std::pow(float(v) / 65535.0f, 2.2f);
}
} // namespace

// Fixture whose Write sends the pixels to writeImageFile under m_work, passing an empty vector as
// a null pointer; Bytes reads a file back from the same folder.
class ResultWriter : public MainRoadFixture
{
protected:
    bool Write(const QString& name, const std::vector<uint16_t>& pixels, int width, int height, int quality = 100,
               const SImageFileOptions& options = SImageFileOptions())
    {
        CoutCapture quiet;
        return m_window->writeImageFile(m_work + "/" + name, pixels.empty() ? nullptr : pixels.data(), quality,
                                        false, nullptr, width, height, nullptr, options);
    }
    QByteArray Bytes(const QString& name) { return Read(m_work + "/" + name); }
};

TEST_F(ResultWriter, EveryFormatRoundTripsWithItsTypeDepthSizeAndThumbnail)
{
    const int w = 40, h = 36;
    const std::vector<uint16_t> ramp = Ramp(w, h);
    const struct
    {
        const char* name;
        const char* file; // what is on disk
        FREE_IMAGE_TYPE type;
        unsigned bpp;
        bool thumbnail;
    } cases[] = {
        {"a.tif", "a.tif", FIT_BITMAP, 24, true},     {"a.jpg", "a.jpg", FIT_BITMAP, 24, true},
        {"a.tiff", "a.tiff", FIT_RGB16, 48, true},    {"a.png", "a.png", FIT_RGB16, 48, false},
        {"a.ppm", "a.ppm", FIT_RGB16, 48, false},     {"a.jp2", "a.jp2", FIT_RGB16, 48, false},
        {"a.hdr", "a.hdr", FIT_RGBF, 96, false},      {"a.exr", "a.exr", FIT_RGBF, 96, false},
        {"b.tif32", "b.tif", FIT_RGBF, 96, false},    {"a.pfm", "a.pfm", FIT_RGBF, 96, false},
        {"undo.pn8", "undo.png", FIT_BITMAP, 24, false},
    };
    // The name passed can differ from the file on disk: ".tif32" becomes ".tif" and ".pn8" becomes
    // ".png", which is why the table keeps both. ".tif" and ".jpg" give 8 bits per channel,
    // ".tiff", ".png", ".ppm" and ".jp2" give 16, and the rest give 32-bit floats.
    for (const auto& c : cases) {
        ASSERT_TRUE(Write(c.name, ramp, w, h)) << c.name;
        FIBITMAP* back = LoadBack(m_work + "/" + c.file);
        ASSERT_NE(back, nullptr) << c.file;
        EXPECT_EQ(FreeImage_GetImageType(back), c.type) << c.file;
        EXPECT_EQ(FreeImage_GetBPP(back), c.bpp) << c.file;
        EXPECT_EQ(FreeImage_GetWidth(back), unsigned(w)) << c.file;
        EXPECT_EQ(FreeImage_GetHeight(back), unsigned(h)) << c.file;
        FIBITMAP* thumbnail = FreeImage_GetThumbnail(back);
        // Where allowed, a thumbnail is optional but must be at most 100 pixels on its longer
        // side; where the table says none, none may be read.
        if (c.thumbnail && thumbnail) {
            EXPECT_LE(std::max(FreeImage_GetWidth(thumbnail), FreeImage_GetHeight(thumbnail)), 100u) << c.file;
        }
        if (!c.thumbnail) {
            EXPECT_EQ(thumbnail, nullptr) << c.file;
        }
        FreeImage_Unload(back);
    }
    EXPECT_FALSE(QFile::exists(m_work + "/undo.pn8"));
    EXPECT_FALSE(QFile::exists(m_work + "/b.tif32"));
}

TEST_F(ResultWriter, ValuesRoundTripAndTheFirstScanLineHoldsTheBottomRow)
{
    const int w = 40, h = 36;
    const std::vector<uint16_t> ramp = Ramp(w, h);
    // Reads the ramp as written, with row 0 at the top.
    auto source = [&](int x, int y, int c) { return ramp[(size_t(y) * size_t(w) + size_t(x)) * 3 + size_t(c)]; };
    // JPEG 2000 with the encoder's default flags is lossy (16:1): near, not equal.
    for (const char* name : {"v.tiff", "v.png", "v.ppm", "v.jp2"}) {
        const bool lossy = QString(name).endsWith(".jp2");
        ASSERT_TRUE(Write(name, ramp, w, h));
        FIBITMAP* back = LoadBack(m_work + "/" + name);
        ASSERT_NE(back, nullptr) << name;
        int differing = 0;
        double error = 0.0;
        for (int j = 0; j < h; ++j) {
            const auto* line = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(back, j));
            for (int x = 0; x < w; ++x) {
                const int y = h - 1 - j;
                differing += line[x].red != source(x, y, 0) || line[x].green != source(x, y, 1) ||
                             line[x].blue != source(x, y, 2);
                error += std::abs(int(line[x].green) - int(source(x, y, 1)));
            }
        }
        // For JPEG 2000 only the mean absolute green error is checked, and it must stay below 2000
        // of 65535; the other formats must match exactly.
        if (lossy)
            EXPECT_LT(error / double(w * h), 2000.0) << name;
        else
            EXPECT_EQ(differing, 0) << name;
        FreeImage_Unload(back);
    }
    // 8 bits keep the high byte: 0x12FF becomes 0x12.
    std::vector<uint16_t> one(size_t(32) * 32 * 3, 0x12FF);
    ASSERT_TRUE(Write("e.tif", one, 32, 32));
    FIBITMAP* eight = LoadBack(m_work + "/e.tif");
    ASSERT_NE(eight, nullptr);
    // The offsets FI_RGBA_RED and FI_RGBA_BLUE pick a channel within the first pixel of the bottom
    // and top rows.
    EXPECT_EQ(FreeImage_GetScanLine(eight, 0)[FI_RGBA_RED], 0x12);
    EXPECT_EQ(FreeImage_GetScanLine(eight, 31)[FI_RGBA_BLUE], 0x12);
    FreeImage_Unload(eight);

    // Floats: 65535 becomes 1.0, 32768 becomes (32768 / 65535)^2.2.
    std::vector<uint16_t> two(size_t(32) * 32 * 3, 65535);
    for (size_t i = 0; i < 32 * 3; ++i)
        two[i] = 32768; // the top row
    const struct
    {
        const char* name;
        const char* file;
        float tolerance;
    } floats[] = {{"f.pfm", "f.pfm", 1e-6f}, {"f.tif32", "f.tif", 1e-6f}, {"f.exr", "f.exr", 1e-3f},
                  {"f.hdr", "f.hdr", 1e-2f}};
    for (const auto& f : floats) {
        ASSERT_TRUE(Write(f.name, two, 32, 32)) << f.name;
        FIBITMAP* back = LoadBack(m_work + "/" + f.file);
        ASSERT_NE(back, nullptr) << f.file;
        const auto* bottom = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(back, 0));
        const auto* top = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(back, 31));
        EXPECT_NEAR(bottom[3].red, 1.0f, f.tolerance) << f.file;
        // Each format has its own tolerance, doubled for the value that is not 1.0.
        EXPECT_NEAR(top[3].green, Gamma(32768), f.tolerance * 2.0f) << f.file;
        FreeImage_Unload(back);
    }
}

TEST_F(ResultWriter, ARefusedWriteReportsTheFileErrorAndLeavesNothingBehind)
{
    const std::vector<uint16_t> small = Ramp(16, 16);
    ProgressRecorder progress;
    {
        // The write runs inside a progress thread with a registered step, so the recorder below
        // receives its messages.
        HDRProgressThread running(1, 0);
        ProgressRegisterStep(4, 0);
        EXPECT_FALSE(Write("klein.jp2", small, 16, 16));
    }
    bool red = false;
    const QString expected = "Dateifehler: " + m_work + "/klein.jp2 konnte nicht erstellt werden";
    // The refusal must appear as a message with exactly this text and type 2, and the folder must
    // stay empty, temporary files included.
    for (const auto& [message, overall] : progress.Messages())
        red = red || (message.strText == expected && message.iType == 2);
    EXPECT_TRUE(red);
    EXPECT_TRUE(FolderEntries(m_work).isEmpty()) << FolderEntries(m_work).join(", ").toStdString();

    // A previous file of the name stays byte for byte.
    MainRoadFixture::Write(m_work + "/alt.jp2", QByteArray("previous result"));
    // A failed write over an existing file must keep that file's bytes and leave no other entry.
    EXPECT_FALSE(Write("alt.jp2", small, 16, 16));
    EXPECT_EQ(Bytes("alt.jp2"), QByteArray("previous result"));
    EXPECT_EQ(FolderEntries(m_work), QStringList{"alt.jp2"});

    // A folder that does not exist.
    EXPECT_FALSE(Write("fehlt/x.tif", small, 16, 16));
    // A write into a folder that does not exist fails and does not create the folder.
    EXPECT_FALSE(QDir(m_work + "/fehlt").exists());
}

// The thumbnail a TIFF carries is the saved image made small, read back from
// the file as its own page.
TEST_F(ResultWriter, ATiffThumbnailHoldsTheImageMadeSmall)
{
    const int w = 320, h = 240;
    const std::vector<uint16_t> ramp = Ramp(w, h);
    for (const char* name : {"t.tif", "t.tiff"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Write(name, ramp, w, h));
        FIBITMAP* back = LoadBack(m_work + "/" + name);
        ASSERT_NE(back, nullptr);
        FIBITMAP* read = FreeImage_GetThumbnail(back);
        ASSERT_NE(read, nullptr);
        FIBITMAP* expected = FreeImage_MakeThumbnail(back, 100, TRUE);
        ASSERT_NE(expected, nullptr);
        // A 320 x 240 image made small to fit 100 pixels gives 100 x 75 (240 * 100 / 320). Each
        // row's 100 * bpp / 8 bytes must equal what FreeImage_MakeThumbnail makes from the loaded
        // image.
        ASSERT_EQ(FreeImage_GetWidth(read), 100u);
        ASSERT_EQ(FreeImage_GetHeight(read), 75u);
        ASSERT_EQ(FreeImage_GetBPP(read), FreeImage_GetBPP(expected));
        int differing = 0;
        for (unsigned y = 0; y < 75; ++y)
            differing += std::memcmp(FreeImage_GetScanLine(read, int(y)), FreeImage_GetScanLine(expected, int(y)),
                                     100 * FreeImage_GetBPP(expected) / 8) != 0;
        EXPECT_EQ(differing, 0);
        FreeImage_Unload(expected);
        FreeImage_Unload(back);
    }
}

// A disk that fills up at any point of a save (the first bytes, the middle,
// the last byte) fails it for every format and leaves no file behind; the
// encoders are never led into reading memory that is not theirs.
TEST_F(ResultWriter, ADiskFullAtAnyPointFailsTheSaveAndLeavesNothing)
{
    const int w = 320, h = 240;
    const std::vector<uint16_t> ramp = Ramp(w, h);
    for (const char* name : {"d.tif", "d.tiff", "d.jpg", "d.png", "d.exr", "d.tif32", "d.hdr"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Write(name, ramp, w, h));
        const QStringList written = FolderEntries(m_work);
        // A single entry is expected, since the name on disk may differ from the name passed
        // (d.tif32 becomes d.tif). Its size sets the limits, and the file is removed so each
        // failed try starts from an empty folder.
        ASSERT_EQ(written.size(), 1);
        const qint64 size = QFileInfo(m_work + "/" + written[0]).size();
        ASSERT_GT(size, 16);
        ASSERT_TRUE(QFile::remove(m_work + "/" + written[0]));
        // Limits of 8 bytes, half the size and one byte short, e.g. 8, 10000 and 19999 for a
        // 20000-byte file. The limit is lifted when full leaves its block, before the folder is
        // listed.
        for (const qint64 limit : {qint64(8), size / 2, size - 1}) {
            bool saved = true;
            {
                const FileSizeLimit full{rlim_t(limit)};
                saved = Write(name, ramp, w, h);
            }
            EXPECT_FALSE(saved) << limit;
            EXPECT_TRUE(FolderEntries(m_work).isEmpty()) << limit << ": " << FolderEntries(m_work).join(", ").toStdString();
        }
    }
}

TEST_F(ResultWriter, TheExtensionAloneChoosesAndUnknownOnesWriteNothing)
{
    const std::vector<uint16_t> ramp = Ramp(32, 32);
    // Upper-case extensions choose like lower-case ones: ".TIF" gives 24 bits and ".TIFF" gives
    // 48.
    ASSERT_TRUE(Write("gross.TIF", ramp, 32, 32));
    ASSERT_TRUE(Write("gross16.TIFF", ramp, 32, 32));
    FIBITMAP* eight = LoadBack(m_work + "/gross.TIF");
    FIBITMAP* sixteen = LoadBack(m_work + "/gross16.TIFF");
    ASSERT_NE(eight, nullptr);
    ASSERT_NE(sixteen, nullptr);
    EXPECT_EQ(FreeImage_GetBPP(eight), 24u);
    EXPECT_EQ(FreeImage_GetBPP(sixteen), 48u);
    FreeImage_Unload(eight);
    FreeImage_Unload(sixteen);

    ProgressRecorder progress;
    {
        HDRProgressThread running(1, 0);
        ProgressRegisterStep(4, 0);
        ASSERT_TRUE(Write("undo.pn8", ramp, 32, 32));
        // Unknown extensions, a name without extension, and an empty image all fail. The unknown
        // names add no progress message, and none of the four leaves a file.
        const size_t before = progress.Messages().size();
        for (const char* name : {"x.jpeg", "x.bmp", "ohne"})
            EXPECT_FALSE(Write(name, ramp, 32, 32)) << name;
        EXPECT_EQ(progress.Messages().size(), before);
        EXPECT_FALSE(Write("leer.tif", {}, 0, 0));
    }
    bool named = false;
    for (const auto& [message, overall] : progress.Messages())
        named = named || message.strText == m_work + "/undo.pn8 wird als 8-Bit .png gespeichert.";
    EXPECT_TRUE(named);
    for (const char* name : {"x.jpeg", "x.bmp", "ohne", "leer.tif"})
        EXPECT_FALSE(QFile::exists(m_work + "/" + name)) << name;
}

TEST_F(ResultWriter, TheOptionsFlagsReachTheFiles)
{
    // A flat image: compressed, it shrinks to a fraction.
    const std::vector<uint16_t> flat(size_t(256) * 256 * 3, 20000);
    SImageFileOptions none;
    // Compression 0 is compared with 3: each LZW file must be under a quarter of its uncompressed
    // twin, and the float pair is read back under its ".tif" name.
    none.tiffCompression = 0;
    SImageFileOptions lzw;
    lzw.tiffCompression = 3;
    for (const char* name : {"n8.tif", "n16.tiff", "n32.tif32"})
        ASSERT_TRUE(Write(name, flat, 256, 256, 100, none));
    for (const char* name : {"l8.tif", "l16.tiff", "l32.tif32"})
        ASSERT_TRUE(Write(name, flat, 256, 256, 100, lzw));
    const struct
    {
        const char* plain;
        const char* packed;
    } pairs[] = {{"n8.tif", "l8.tif"}, {"n16.tiff", "l16.tiff"}, {"n32.tif", "l32.tif"}};
    for (const auto& pair : pairs)
        EXPECT_LT(Bytes(pair.packed).size() * 4, Bytes(pair.plain).size()) << pair.packed;

    // The float TIFF of writeHdrImageFile is LZW whatever the options say.
    FIBITMAP* floats = FreeImage_AllocateT(FIT_RGBF, 256, 256);
    ASSERT_NE(floats, nullptr);
    {
        CoutCapture quiet;
        ASSERT_TRUE(m_window->writeHdrImageFile(m_work + "/h.tif32", 256, 256, floats));
    }
    FreeImage_Unload(floats);
    // 256 * 256 pixels of three 4-byte floats are 786432 bytes raw; with default options, the LZW
    // file must be under a quarter of that.
    EXPECT_LT(Bytes("h.tif").size() * 4, size_t(256) * 256 * 12);

    // JPEG quality: 98 as given; 0 and 100 take the slider (fraction 0: 10).
    const std::vector<uint16_t> ramp = Ramp(64, 64);
    SImageFileOptions low;
    // Quality 0 and 100 both fall back to the fraction, which at 0 gives the same bytes as quality
    // 10; quality 98 is used as given and gives a larger file.
    low.jpegQualityFraction = 0.0f;
    ASSERT_TRUE(Write("q10.jpg", ramp, 64, 64, 10, low));
    ASSERT_TRUE(Write("q100.jpg", ramp, 64, 64, 100, low));
    ASSERT_TRUE(Write("q0.jpg", ramp, 64, 64, 0, low));
    ASSERT_TRUE(Write("q98.jpg", ramp, 64, 64, 98, low));
    EXPECT_EQ(Bytes("q100.jpg"), Bytes("q10.jpg"));
    EXPECT_EQ(Bytes("q0.jpg"), Bytes("q10.jpg"));
    EXPECT_GT(Bytes("q98.jpg").size(), Bytes("q10.jpg").size());

    // Browser mode: ".pn8" uncompressed and not interlaced, whatever is chosen.
    SImageFileOptions packedPng;
    packedPng.pngCompression = 3;
    packedPng.pngInterlaced = true;
    SImageFileOptions plainPng;
    plainPng.pngCompression = 0;
    ASSERT_TRUE(Write("plain.pn8", flat, 256, 256, 100, plainPng));
    // Browser mode is switched off right after the write, so later writes run without it. With it
    // on, the packed, interlaced options must give the same bytes as compression 0.
    MP_UI_SetBrowserMode(1);
    ASSERT_TRUE(Write("browser.pn8", flat, 256, 256, 100, packedPng));
    MP_UI_SetBrowserMode(0);
    EXPECT_EQ(Bytes("browser.png"), Bytes("plain.png"));
}

TEST_F(ResultWriter, TheJpegWriterServesFourThreadsAtOnceAndOnlyJpegs)
{
    const std::vector<uint16_t> ramp = Ramp(64, 48);
    std::vector<std::thread> threads;
    // Four threads write at once; their return values are not checked, and each file is loaded
    // back afterwards instead.
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&, i] {
            HDRMainWindow::writeJpgImageFile(m_work + QStringLiteral("/t%1.jpg").arg(i), ramp.data(), 90, 64, 48);
        });
    for (std::thread& t : threads)
        t.join();
    for (int i = 0; i < 4; ++i) {
        FIBITMAP* back = LoadBack(m_work + QStringLiteral("/t%1.jpg").arg(i));
        ASSERT_NE(back, nullptr) << i;
        EXPECT_EQ(FreeImage_GetWidth(back), 64u);
        EXPECT_EQ(FreeImage_GetHeight(back), 48u);
        // The bottom row first: its first pixel is the source's last row.
        const BYTE* line = FreeImage_GetScanLine(back, 0);
        // The red of source row 47, column 0 is (47 * 1500 + 0x12FF) % 65536 = 9827, whose high
        // byte 38 the JPEG must keep within 12.
        EXPECT_NEAR(line[FI_RGBA_RED], ramp[size_t(47) * 64 * 3] >> 8, 12);
        FreeImage_Unload(back);
    }
    // A ".png" name is refused, and no file appears.
    EXPECT_FALSE(HDRMainWindow::writeJpgImageFile(m_work + "/t.png", ramp.data(), 90, 64, 48));
    EXPECT_FALSE(QFile::exists(m_work + "/t.png"));
}
