// The load and save road against its peers, each pair in interleaved rounds
// in this one process (the order alternating per round), so a shared
// machine's load falls on both alike:
// - a 24 MP 16-bit TIFF loaded into an exposure (FreeImage, the conversion to
//   RGB48, the exposure's preparation) against tifffile (a Python child that
//   times its own imread, so its start-up is not counted) and libvips' load
//   into memory;
// - a 24 MP JPEG opened, run through a curve and a sharpen and saved as JPEG
//   by the batch's code, against libvips doing the same in-process;
// - the batch's fixed cost per 24 MP JPEG (an empty preset, then the save)
//   against FreeImage's own load and save.
// The load average is printed before and after.
//
// Arguments: [rounds] (default 5) [part of a pair's name: only those pairs].

// glib's headers use Qt's "signals" as a member name: they come first.
#ifdef ZR_BENCH_VIPS
#include <vips/vips.h>
#endif

#include "BenchInterleavedPairs.h"
#include "BenchQuietStdout.h"

#include "engine/core/MP_State.h"
#include "mainwindow/HDRMainWindow.h"
#include "model/exposure/CExposure.h"
#include "model/exposure/ImageFiles.h"
#include "model/ReusedBuffers.h"
#include "model/postprocessing/CPostProcessing.h"
#include "model/series/CImageLoader.h"
#include "tools/HDRBatchSeriesRun.h"

#include <FreeImage.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {
constexpr int kW = 6000;
constexpr int kH = 4000;

// The two photos: a gradient with noise, so that the codecs work.
struct Photos
{
    QTemporaryDir dir;
    QString tiff = dir.filePath("photo16.tif");
    QString jpeg = dir.filePath("photo.jpg");
    Photos()
    {
        FIBITMAP* rgb16 = FreeImage_AllocateT(FIT_RGB16, kW, kH);
        for (int y = 0; y < kH; ++y) {
            auto* line = reinterpret_cast<FIRGB16*>(FreeImage_GetScanLine(rgb16, y));
            for (int x = 0; x < kW; ++x) {
                const unsigned noise = (unsigned(x) * 2654435761u ^ unsigned(y) * 40503u) % 4000u;
                line[x] = {uint16_t(x * 60000 / kW + noise), uint16_t(y * 60000 / kH + noise),
                           uint16_t(30000 + noise * 3)};
            }
        }
        FIBITMAP* rgb8 = FreeImage_ConvertTo24Bits(rgb16);
        FreeImage_Save(FIF_TIFF, rgb16, QFile::encodeName(tiff).constData(), TIFF_NONE);
        FreeImage_Save(FIF_JPEG, rgb8, QFile::encodeName(jpeg).constData(), 90);
        FreeImage_Unload(rgb8);
        FreeImage_Unload(rgb16);
    }
};

// tifffile in a Python child that reads paths from its input and answers
// with the milliseconds of each imread.
class TifffileChild
{
public:
    TifffileChild()
    {
        const char* script = "import sys, time\n"
                             "import tifffile\n"
                             "print('ready', flush=True)\n"
                             "for line in sys.stdin:\n"
                             "    t = time.perf_counter()\n"
                             "    a = tifffile.imread(line.strip())\n"
                             "    print((time.perf_counter() - t) * 1000.0, flush=True)\n";
        m_process.start("/usr/bin/python3", {"-c", script});
        m_ok = m_process.waitForStarted(10000) && readLine() == "ready";
    }
    ~TifffileChild()
    {
        m_process.closeWriteChannel();
        m_process.waitForFinished(5000);
    }
    bool ok() const { return m_ok; }
    double load(const QString& path)
    {
        m_process.write((path + "\n").toLocal8Bit());
        return readLine().toDouble();
    }

private:
    QString readLine()
    {
        while (!m_process.canReadLine())
            if (!m_process.waitForReadyRead(60000))
                return QString();
        return QString::fromLocal8Bit(m_process.readLine()).trimmed();
    }
    QProcess m_process;
    bool m_ok = false;
};

// One main window for the batch's writer, left to the end of the program.
HDRMainWindow& Window()
{
    static HDRMainWindow* window = [] {
        QuietStdout quiet;
        return new HDRMainWindow(0, QString(), "bench");
    }();
    return *window;
}

SPPParameter slotOf(EParamType kind, std::initializer_list<float> values)
{
    SPPParameter s;
    s.eType = kind;
    int i = 0;
    for (float v : values)
        s.pfValues[i++] = v;
    return s;
}

// A brightening curve and "Schärfen" at half strength.
std::shared_ptr<CPostProcessing> CurveAndSharpen()
{
    auto preset = std::make_shared<CPostProcessing>();
    SPPOperator curve;
    curve.Kernel = "MP_calcPixelGradationLagrange";
    curve.Params = {slotOf(eSPLINE, {0.0f, 0.0f, 0.2f, 0.3f, 0.4f, 0.55f, 0.6f, 0.72f, 0.8f, 0.87f, 1.0f, 1.0f}),
                    slotOf(eCOMBO, {0.0f, 100.0f}), slotOf(eGEO, {})};
    SPPOperator sharpen;
    sharpen.Kernel = "MP_calcPixelSharpen";
    sharpen.Params = {slotOf(eSLIDER, {0.5f}),
                      slotOf(eSPLINE, {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f}),
                      slotOf(eCOMBO, {0.0f, 100.0f}), slotOf(eGEO, {})};
    preset->operators() = {curve, sharpen};
    return preset;
}

// The batch's road for one photo: load, prepare, run the preset, save as JPEG.
void batchRoad(const QString& photo, const QString& target, std::shared_ptr<CPostProcessing> preset)
{
    QuietStdout quiet;
    SBatchRunSettings settings;
    settings.targetFolder = target;
    settings.extension = ".jpg";
    settings.preset = std::move(preset);
    settings.writer = &Window();
    HDRBatchSeriesRun run(settings, "Bild", {SExp{photo, nullptr, -1.0f}});
    const uint16_t* pixels = run.createProcessedImage();
    Window().writeImageFile(target + "/Bild.jpg", pixels, 100, false, nullptr, run.width(), run.height(), nullptr,
                            SImageFileOptions());
}

#ifdef ZR_BENCH_VIPS
void vipsCurveSharpenSave(const QString& photo, const QString& target)
{
    VipsImage* in = vips_image_new_from_file(QFile::encodeName(photo).constData(), nullptr);
    static std::vector<uint8_t> table = [] {
        std::vector<uint8_t> t(256);
        for (int i = 0; i < 256; ++i)
            t[size_t(i)] = uint8_t(std::min(255.0, 255.0 * std::pow(i / 255.0, 0.75)));
        return t;
    }();
    VipsImage* lut = vips_image_new_from_memory(table.data(), table.size(), 256, 1, 1, VIPS_FORMAT_UCHAR);
    VipsImage* curved = nullptr;
    VipsImage* sharp = nullptr;
    if (in && vips_maplut(in, &curved, lut, nullptr) == 0 && vips_sharpen(curved, &sharp, nullptr) == 0)
        vips_jpegsave(sharp, QFile::encodeName(target + "/vips.jpg").constData(), "Q", 91, nullptr);
    for (VipsImage* i : {sharp, curved, lut, in})
        if (i)
            g_object_unref(i);
}
#endif
} // namespace

int main(int argc, char** argv)
{
    // The window benchmarks' set-up (HOME, platform, engine), without their
    // registered runs: this program prints its own table.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::string only = argc > 2 ? argv[2] : "";
    int noArguments = 1;
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QDir().mkpath(home.path() + "/ZavaveRudiz 1");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(noArguments, argv);
    QDir::setCurrent(QCoreApplication::applicationDirPath() + "/../bin");
    {
        QuietStdout quiet;
        MP_UI_Init("", QThread::idealThreadCount(), 1920, 1080);
    }
#ifdef ZR_BENCH_VIPS
    if (VIPS_INIT(argv[0]))
        std::fprintf(stderr, "vips did not start\n");
    vips_concurrency_set(QThread::idealThreadCount());
    vips_cache_set_max(0);
#endif
    Photos photos;
    QTemporaryDir target;
    Window();

    std::vector<BenchPair> pairs;
    // The series' road: the loader's thread, then the exposure's preparation.
    const BenchTimed loadTiff = BenchTime([&photos] {
        QuietStdout quiet;
        CImageLoader loader;
        loader.m_bTiffPixelsLater = true;
        loader.add(photos.tiff, true);
        loader.run();
        FIBITMAP* bitmap = loader.m_vBitmaps.value(0);
        CExposure exposure;
        exposure.LoadFile(photos.tiff, bitmap);
        exposure.Prepare(bitmap, -1.0f);
    });
    auto tifffile = std::make_shared<TifffileChild>();
    pairs.push_back({"load 24 MP 16-bit TIFF into an exposure", "tifffile.imread (own timing)", "<= 3", loadTiff,
                     tifffile->ok() ? BenchTimed([tifffile, &photos] { return tifffile->load(photos.tiff); }) : BenchTimed()});
#ifdef ZR_BENCH_VIPS
    const BenchTimed vipsTiff = BenchTime([&photos] {
        VipsImage* in = vips_image_new_from_file(QFile::encodeName(photos.tiff).constData(), nullptr);
        size_t size = 0;
        if (in) {
            g_free(vips_image_write_to_memory(in, &size));
            g_object_unref(in);
        }
    });
    const BenchTimed vipsRoad = BenchTime([&photos, &target] { vipsCurveSharpenSave(photos.jpeg, target.path()); });
#else
    const BenchTimed vipsTiff, vipsRoad;
#endif
    pairs.push_back({"load 24 MP 16-bit TIFF into an exposure", "vips load into memory", "-", loadTiff, vipsTiff});
    pairs.push_back({"FreeImage_Load of that TIFF alone", "tifffile.imread (own timing)", "-", BenchTime([&photos] {
                         FreeImage_Unload(FreeImage_Load(FIF_TIFF, QFile::encodeName(photos.tiff).constData(), 0));
                     }),
                     tifffile->ok() ? BenchTimed([tifffile, &photos] { return tifffile->load(photos.tiff); }) : BenchTimed()});

    const std::shared_ptr<CPostProcessing> look = CurveAndSharpen();
    pairs.push_back({"24 MP JPEG: open, curve, sharpen, save", "vips in-process", "<= 2",
                     BenchTime([&photos, &target, look] { batchRoad(photos.jpeg, target.path(), look); }), vipsRoad});
    pairs.push_back({"batch fixed cost per 24 MP JPEG", "FreeImage load + save (q 91)", "<= 2",
                     BenchTime([&photos, &target] { batchRoad(photos.jpeg, target.path(), nullptr); }),
                     BenchTime([&photos, &target] {
                         FIBITMAP* b = FreeImage_Load(FIF_JPEG, QFile::encodeName(photos.jpeg).constData(), 0);
                         FreeImage_Save(FIF_JPEG, b, QFile::encodeName(target.path() + "/plain.jpg").constData(), 91);
                         FreeImage_Unload(b);
                     })});

    std::printf("24 MP, %d threads, %d interleaved rounds; load average before: %s\n", QThread::idealThreadCount(),
                rounds, BenchLoadAverage().c_str());
    BenchPrintPairHeader(40);
    for (const BenchPair& p : pairs) {
        if (p.what.find(only) == std::string::npos)
            continue;
        // The batch's pairs run as a batch run does: one image's full-size
        // buffers serve the next.
        std::optional<ReusedBuffers::Run> batch;
        if (p.what.find("JPEG") != std::string::npos)
            batch.emplace();
        BenchRunPair(p, rounds, 40);
    }
    std::printf("load average after: %s\n", BenchLoadAverage().c_str());
    tifffile.reset();
    CPostProcessing::freeResultBuffers();
    return 0;
}
