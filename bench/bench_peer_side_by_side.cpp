// Our kernels beside the peer libraries' comparable calls on one 24 MP RGB48
// image (6000 x 4000) with eight threads: each pair runs in interleaved
// rounds in this one process (the order alternating per round), so a shared
// machine's load falls on both alike. Printed per pair: the median times and
// the ratio ours / peer as median, minimum and maximum over the rounds, and
// the load average before and after. Pairs whose peer was not found at
// build time are listed as such; our runs are not affected.
//
// Five operators also run as a user runs them: one entry in a post-processing
// stack over the result buffer (`CPostProcessing::Process`, a full run),
// beside the bare kernel call and beside the peer. The result buffer is
// refilled from the source before each stack run, outside the timed part.
//
// Arguments: [rounds] (default 7) [part of a pair's name: only those pairs]
// [threads of both sides] (default 8; e.g. 3 when the run is pinned to 3 CPUs).

// glib's headers use Qt's "signals" as a member name: they come first.
#ifdef ZR_BENCH_VIPS
#include <vips/vips.h>
#endif

#include "BenchColourRecord.h"
#include "BenchInterleavedPairs.h"
#include "BenchKernelImage.h"

#include "model/postprocessing/CPostProcessing.h"

#include "engine/catalogue/MP_Dispatcher.h"
#include "engine/catalogue/MP_KernelCatalog.h"
#include "engine/core/MP_Params.h"
#include "engine/core/MP_State.h"
#include "engine/kernels/artistic/MP_ArtFrame.h"
#include "engine/kernels/colour/MP_ChannelTables16.h"
#include "engine/kernels/colour/MP_ColourKernels.h"
#include "engine/kernels/denoise/MP_DenoiseHD.h"
#include "engine/kernels/denoise/MP_DNMedian9.h"
#include "engine/kernels/denoise/MP_DenoiseMedian.h"
#include "engine/kernels/mask/MP_Geometry.h"
#include "engine/kernels/mask/MP_GeometryConventions.h"
#include "engine/pixels/MP_SamplerSpan.h"
#include "engine/pixels/MP_Resample.h"

#ifdef ZR_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif
#ifdef ZR_BENCH_OPENCV_PHOTO
#include <opencv2/photo.hpp>
#endif
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {
constexpr int W = 6000, H = 4000;
int THREADS = 8; // both sides; the third argument may set it

std::vector<uint16_t>& destination()
{
    static std::vector<uint16_t> d(size_t(W) * H * 3, 1);
    return d;
}

// ---- our calls ------------------------------------------------------------------------------

std::unique_ptr<MP_Params> record()
{
    auto p = colourBenchRecord();
    p->unit_kernel_multiplier = 1.0f;
    return p;
}

void flatCurve(MP_Params& p, int slot, float level)
{
    for (int k = 0; k < 6; ++k) {
        p.p[slot][2 * k] = 0.2f * float(k);
        p.p[slot][2 * k + 1] = level;
    }
}

std::function<void()> kernel(MP_KernelDriver driver, std::shared_ptr<MP_Params> p)
{
    return [driver, p] {
        const std::vector<uint16_t>& src = benchEdgeImage(W, H);
        if (driver(W, H, src.data(), destination().data(), 6, 6, p.get()) != MP_SUCCESS)
            std::fprintf(stderr, "kernel failed\n");
    };
}

// The result buffer refilled from the source, as the main window does before
// a full run.
void refillResult()
{
    const std::vector<uint16_t>& src = benchEdgeImage(W, H);
    CPostProcessing::prepareResultBuffer(src.data(), W, H, 0, 0, false);
}

// A full run of a stack with the one entry whose slots are the record's rows.
std::function<void()> stackRun(const char* kernel, const std::shared_ptr<MP_Params>& p)
{
    auto pp = std::make_shared<CPostProcessing>();
    SPPOperator e;
    e.Kernel = QString::fromLatin1(kernel);
    for (int row = 0; row < MP_MAX_PARAMETER; ++row) {
        SPPParameter slot;
        std::memcpy(slot.pfValues, p->p[row], sizeof p->p[row]);
        e.Params.append(slot);
    }
    pp->operators().append(e);
    return [pp] { pp->Process(W, H, false); };
}

// The kernel called as the stack calls it: through the engine's catalogue.
std::function<void()> kernelByName(const char* name, std::shared_ptr<MP_Params> p)
{
    return [name, p] {
        const std::vector<uint16_t>& src = benchEdgeImage(W, H);
        if (MP_CalcKernelByName(name, W, H, src.data(), destination().data(), 6, 6, p.get(), -1, 0.0f, 1.0f) !=
            MP_SUCCESS)
            std::fprintf(stderr, "kernel failed\n");
    };
}

std::shared_ptr<MP_Params> rotateRecord(float degrees)
{
    std::shared_ptr<MP_Params> p = record();
    p->p[0][0] = 0.5f - degrees / 360.0f;
    p->p[1][0] = 0.5f;
    p->p[2][0] = 0.0f;
    p->p[3][0] = p->p[3][1] = 0.5f;
    p->p[4][1] = 100.0f;
    return p;
}

std::shared_ptr<MP_Params> geometryRecord(std::initializer_list<float> sliders, int positionSlot, int combo)
{
    std::shared_ptr<MP_Params> p = record();
    int k = 0;
    for (float v : sliders)
        p->p[k++][0] = v;
    p->p[positionSlot][0] = p->p[positionSlot][1] = 0.5f;
    p->p[combo][1] = 100.0f;
    return p;
}

#ifdef ZR_BENCH_OPENCV
cv::Mat sourceMat()
{
    std::vector<uint16_t>& src = benchEdgeImage(W, H);
    return cv::Mat(H, W, CV_16UC3, src.data());
}
cv::Mat& peerOut()
{
    static cv::Mat m;
    return m;
}
// A full-size image of its own for the framed resize (kept between calls).
cv::Mat& framedOut()
{
    static cv::Mat m(H, W, CV_16UC3);
    return m;
}
// The source at half size into the middle of `out`, the frame around it black.
void framedHalf(const cv::Mat& source, cv::Mat& out)
{
    const cv::Rect inner(W / 4, H / 4, W / 2, H / 2);
    out(cv::Rect(0, 0, W, inner.y)).setTo(cv::Scalar::all(0));
    out(cv::Rect(0, inner.br().y, W, H - inner.br().y)).setTo(cv::Scalar::all(0));
    out(cv::Rect(0, inner.y, inner.x, inner.height)).setTo(cv::Scalar::all(0));
    out(cv::Rect(inner.br().x, inner.y, W - inner.br().x, inner.height)).setTo(cv::Scalar::all(0));
    cv::Mat middle = out(inner);
    cv::resize(source, middle, inner.size(), 0, 0, cv::INTER_AREA);
}
// Where Rotate's turn and 0.9995 zoom about the centre send an output pixel.
cv::Mat rotation(double degrees)
{
    return cv::getRotationMatrix2D(cv::Point2f(W / 2.0f, H / 2.0f), degrees, 1.0 / 0.9995);
}
#endif
} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const std::string only = argc > 2 ? argv[2] : "";
    if (argc > 3)
        THREADS = std::clamp(std::atoi(argv[3]), 1, 64);
    benchStartEngine(THREADS);
    MP_UI_SetVerbose(0);
    benchEdgeImage(W, H);
    destination();
#ifdef ZR_BENCH_OPENCV
    cv::setNumThreads(THREADS);
#endif
#ifdef ZR_BENCH_VIPS
    if (VIPS_INIT(argv[0]))
        std::fprintf(stderr, "vips did not start\n");
    vips_concurrency_set(THREADS);
    vips_cache_set_max(0);
#endif

    std::vector<BenchPair> pairs;
    // The peer library's call of each pair (empty where the peer is ours or a copy).
    std::vector<std::function<void()>> peerCalls;
    // `prepare` runs before each of our runs, outside the timed part.
    auto add = [&pairs, &peerCalls](std::string what, std::string peer, std::string target,
                                    std::function<void()> ours, std::function<void()> theirs,
                                    std::function<void()> prepare = {}) {
        const bool library = peer.rfind("our ", 0) != 0 && peer != "memcpy of the image";
        peerCalls.push_back(library ? theirs : std::function<void()>());
        pairs.push_back({std::move(what), std::move(peer), std::move(target), BenchTime(std::move(ours), prepare),
                         theirs ? BenchTime(std::move(theirs)) : BenchTimed()});
    };
    auto memcpyImage = [] {
        const std::vector<uint16_t>& src = benchEdgeImage(W, H);
        std::memcpy(destination().data(), src.data(), src.size() * sizeof(uint16_t));
    };
    std::function<void()> none;

#ifdef ZR_BENCH_OPENCV
    const bool cvFound = true;
#else
    const bool cvFound = false;
#endif
    auto cvCall = [cvFound](std::function<void()> f) { return cvFound ? f : std::function<void()>(); };

    // ---- warps --------------------------------------------------------------------------------
    for (float degrees : {-30.0f, 90.0f}) {
        add("Rotate " + std::to_string(int(degrees)) + " deg", "cv::warpAffine bilinear", "<= 1.5",
            kernel(MP_calcPixelRotate, rotateRecord(degrees)), cvCall([degrees] {
#ifdef ZR_BENCH_OPENCV
                cv::warpAffine(sourceMat(), peerOut(), rotation(-degrees), cv::Size(W, H), cv::INTER_LINEAR,
                               cv::BORDER_CONSTANT);
#else
                (void)degrees;
#endif
            }));
    }
    add("Stretch 0.3/0.65", "cv::warpAffine bilinear (scale)", "<= 1.5",
        kernel(MP_calcPixelStretch, geometryRecord({0.3f, 0.65f, 0.0f}, 3, 4)), cvCall([] {
#ifdef ZR_BENCH_OPENCV
            const cv::Mat m = (cv::Mat_<double>(2, 3) << 1.0 / 1.2, 0, W * 0.1, 0, 1.0 / 0.85, -H * 0.09);
            cv::warpAffine(sourceMat(), peerOut(), m, cv::Size(W, H), cv::INTER_LINEAR, cv::BORDER_CONSTANT);
#endif
        }));
    add("Scissor 0.3/0.65", "cv::warpAffine bilinear (shear)", "<= 1.5",
        kernel(MP_calcPixelScissor, geometryRecord({0.3f, 0.65f, 0.0f}, 3, 4)), cvCall([] {
#ifdef ZR_BENCH_OPENCV
            const cv::Mat m = (cv::Mat_<double>(2, 3) << 1, -0.3, 1800, 0.15, 1, -450);
            cv::warpAffine(sourceMat(), peerOut(), m, cv::Size(W, H), cv::INTER_LINEAR, cv::BORDER_CONSTANT);
#endif
        }));
    add("Perspective 0.3/0.65", "cv::warpPerspective bilinear", "<= 1.5",
        kernel(MP_calcPixelPerspective, geometryRecord({0.3f, 0.65f, 0.0f}, 3, 4)), cvCall([] {
#ifdef ZR_BENCH_OPENCV
            const cv::Mat m = (cv::Mat_<double>(3, 3) << 1, 0.05, 0, 0.02, 1, 0, 1e-5, 2e-5, 1);
            cv::warpPerspective(sourceMat(), peerOut(), m, cv::Size(W, H), cv::INTER_LINEAR, cv::BORDER_CONSTANT);
#endif
        }));
    // AddFrame 50 % gives a full-size image: the picture at half size in the
    // middle, black around it. The peer makes the same image: the resize into
    // the middle of a full-size image and its black frame.
    add("AddFrame 50 %", "cv::resize INTER_AREA 1/2, half size only", "-",
        kernel(MP_calcPixelAddFrame, geometryRecord({0.0f}, 1, 2)), cvCall([] {
#ifdef ZR_BENCH_OPENCV
            cv::resize(sourceMat(), peerOut(), cv::Size(W / 2, H / 2), 0, 0, cv::INTER_AREA);
#endif
        }));
    add("AddFrame 50 %", "cv::resize INTER_AREA 1/2 + black frame", "<= 3",
        kernel(MP_calcPixelAddFrame, geometryRecord({0.0f}, 1, 2)), cvCall([] {
#ifdef ZR_BENCH_OPENCV
            framedHalf(sourceMat(), framedOut());
#endif
        }));

    // ---- resample -----------------------------------------------------------------------------
    for (int factor : {2, 3}) {
        add("Resample 1/" + std::to_string(factor) + " (box path)",
            "cv::resize INTER_AREA 1/" + std::to_string(factor), factor == 2 ? "<= 1.5" : "-",
            [factor] {
                const std::vector<uint16_t>& src = benchEdgeImage(W, H);
                MP_MT_CropAndScaleRGB48(float(W / factor), float(H / factor), float(W / factor), W, H, 0, 0, W, H,
                                        src.data(), destination().data());
            },
            cvCall([factor] {
#ifdef ZR_BENCH_OPENCV
                cv::resize(sourceMat(), peerOut(), cv::Size(W / factor, H / factor), 0, 0, cv::INTER_AREA);
#else
                (void)factor;
#endif
            }));
    }

    // ---- median and non-local means ----------------------------------------------------------
    {
        std::shared_ptr<MP_Params> p = record();
        p->p[0][0] = 0.5f;
        flatCurve(*p, 1, 1.0f);
        p->p[2][1] = 100.0f;
        add("DeNoiseMedian 3x3 (8 threads)", "cv::medianBlur 3, 16-bit", "<= 0.5", kernel(MP_calcPixelDeNoiseMedian, p),
            cvCall([] {
#ifdef ZR_BENCH_OPENCV
                cv::medianBlur(sourceMat(), peerOut(), 3);
#endif
            }));
    }
    {
        std::shared_ptr<MP_Params> p = record();
        p->p[0][0] = 0.3f;
        p->p[1][0] = 0.223f;
        flatCurve(*p, 2, 1.0f);
        p->p[3][1] = 100.0f;
#ifdef ZR_BENCH_OPENCV_PHOTO
        static cv::Mat lum;
        {
            cv::Mat grey;
            const std::vector<uint16_t>& src = benchEdgeImage(W, H);
            lum.create(H, W, CV_16UC1);
            for (size_t i = 0; i < size_t(W) * H; ++i)
                lum.ptr<uint16_t>()[i] = uint16_t((src[3 * i] * 2 + src[3 * i + 1] * 5 + src[3 * i + 2]) / 8);
        }
        std::function<void()> nlm = [] {
            cv::fastNlMeansDenoising(lum, peerOut(), std::vector<float>{2000.0f}, 5, 7, cv::NORM_L1);
        };
#else
        std::function<void()> nlm;
#endif
        add("DeNoiseLumHD (K2 L3)", "cv::fastNlMeansDenoising 5/7 L1 16-bit", "<= 1.5",
            kernel(MP_calcPixelDeNoiseLumHD, p), nlm);
    }

    // ---- per-pixel colour kernels against the copy of the image ---------------------------------
    {
        std::shared_ptr<MP_Params> p = record();
        p->p[0][0] = p->p[1][0] = p->p[2][0] = 0.6f;
        flatCurve(*p, 3, 1.0f);
        p->p[4][1] = 100.0f;
        add("BasicTools 0.6/0.6/0.6", "memcpy of the image", "<= 2", kernel(MP_calcPixelBasicTools, p), memcpyImage);
#ifdef ZR_BENCH_VIPS
        std::function<void()> maplut = [] {
            static std::vector<uint16_t> table(65536);
            for (int i = 0; i < 65536; ++i)
                table[size_t(i)] = uint16_t(65535.0 * std::pow(i / 65535.0, 0.8));
            std::vector<uint16_t>& src = benchEdgeImage(W, H);
            VipsImage* in = vips_image_new_from_memory(src.data(), src.size() * 2, W, H, 3, VIPS_FORMAT_USHORT);
            VipsImage* lut = vips_image_new_from_memory(table.data(), table.size() * 2, 65536, 1, 1, VIPS_FORMAT_USHORT);
            VipsImage* out = nullptr;
            if (vips_maplut(in, &out, lut, nullptr) == 0) {
                size_t size = 0;
                void* bytes = vips_image_write_to_memory(out, &size);
                g_free(bytes);
                g_object_unref(out);
            }
            g_object_unref(lut);
            g_object_unref(in);
        };
#else
        std::function<void()> maplut;
#endif
        add("BasicTools 0.6/0.6/0.6", "vips maplut 16-bit", "-", kernel(MP_calcPixelBasicTools, p), maplut);
    }
    {
        std::shared_ptr<MP_Params> p = record();
        p->p[0][0] = 0.3f;
        p->p[1][0] = 0.5f;
        p->p[2][0] = 0.8f;
        p->p[3][1] = 100.0f;
        add("GammaColor 0.3/0.5/0.8", "memcpy of the image", "<= 3", kernel(MP_calcPixelGammaColor, p), memcpyImage);
        std::shared_ptr<MP_Params> s = record();
        for (int ch = 0; ch < 3; ++ch) {
            s->p[2 * ch][0] = 0.4f;
            s->p[2 * ch + 1][0] = 0.6f;
        }
        s->p[6][1] = 100.0f;
        add("SigmoidColor 0.4/0.6", "memcpy of the image", "<= 3", kernel(MP_calcPixelSigmoidColor, s), memcpyImage);
    }
    // ---- each new path beside the path it replaces, in the same rounds ------------------------
    auto earlierPath = [](std::function<void()> run, std::function<void(bool)> choose) {
        return [run, choose] {
            choose(false);
            run();
            choose(true);
        };
    };
    const auto untiled = [](bool on) {
        mp_geometry::mappedTilesEnabled = on;
        mp_artistic::directWritesEnabled = on;
        mp_sampler::spanLanesEnabled = on;
    };
    {
        auto rotate = kernel(MP_calcPixelRotate, rotateRecord(-30.0f));
        add("Rotate -30 deg", "our per-pixel walk, scratch copy", "-", rotate, earlierPath(rotate, untiled));
        auto frame = kernel(MP_calcPixelAddFrame, geometryRecord({0.0f}, 1, 2));
        add("AddFrame 50 %", "our per-pixel walk, scratch copy", "-", frame, earlierPath(frame, untiled));
        auto half = [] {
            const std::vector<uint16_t>& src = benchEdgeImage(W, H);
            MP_MT_CropAndScaleRGB48(W / 2, H / 2, W / 2, W, H, 0, 0, W, H, src.data(), destination().data());
        };
        add("Resample 1/2 (box path)", "our general weighted box", "-", half,
            earlierPath(half, [](bool on) { MP_SetIntegerBoxPath(on); }));
        std::shared_ptr<MP_Params> p = record();
        p->p[0][0] = p->p[1][0] = p->p[2][0] = 0.6f;
        flatCurve(*p, 3, 1.0f);
        p->p[4][1] = 100.0f;
        auto basic = kernel(MP_calcPixelBasicTools, p);
        add("BasicTools 0.6/0.6/0.6", "our per-pixel form", "-", basic,
            earlierPath(basic, [](bool on) { mp_colour::channelTables16Enabled = on; }));
        std::shared_ptr<MP_Params> m = record();
        m->p[0][0] = 0.5f;
        flatCurve(*m, 1, 1.0f);
        m->p[2][1] = 100.0f;
        auto median = kernel(MP_calcPixelDeNoiseMedian, m);
        add("DeNoiseMedian 3x3 (8 threads)", "our column sorts per vector", "-", median,
            earlierPath(median, [](bool on) { mp_denoise::medianSortedColumnsEnabled = on; }));
    }
    // ---- stack runs: beside the kernel call and beside the peer -------------------------------
    {
        struct Operator
        {
            std::string name;
            const char* kernel;
            std::shared_ptr<MP_Params> record;
            std::string peerRow; // the pair whose peer the stack run meets
        };
        std::vector<Operator> operators;
        operators.push_back({"AddFrame 50 %", "MP_calcPixelAddFrame", geometryRecord({0.0f}, 1, 2), "AddFrame 50 %"});
        std::shared_ptr<MP_Params> m = record();
        m->p[0][0] = 0.5f;
        flatCurve(*m, 1, 1.0f);
        m->p[2][1] = 100.0f;
        operators.push_back({"DeNoiseMedian 3x3", "MP_calcPixelDeNoiseMedian", m, "DeNoiseMedian 3x3 (8 threads)"});
        std::shared_ptr<MP_Params> b = record();
        b->p[0][0] = b->p[1][0] = b->p[2][0] = 0.6f;
        flatCurve(*b, 3, 1.0f);
        b->p[4][1] = 100.0f;
        operators.push_back({"BasicTools 0.6/0.6/0.6", "MP_calcPixelBasicTools", b, "BasicTools 0.6/0.6/0.6"});
        operators.push_back({"Rotate -30 deg", "MP_calcPixelRotate", rotateRecord(-30.0f), "Rotate -30 deg"});
        std::shared_ptr<MP_Params> n = record();
        n->p[0][0] = 0.3f;
        n->p[1][0] = 0.223f;
        flatCurve(*n, 2, 1.0f);
        n->p[3][1] = 100.0f;
        operators.push_back({"DeNoiseLumHD (K2 L3)", "MP_calcPixelDeNoiseLumHD", n, "DeNoiseLumHD (K2 L3)"});
        const size_t peerPairs = pairs.size();
        for (const Operator& o : operators) {
            const std::string stack = o.name + " stack run";
            std::function<void()> call = kernelByName(o.kernel, o.record);
            add(stack, "its kernel call", "<= 1.3", stackRun(o.kernel, o.record), call, refillResult);
            if (MP_writesTargetApart(o.kernel)) {
                std::function<void()> inPlace = [run = stackRun(o.kernel, o.record)] {
                    CPostProcessing::spareTargetsEnabled = false;
                    run();
                    CPostProcessing::spareTargetsEnabled = true;
                };
                add(stack, "the stack run in place (earlier)", "-", stackRun(o.kernel, o.record), inPlace,
                    refillResult);
            }
            if (std::string(o.kernel) == "MP_calcPixelDeNoiseLumHD") {
                // A full run denoises twice: the second pass at a third of the strength.
                auto second = std::make_shared<MP_Params>(*o.record);
                second->p[0][0] *= 0.33333f;
                second->p[1][0] *= 0.5f;
                std::function<void()> two = [call, second, kernel = o.kernel] {
                    call();
                    kernelByName(kernel, second)();
                };
                add(stack, "its two kernel passes", "<= 1.3", stackRun(o.kernel, o.record), two, refillResult);
            }
            for (size_t i = 0; i < peerPairs; ++i)
                if (pairs[i].what == o.peerRow && peerCalls[i] && pairs[i].target != "-")
                    add(stack, pairs[i].peer, "<= 1.5", stackRun(o.kernel, o.record), peerCalls[i], refillResult);
        }
    }
    add("banded copy (8 threads)", "memcpy of the image", "-",
        [] {
            const std::vector<uint16_t>& src = benchEdgeImage(W, H);
            MP_MT_CopyRGB48(src.data(), destination().data(), W, H);
        },
        memcpyImage);

    std::printf("24 MP RGB48, %d threads, %d interleaved rounds; load average before: %s\n", THREADS, rounds,
                BenchLoadAverage().c_str());
    BenchPrintPairHeader(40);
    for (const BenchPair& p : pairs)
        if (p.what.find(only) != std::string::npos)
            BenchRunPair(p, rounds, 40);
    std::printf("load average after: %s\n", BenchLoadAverage().c_str());
    CPostProcessing::freeResultBuffers();
    MP_UI_Release();
    return 0;
}
