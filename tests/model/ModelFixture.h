#pragma once
// Shared set-up of the model tests: the engine started quietly, a GUI
// application for pixmaps, a recording progress target and fixture writers.

#include "engine/core/MP_Params.h"
#include "engine/core/MP_Progress.h"
#include "engine/core/MP_State.h"
#include "model/postprocessing/SPPOperator.h"
#include "tests/common/ExifFixtures.h"
#include "tests/common/RawFixtures.h"

#include <FreeImage.h>
#include <QGuiApplication>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Every message of the progress service, in the order posted.
struct ProgressRecord
{
    int step;
    QString text;
    int type;
    float fraction;
};

class RecordingProgress : public IProgressTarget
{
public:
    void ProgressSendMessage(int stepId, const QString& text, int type, float fraction) override
    {
        QMutexLocker lock(&mutex);
        records.push_back({stepId, text, type, fraction});
    }
    void ProgressRegisterStep(int stepId, int) override
    {
        QMutexLocker lock(&mutex);
        registered.push_back(stepId);
    }
    void ProgressSetTitle(const QString& title) override
    {
        QMutexLocker lock(&mutex);
        titles.push_back(title);
    }
    // Texts of the messages of the given type (-1: all).
    QStringList texts(int type = -1)
    {
        QMutexLocker lock(&mutex);
        QStringList out;
        for (const auto& r : records)
            if (!r.text.isEmpty() && (type < 0 || r.type == type))
                out << r.text;
        return out;
    }

    QMutex mutex;
    std::vector<ProgressRecord> records;
    std::vector<int> registered;
    QStringList titles;
};

class ModelTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    RecordingProgress progress;
};

// Every kernel the exposure code runs by name, recorded instead of run: its
// size, the engine's panorama mode, the progress step with offset and scale,
// and the parameter record as the kernel saw it.
struct KernelCall
{
    std::string name;
    int width;
    int panorama;
    float p00;
    int height = 0;
    int stepId = 0;
    float offset = 0.0f;
    float scale = 0.0f;
    std::shared_ptr<const MP_Params> params;
    const uint16_t* destination = nullptr;

    float slot(int i, int j = 0) const { return params->p[i][j]; }
};
extern std::vector<KernelCall> kernelCalls;
// What the recording runner does to the destination (nothing when empty):
// a test that needs a kernel's effect sets it; reset after each test.
extern std::function<void(uint16_t* image, int width, int height)> kernelEffect;

// A model test whose kernel runner records the calls; the preview mode is off
// before and after each test.
class KernelRecordingTest : public ModelTest
{
protected:
    void SetUp() override;
    void TearDown() override;
};

// A model test whose post-processing runs call the real kernels on the CPU,
// quietly, starting without a scratch block or kept blocks; the result
// buffers and every kept block are released afterwards.
class StackRunTest : public ModelTest
{
protected:
    void SetUp() override;
    void TearDown() override;
};

// A 24-bit bitmap filled by f(x, y) -> 0xRRGGBB, with y = 0 the top row.
FIBITMAP* makeRGB8(int w, int h, const std::function<uint32_t(int, int)>& f);
// An RGB16 bitmap filled by f(x, y, channel), y = 0 the top row.
FIBITMAP* makeRGB16(int w, int h, const std::function<uint16_t(int, int, int)>& f);
// A bitmap of a float type (FIT_FLOAT, FIT_RGBF, FIT_RGBAF) filled by f(x, y, channel).
FIBITMAP* makeFloat(FREE_IMAGE_TYPE type, int w, int h, const std::function<float(int, int, int)>& f);

// The bytes of a bitmap saved in a format.
std::vector<uint8_t> saveToBytes(FIBITMAP* bitmap, FREE_IMAGE_FORMAT format, int flags = 0);
bool writeBytes(const QString& path, const std::vector<uint8_t>& bytes);
bool saveBitmap(FIBITMAP* bitmap, FREE_IMAGE_FORMAT format, const QString& path, int flags = 0);

// A JPEG of the bitmap with an EXIF segment giving the orientation.
std::vector<uint8_t> jpegWithOrientation(FIBITMAP* bitmap, uint16_t orientation);
// An uncompressed 8-bit RGB TIFF with the Orientation tag; pixels by f(x, y).
std::vector<uint8_t> tiffWithOrientation(int w, int h, uint16_t orientation,
                                         const std::function<uint32_t(int, int)>& f);

// The RGB of engine pixel (x, y) in an RGB48 buffer.
inline const uint16_t* px(const std::vector<uint16_t>& img, int w, int x, int y)
{
    return img.data() + (size_t(y) * size_t(w) + size_t(x)) * 3;
}

// A parameter slot of the given kind holding the values from its start.
inline SPPParameter slot(EParamType kind, std::initializer_list<float> values)
{
    SPPParameter s;
    s.eType = kind;
    int i = 0;
    for (float v : values)
        s.pfValues[i++] = v;
    return s;
}

// A stack entry of the kernel and operator name with the given slots.
inline SPPOperator stackEntry(const char* kernel, const char* name, std::initializer_list<SPPParameter> params)
{
    SPPOperator e;
    e.Kernel = QString::fromLatin1(kernel);
    e.Name = QString::fromUtf8(name);
    e.Params = params;
    return e;
}

// "Tonemapping Fattal" with the slots of its catalogue defaults.
inline SPPOperator fattalAtDefaults()
{
    return stackEntry("MP_calcPixelTMfattal", "Tonemapping Fattal",
                      {slot(eSLIDER, {0.0f}), slot(eSLIDER, {0.501f}), slot(eSLIDER, {0.25f}), slot(eSLIDER, {0.0f}),
                       slot(eSLIDER, {0.0f}),
                       slot(eSPLINE, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f}),
                       slot(eCOMBO, {0.0f, 100.0f}), slot(eGEO, {})});
}

// A picture file loaded as the master exposure of a series and run through a
// stack of operators with the real kernels on the CPU: the loaded image and
// the stack's result (both empty where loading or the run failed).
struct StackRun
{
    int width = 0;
    int height = 0;
    std::vector<uint16_t> input;
    std::vector<uint16_t> output;
};
StackRun runPictureThroughStack(const QString& file, const std::vector<SPPOperator>& operators);
