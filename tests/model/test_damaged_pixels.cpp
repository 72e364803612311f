// Pictures whose data is cut or damaged but which a decoder still returns
// open with the damage told, "Bilddaten beschädigt" on the loading step: by
// the series' loader, by the single-file load with progress, and the rows
// of a cut PNG, which FreeImage gives up on, are kept.
#include "model/exposure/ImageFiles.h"
#include "model/exposure/PngRecovery.h"
#include "model/series/CImageLoader.h"
#include "tests/common/DamagedImages.h"
#include "DecoderLogFixture.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace damaged_pixels_test {

namespace {
using namespace DamagedImages;
const QString kDataWarning = QStringLiteral("Bilddaten beschädigt");

class DamagedPixels : public DecoderLogTest
{
protected:
    int warnings(const QString& file)
    {
        return int(progress.texts(1).count(QFileInfo(file).fileName() + ": " + kDataWarning));
    }
};
} // namespace

TEST_F(DamagedPixels, CutAndDamagedPicturesOpenWithTheWarningOnEveryLoad)
{
    for (const auto& [name, bytes] : damagedButDecodable()) {
        SCOPED_TRACE(name);
        const QString file = write(name, bytes);
        // The series' loader (the window's and the batch run's road).
        progress.records.clear();
        CImageLoader loader;
        loader.add(file, true);
        loader.run();
        FIBITMAP* loaded = loader.m_vBitmaps.value(0);
        ASSERT_NE(loaded, nullptr);
        EXPECT_GT(FreeImage_GetWidth(loaded), 0u);
        FreeImage_Unload(loaded);
        EXPECT_EQ(warnings(file), 1) << progress.texts().join(" | ").toStdString();
        // A load into a buffer with progress (masks, frames handed over).
        progress.records.clear();
        std::vector<uint16_t> buffer(64 * 48 * 3);
        EXPECT_EQ(LoadImageToRGB48(file, 64, 48, buffer.data(), true), ZR_LOAD_OK);
        EXPECT_EQ(warnings(file), 1);
        // And the findings of a load without progress.
        SLoadFindings findings;
        FIBITMAP* b = LoadImageToFiBitmap(file, nullptr, SExposureOptions(), &findings);
        ASSERT_NE(b, nullptr);
        FreeImage_Unload(b);
        EXPECT_TRUE(findings.dataDamaged);
    }
}

TEST_F(DamagedPixels, TheIntactPicturesOpenWithoutAWarning)
{
    const std::pair<std::string, Bytes> intact[] = {
        {"whole-progressive.jpg", jpegPhoto(256, 192, JPEG_PROGRESSIVE | JPEG_QUALITYGOOD)},
        {"whole.png", pngPhoto(256, 192)},
        {"whole.tif", tiffDeclaring(16, 4, 264)}, // the strip at 200 of 64 bytes fits
    };
    for (const auto& [name, bytes] : intact) {
        SCOPED_TRACE(name);
        const QString file = write(name, bytes);
        SLoadFindings findings;
        FIBITMAP* b = LoadImageToFiBitmap(file, nullptr, SExposureOptions(), &findings);
        ASSERT_NE(b, nullptr);
        FreeImage_Unload(b);
        EXPECT_FALSE(findings.dataDamaged);
    }
}

TEST_F(DamagedPixels, ACutPngKeepsTheRowsBeforeTheCut)
{
    const Bytes whole = pngPhoto(256, 192);
    FIBITMAP* reference = LoadImageToFiBitmap(write("whole.png", whole), nullptr);
    ASSERT_NE(reference, nullptr);
    FIBITMAP* recovered = RecoverDamagedPng(write("cut.png", cut(whole, whole.size() * 6 / 10)));
    ASSERT_NE(recovered, nullptr);
    ASSERT_EQ(FreeImage_GetWidth(recovered), 256u);
    ASSERT_EQ(FreeImage_GetHeight(recovered), 192u);
    // The top row (the bitmap's last) is the file's; the bottom one stayed black.
    const unsigned line = FreeImage_GetLine(reference);
    EXPECT_EQ(std::memcmp(FreeImage_GetScanLine(recovered, 191), FreeImage_GetScanLine(reference, 191), line), 0);
    const BYTE* bottom = FreeImage_GetScanLine(recovered, 0);
    EXPECT_TRUE(std::all_of(bottom, bottom + line, [](BYTE v) { return v == 0; }));
    FreeImage_Unload(recovered);
    FreeImage_Unload(reference);
    // A file cut inside its header has no rows to keep.
    EXPECT_EQ(RecoverDamagedPng(write("header.png", cut(whole, 40))), nullptr);
}

} // namespace damaged_pixels_test
