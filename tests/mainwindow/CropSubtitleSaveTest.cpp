// The writer's crop and subtitle step, checked on the written files: the cut,
// the white text over 30 % of the image, its shadow, the darkened box and the
// halved mask picture of very wide cuts.
#include "MainRoadFixture.h"

#include "mainwindow/SImageFileOptions.h"
#include "tools/crop/SCropData.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// One written file read back as width, height and interleaved 16-bit red, green and blue samples,
// so tests can compare it sample by sample with the buffer they passed in.
struct SWrittenImage
{
    int width = 0, height = 0;
    std::vector<uint16_t> pixels; // RGB48, top row first
    // Indexes the red sample at (y * width + x) * 3; for width 64, pixel (2, 1) is sample (64 + 2)
    // * 3 = 198.
    uint16_t Red(int x, int y) const { return pixels[(size_t(y) * size_t(width) + size_t(x)) * 3]; }
};

// Loads the file as a TIFF through FreeImage and turns it top row first; if the load fails it
// returns a zero-size image, so the tests' size checks fail.
SWrittenImage ReadTiff16(const QString& path)
{
    SWrittenImage image;
    FIBITMAP* bitmap = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0);
    if (!bitmap)
        return image;
    image.width = int(FreeImage_GetWidth(bitmap));
    image.height = int(FreeImage_GetHeight(bitmap));
    image.pixels.resize(size_t(image.width) * size_t(image.height) * 3);
    for (int y = 0; y < image.height; ++y) {
        const auto* line = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(bitmap, image.height - 1 - y));
        for (int x = 0; x < image.width; ++x) {
            uint16_t* p = &image.pixels[(size_t(y) * size_t(image.width) + size_t(x)) * 3];
            p[0] = line[x].red;
            p[1] = line[x].green;
            p[2] = line[x].blue;
        }
    }
    FreeImage_Unload(bitmap);
    return image;
}

// One value in every channel of every pixel, so any pixel the writer paints differs from its
// neighbours.
std::vector<uint16_t> Uniform(int width, int height, uint16_t value)
{
    return std::vector<uint16_t>(size_t(width) * size_t(height) * 3, value);
}

// The box's darkening as the tests expect it: four passes of v * 240 / 256, each truncated; 40000
// gives 37500, 35156, 32958, then 30898, about 0.77 of the start.
uint16_t Darken4(uint16_t v)
{
    for (int pass = 0; pass < 4; ++pass)
        v = uint16_t((uint32_t(v) * 240u) >> 8);
    return v;
}
} // namespace

class CropSubtitleSave : public MainRoadFixture
{
protected:
    // Writes through the window's own writeImageFile with the given crop and default file options
    // into the work folder, keeps the console output if asked, and returns the file as read back.
    SWrittenImage Write(const QString& name, const std::vector<uint16_t>& pixels, int width, int height,
                        const SCropData& crop, std::string* log = nullptr)
    {
        CoutCapture out;
        const QString path = m_work + "/" + name;
        EXPECT_TRUE(m_window->writeImageFile(path, pixels.data(), 100, false, nullptr, width, height, &crop,
                                             SImageFileOptions()));
        if (log)
            *log = out.Text();
        return ReadTiff16(path);
    }
};

TEST_F(CropSubtitleSave, AWholeRectangleWithoutTextWritesTheImageUnchanged)
{
    // Each sample is i * 977 modulo 65536, so neighbouring samples differ and a cut shifted by one
    // pixel or row cannot match.
    std::vector<uint16_t> ramp(size_t(64) * 48 * 3);
    for (size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = uint16_t((i * 977) % 65536);
    std::string log;
    // A default SCropData is expected to keep the whole 64 x 48 image with no text.
    const SWrittenImage whole = Write("ganz.tiff", ramp, 64, 48, SCropData(), &log);
    EXPECT_EQ(whole.width, 64);
    EXPECT_EQ(whole.pixels, ramp);
    EXPECT_NE(log.find("Crop Dimension: 64,48 to 64,48"), std::string::npos);

    // A part: exactly its pixels.
    SCropData part;
    // The fractions 0.25 to 0.75 of 64 x 48 select columns 16 to 47 and rows 12 to 35, a 32 x 24
    // cut.
    part.rectCrop.Set(0.25f, 0.25f, 0.75f, 0.75f);
    const SWrittenImage cut = Write("teil.tiff", ramp, 64, 48, part, &log);
    ASSERT_EQ(cut.width, 32);
    ASSERT_EQ(cut.height, 24);
    bool same = true;
    // Cut row y must equal source row 12 + y from column 16 on; 96 is 32 pixels times 3 samples
    // per cut row.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 32 * 3; ++x)
            same = same && cut.pixels[size_t(y) * 96 + size_t(x)] == ramp[(size_t(12 + y) * 64 + 16) * 3 + size_t(x)];
    EXPECT_TRUE(same);
    EXPECT_NE(log.find("Crop Dimension: 64,48 to 32,24"), std::string::npos);

    // The float formats take the cut 16-bit pixels as well.
    {
        CoutCapture quiet;
        ASSERT_TRUE(m_window->writeImageFile(m_work + "/teil.pfm", ramp.data(), 100, true, nullptr, 64, 48, &part,
                                             SImageFileOptions()));
    }
    FIBITMAP* floats = FreeImage_Load(FIF_PFM, QFile::encodeName(m_work + "/teil.pfm").constData(), 0);
    ASSERT_NE(floats, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(floats), 32u);
    EXPECT_EQ(FreeImage_GetHeight(floats), 24u);
    const auto* top = reinterpret_cast<const FIRGBF*>(FreeImage_GetScanLine(floats, 23));
    // Linear light: the 16-bit value to the power 2.2.
    EXPECT_NEAR(top[0].red, std::pow(float(ramp[(size_t(12) * 64 + 16) * 3]) / 65535.0f, 2.2f), 1e-4f);
    FreeImage_Unload(floats);
}

TEST_F(CropSubtitleSave, TheSubtitleIsWhiteOverThirtyPercentWithAShadowAndOnRequestABox)
{
    const int W = 600, H = 450;
    const uint16_t grey = 40000;
    // Text keeps 76/256 (about 30 %) of the background and adds 180/256 of white: (40000 * 76 +
    // 65535 * 180) >> 8 = 57954.
    const uint16_t textOverGrey = uint16_t((uint32_t(grey) * 76u + 65535u * 180u) >> 8);
    SCropData crop;
    crop.strText = "Hallo Welt";
    crop.iTextSize = 2;
    const std::vector<uint16_t> image = Uniform(W, H, grey);
    const SWrittenImage plain = Write("ohne.tiff", image, W, H, crop);
    ASSERT_EQ(plain.width, W);

    // The text's rectangle, found by its value.
    int minX = W, maxX = -1, minY = H, maxY = -1;
    // The text's bounding box is taken from the pixels with exactly this value; shadow, box and
    // background pixels have other values.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (plain.Red(x, y) == textOverGrey) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    ASSERT_LE(minX, maxX) << "no text was written";
    // The text must lie in the lower half: its top row below row 225.
    EXPECT_GT(minY, H / 2); // at the bottom
    // The shadow: the text's left neighbour is darker; pixels six away from
    // any text and the far corner keep their value.
    int row = minY;
    // Moves down to the first row where the leftmost text column really holds text, so its left
    // neighbour is beside a letter.
    while (row <= maxY && plain.Red(minX, row) != textOverGrey)
        ++row;
    EXPECT_LT(plain.Red(minX - 1, row), grey);
    // Six columns to the left the shadow must no longer reach.
    EXPECT_EQ(plain.Red(minX - 6, row), grey);
    EXPECT_EQ(plain.Red(0, 0), grey);

    // The box darkens its centre four times by 240/256 before the text goes on.
    crop.bTextBackground = true;
    const SWrittenImage boxed = Write("mit.tiff", image, W, H, crop);
    const int cy = (minY + maxY) / 2;
    // Walks right from the centre of the text box past text pixels, so the compared pixel shows
    // the box and not the letters.
    int cx = (minX + maxX) / 2;
    while (cx <= maxX && plain.Red(cx, cy) == textOverGrey)
        ++cx;
    // Stops the test if the centre row holds text all the way to the box's right edge.
    ASSERT_LE(cx, maxX);
    // The boxed file must differ from the plain one by exactly the four truncated passes of
    // Darken4.
    EXPECT_EQ(boxed.Red(cx, cy), Darken4(plain.Red(cx, cy)));
    EXPECT_NEAR(float(boxed.Red(cx, cy)) / float(plain.Red(cx, cy)), 0.77f, 0.01f);
    // The far corner lies outside the box and keeps the grey.
    EXPECT_EQ(boxed.Red(0, 0), grey);
}

TEST_F(CropSubtitleSave, ASubtitleWithoutVisibleTextLeavesTheImageAsItWas)
{
    // Blanks paint no pixel: no text rectangle, so neither shadow nor box.
    SCropData crop;
    // Three blanks: text is set, but no pixel is painted.
    crop.strText = "   ";
    crop.bTextBackground = true;
    const std::vector<uint16_t> image = Uniform(200, 150, 30000);
    std::string log;
    const SWrittenImage written = Write("leer.tiff", image, 200, 150, crop, &log);
    EXPECT_EQ(written.pixels, image);
    // The box step must not even start, as its log line shows.
    EXPECT_EQ(log.find("Paint Text Background"), std::string::npos);
}

TEST_F(CropSubtitleSave, TextOverBlackBecomesTheWhiteShare)
{
    SCropData crop;
    crop.strText = "Nacht";
    // Over black only the white share remains, and the shadow can only be darker.
    const SWrittenImage written = Write("schwarz.tiff", Uniform(400, 300, 0), 400, 300, crop);
    ASSERT_EQ(written.width, 400);
    const uint16_t brightest = *std::max_element(written.pixels.begin(), written.pixels.end());
    // (0 * 76 + 65535 * 180) >> 8 = 46079.
    EXPECT_EQ(brightest, 46079);
}

TEST_F(CropSubtitleSave, AVeryWideCutPaintsItsSubtitleOnAHalvedPicture)
{
    SCropData crop;
    crop.strText = "Breit";
    std::string log;
    // A 40000 x 8 image with the default whole-image crop and a subtitle.
    const SWrittenImage written = Write("breit.tiff", Uniform(40000, 8, 1000), 40000, 8, crop, &log);
    EXPECT_EQ(written.width, 40000);
    EXPECT_EQ(written.height, 8);
    // The text is expected to be painted on a picture of half size in each direction, 20000 x 4,
    // while the written file keeps 40000 x 8.
    EXPECT_NE(log.find("QImage scaling Faktor: 2 - 20000,4"), std::string::npos) << log;
    EXPECT_NE(log.find("CropData.strText=Breit"), std::string::npos);
}
