/*
 * Starts a GUI application and the engine around each model test, discarding the engine's start-up
 * and release output, and swaps the exposure kernel runner for a recorder or the real CPU kernels.
 * The helpers build FreeImage bitmaps top row first, write bytes or files, and assemble
 * orientation fixtures. runPictureThroughStack loads one file as a series, runs a post-processing
 * stack over it and releases the static result buffers before returning.
 */
#include "ModelFixture.h"

#include "engine/core/MP_Buffers.h"
#include "engine/core/MP_Types.h"
#include "model/exposure/ExposureKernelRunner.h"
#include "model/postprocessing/CPostProcessing.h"
#include "model/series/CExposureSeries.h"
#include "model/ModelState.h"
#include "tests/common/DamagedImages.h"

#include <QFile>

#include <algorithm>
#include <cstring>

namespace {
// The application is created once, and only when none exists yet, in which case nullptr is
// returned; argc and argv are static because QGuiApplication keeps referring to them after
// construction.
QGuiApplication* application()
{
    static int argc = 1;
    static char name[] = "tests_model";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = QGuiApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    return app;
}
} // namespace

void ModelTest::SetUp()
{
    application();
    ::testing::internal::CaptureStdout();
    // Runs while standard output is captured; the captured text is thrown away.
    MP_UI_Init("", 8, 1920, 1080);
    ::testing::internal::GetCapturedStdout();
    ASSERT_TRUE(dir.isValid());
    // Progress messages go to this fixture's recorder until TearDown clears the target.
    ProgressSetCurrent(&progress);
}

void ModelTest::TearDown()
{
    ProgressSetCurrent(nullptr);
    ::testing::internal::CaptureStdout();
    MP_UI_Release();
    ::testing::internal::GetCapturedStdout();
}

std::vector<KernelCall> kernelCalls;
std::function<void(uint16_t* image, int width, int height)> kernelEffect;

namespace {
// Stores a copy of the parameter record, so later changes to params leave the recording intact,
// then lets kernelEffect, if set, alter the destination. The source and the last two flags are
// ignored, and 0 is returned for every call.
int recordKernel(const char* kernel, int width, int height, uint16_t*, uint16_t* destination, int, int,
                 MP_Params* params, int stepId, float offset, float scale, bool, bool)
{
    kernelCalls.push_back({kernel, width, MP_UI_GetPanoramaMode(), params->p[0][0], height, stepId, offset, scale,
                           std::make_shared<const MP_Params>(*params), destination});
    if (kernelEffect)
        kernelEffect(destination, width, height);
    return 0;
}
} // namespace

void KernelRecordingTest::SetUp()
{
    ModelTest::SetUp();
    kernelCalls.clear();
    SetExposureKernelRunner(recordKernel);
    ModelState::SetPreviewMode(false);
}

void KernelRecordingTest::TearDown()
{
    SetExposureKernelRunner(nullptr);
    kernelEffect = nullptr;
    ModelState::SetPreviewMode(false);
    ModelTest::TearDown();
}

void StackRunTest::SetUp()
{
    ModelTest::SetUp();
    // A null runner sends the post-processing calls to the real kernels, here on the CPU without
    // verbose output and with no scratch buffer.
    SetExposureKernelRunner(nullptr);
    MP_UI_SetVerbose(0);
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    MP_FreeScratchBuffer();
}

void StackRunTest::TearDown()
{
    CPostProcessing::freeResultBuffers();
    MP_FreeScratchBuffer();
    ModelTest::TearDown();
}

FIBITMAP* makeRGB8(int w, int h, const std::function<uint32_t(int, int)>& f)
{
    FIBITMAP* b = FreeImage_Allocate(w, h, 24);
    for (int y = 0; y < h; ++y) {
        BYTE* line = FreeImage_GetScanLine(b, h - 1 - y);
        for (int x = 0; x < w; ++x) {
            const uint32_t c = f(x, y);
            line[3 * x + FI_RGBA_RED] = BYTE(c >> 16);
            line[3 * x + FI_RGBA_GREEN] = BYTE(c >> 8);
            line[3 * x + FI_RGBA_BLUE] = BYTE(c);
        }
    }
    return b;
}

FIBITMAP* makeRGB16(int w, int h, const std::function<uint16_t(int, int, int)>& f)
{
    FIBITMAP* b = FreeImage_AllocateT(FIT_RGB16, w, h);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(b, h - 1 - y));
        for (int x = 0; x < w; ++x)
            line[x] = FIRGB16{f(x, y, 0), f(x, y, 1), f(x, y, 2)};
    }
    return b;
}

FIBITMAP* makeFloat(FREE_IMAGE_TYPE type, int w, int h, const std::function<float(int, int, int)>& f)
{
    FIBITMAP* b = FreeImage_AllocateT(type, w, h);
    // Any type other than FIT_FLOAT and FIT_RGBF is treated as four channels.
    const int channels = type == FIT_FLOAT ? 1 : (type == FIT_RGBF ? 3 : 4);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<float*>(FreeImage_GetScanLine(b, h - 1 - y));
        for (int x = 0; x < w; ++x)
            for (int k = 0; k < channels; ++k)
                line[x * channels + k] = f(x, y, k);
    }
    return b;
}

std::vector<uint8_t> saveToBytes(FIBITMAP* bitmap, FREE_IMAGE_FORMAT format, int flags)
{
    return DamagedImages::savedBytes(bitmap, format, flags);
}

bool writeBytes(const QString& path, const std::vector<uint8_t>& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // True only when every byte was written.
    return f.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size())) == qint64(bytes.size());
}

bool saveBitmap(FIBITMAP* bitmap, FREE_IMAGE_FORMAT format, const QString& path, int flags)
{
    return FreeImage_Save(format, bitmap, QFile::encodeName(path).constData(), flags);
}




std::vector<uint8_t> jpegWithOrientation(FIBITMAP* bitmap, uint16_t orientation)
{
    return jpegWithExif(bitmap, exifOrientationBlock(orientation));
}

std::vector<uint8_t> tiffWithOrientation(int w, int h, uint16_t orientation,
                                         const std::function<uint32_t(int, int)>& f)
{
    using namespace ExifFixtures;
    std::vector<uint8_t> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t c = f(x, y);
            pixels.push_back(uint8_t(c >> 16));
            pixels.push_back(uint8_t(c >> 8));
            pixels.push_back(uint8_t(c));
        }
    std::vector<uint8_t> t = {'I', 'I', 42, 0};
    // The first IFD offset: the pixels follow the 8-byte little-endian header and the IFD follows
    // them, so 2 x 2 pixels (12 bytes) give offset 20.
    put32(t, 8 + uint32_t(pixels.size()));
    t.insert(t.end(), pixels.begin(), pixels.end());
    // Width, length, 8 bits for each of three samples, no compression, RGB, strip at offset 8, the
    // orientation, one strip holding all rows with its byte count, and chunky planar
    // configuration.
    writeIfd(t, {longEntry(256, {uint32_t(w)}), longEntry(257, {uint32_t(h)}), shortEntry(258, {8, 8, 8}),
                 shortEntry(259, {1}), shortEntry(262, {2}), longEntry(273, {8}), shortEntry(274, {orientation}),
                 shortEntry(277, {3}), longEntry(278, {uint32_t(h)}), longEntry(279, {uint32_t(pixels.size())}),
                 shortEntry(284, {1})});
    return t;
}

StackRun runPictureThroughStack(const QString& file, const std::vector<SPPOperator>& operators)
{
    SetExposureKernelRunner(nullptr);
    MP_UI_SetVerbose(0);
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    StackRun run;
    CExposureSeries series;
    VecSExp files{SExp{file, nullptr, -1.0f}};
    series.LoadImageFiles(files);
    EXPECT_EQ(series.m_vExposures.size(), 1u);
    if (series.m_vExposures.size() != 1 || !series.m_pImage)
        return run;
    const int w = series.m_iWidth, h = series.m_iHeight;
    // The loaded master is copied out as RGB48, w x h x 3 samples.
    run.input.assign(series.m_pImage, series.m_pImage + size_t(w) * h * 3);

    CPostProcessing::prepareResultBuffer(run.input.data(), w, h, 0, 0, false);
    CPostProcessing pp;
    pp.operators() = QVector<SPPOperator>(operators.begin(), operators.end());
    pp.setChanged(true);
    pp.Process(w, h, false);
    int rw = 0, rh = 0;
    CPostProcessing::resultSize(&rw, &rh);
    const uint16_t* out = CPostProcessing::resultBuffer();
    // The output is kept only when the result has the input's size; otherwise width, height and
    // output stay empty.
    EXPECT_TRUE(rw == w && rh == h && out) << "the stack's result has the picture's size";
    if (rw == w && rh == h && out) {
        run.output.assign(out, out + size_t(w) * h * 3);
        run.width = w;
        run.height = h;
    }
    // Reached on every path past loading, so the next run starts without result buffers.
    CPostProcessing::freeResultBuffers();
    return run;
}
