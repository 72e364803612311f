/*
 * Tests how a prepared CExposure turns into Qt pixmaps and how the display buffer shared by every
 * exposure lives and dies. GetPixmap fits the picture into a box while keeping its aspect ratio,
 * or draws it full size when the box is 0 x 0; the histogram and weight-map pixmaps follow the
 * same sizing. The static s_pDisplayBuffer, s_iDisplayBufferPixels, s_iInstanceCount and
 * s_PreviewBackground are shared by all instances, so each test expects to start with no exposure
 * alive. Further tests ask for pixmaps from worker threads while the main thread runs its event
 * loop, and convert raw 48-bit RGB straight to a pixmap.
 */
#include "model/exposure/CExposure.h"
#include "model/CThreadSafePixmap.h"
#include "ModelFixture.h"
#include "model/ModelState.h"
#include "engine/core/MP_State.h"

#include <QThread>

#include <atomic>

namespace {
class RenderTest : public ModelTest
{
protected:
    // A prepared exposure of w x h in the colour 0xRRGGBB.
    std::unique_ptr<CExposure> exposure(int w, int h, uint32_t colour)
    {
        // The bitmap is built in memory with one colour; LoadFile gets it together with a path,
        // and Prepare then makes the image and its preview.
        auto e = std::make_unique<CExposure>();
        FIBITMAP* b = makeRGB8(w, h, [colour](int, int) { return colour; });
        EXPECT_TRUE(e->LoadFile("/p/x.png", b));
        ::testing::internal::CaptureStdout();
        EXPECT_TRUE(e->Prepare(b, -1.0f));
        ::testing::internal::GetCapturedStdout();
        return e;
    }
};
} // namespace

TEST_F(RenderTest, PixmapsFitTheBoxAndThumbnailsComeFromThePreview)
{
    auto e = exposure(400, 300, 0x336699);
    // A 400 x 300 picture in a 100 x 100 box is scaled by min(100/400, 100/300) = 0.25, giving 100
    // x 75.
    const QPixmap thumb = e->GetPixmap(100, 100);
    EXPECT_EQ(thumb.size(), QSize(100, 75));
    // Pixels come back as ARGB with full alpha, so the colour 0x336699 reads 0xFF336699.
    EXPECT_EQ(thumb.toImage().pixel(50, 40), 0xFF336699u);

    // The first byte is cleared first, so the check below shows that the full-size render writes
    // the picture's own colour into it.
    IExposure::s_PreviewBackground[0] = 0;
    const QPixmap full = e->GetPixmap(0, 0);
    EXPECT_EQ(full.size(), QSize(400, 300));
    EXPECT_EQ(IExposure::s_PreviewBackground[0], 0x33);
    EXPECT_EQ(IExposure::s_PreviewBackground[1], 0x66);
    EXPECT_EQ(IExposure::s_PreviewBackground[2], 0x99);

    // A box of -1 x -1 draws the histogram at the picture's full size; afterwards the background
    // holds 0x2E rather than the picture colour.
    const QPixmap histogram = e->GetHistogramPixmap(-1, -1, true, true, true, true, false);
    EXPECT_EQ(histogram.size(), QSize(400, 300));
    EXPECT_EQ(IExposure::s_PreviewBackground[0], 0x2E);
    EXPECT_EQ(IExposure::s_PreviewBackground[2], 0x2E);

    const QPixmap weights = e->GetWeightmapPixmap(200, 200);
    // 400 x 300 in a 200 x 200 box is halved, to 200 x 150.
    EXPECT_EQ(weights.size(), QSize(200, 150));
}

TEST_F(RenderTest, DisplayBufferGrowsToEveryRenderAndGoesWithTheLastExposure)
{
    auto small = exposure(160, 120, 0x101010);
    ASSERT_NE(IExposure::s_pDisplayBuffer, nullptr);
    // Preparing the first exposure already makes the buffer, sized to exactly that exposure's
    // pixels.
    EXPECT_EQ(IExposure::s_iDisplayBufferPixels, size_t(160 * 120));
    {
        auto large = exposure(640, 480, 0x202020);
        const QPixmap p = large->GetPixmap(0, 0);
        EXPECT_EQ(p.size(), QSize(640, 480));
        // The buffer only grows, so after the 640 x 480 render it holds at least that many pixels.
        EXPECT_GE(IExposure::s_iDisplayBufferPixels, size_t(640 * 480));
        EXPECT_EQ(p.toImage().pixel(639, 479), 0xFF202020u);
    }
    // Dropping the large exposure leaves the buffer, since the buffer goes only with the last
    // instance.
    EXPECT_NE(IExposure::s_pDisplayBuffer, nullptr) << "one exposure is still alive";
    small.reset();
    EXPECT_EQ(IExposure::s_pDisplayBuffer, nullptr);
    // With the count at zero the next exposure starts from nothing, so its buffer is sized to 200
    // x 150 and not to the earlier 640 x 480.
    EXPECT_EQ(IExposure::s_iInstanceCount.load(), 0);
    auto next = exposure(200, 150, 0);
    EXPECT_EQ(IExposure::s_iDisplayBufferPixels, size_t(200 * 150));
}

TEST_F(RenderTest, WorkerThreadsGetTheirPixmapFromTheGuiThread)
{
    auto e = exposure(300, 200, 0x00FF00);
    std::atomic<bool> done{false};
    QSize size;
    // The worker writes size and done; the main thread reads size only after wait(), and done is
    // atomic because both threads touch it.
    QThread* worker = QThread::create([&] {
        size = e->GetPixmap(150, 150).size();
        done = true;
    });
    worker->start();
    // The main thread keeps handling events in 10 ms slices until the worker is done, since the
    // test expects the worker's pixmap to come from the GUI thread. A bare wait() before done
    // could leave both threads waiting.
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    worker->wait();
    delete worker;
    // 300 x 200 in a 150 x 150 box is halved, to 150 x 100.
    EXPECT_EQ(size, QSize(150, 100));

    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(0xFF123456u);
    // Built on the GUI thread from a QImage, the pixmap is made directly; a null image gives a
    // null pixmap.
    const CThreadSafePixmap direct(&image);
    EXPECT_EQ(direct.m_Pixmap.toImage().pixel(1, 1), 0xFF123456u);
    const CThreadSafePixmap none(nullptr);
    EXPECT_TRUE(none.m_Pixmap.isNull());
}

TEST_F(RenderTest, RGB48ToPixmapShowsTheHighBytesOfEachChannel)
{
    // Only the high byte of each sample is shown: 0x12FF, 0x3400, 0x56AB give 0x12, 0x34, 0x56,
    // i.e. 0xFF123456, and 0x00FF, 0xA001, 0x7F7F give 0xFF00A07F.
    const uint16_t source[9] = {0x12FF, 0x3400, 0x56AB, 0xFFFF, 0x0000, 0x80FF, 0x00FF, 0xA001, 0x7F7F};
    // The gamma is not applied yet, whatever the view gamma switch says.
    ModelState::SetViewGamma(true);
    // The view gamma and the edit mode are switched on so the test shows they do not change this
    // conversion.
    MP_UI_SetEditMode(1);
    const QImage image = RGB48ToPixmap(source, 3, 1, 3, 1).toImage();
    // Both global switches are restored before the checks, so a failing check cannot leave them on
    // for later tests.
    ModelState::SetViewGamma(false);
    MP_UI_SetEditMode(0);
    ASSERT_EQ(image.size(), QSize(3, 1));
    EXPECT_EQ(image.pixel(0, 0), 0xFF123456u);
    EXPECT_EQ(image.pixel(1, 0), 0xFFFF0080u);
    EXPECT_EQ(image.pixel(2, 0), 0xFF00A07Fu);
}

TEST_F(RenderTest, OnlyTheGuiThreadMakesOrFreesTheDisplayBuffer)
{
    // The buffer rules below depend on no exposure being alive when the test starts.
    ASSERT_EQ(IExposure::s_iInstanceCount.load(), 0);
    // A picture drawn with no exposure alive leaves the buffer; the last
    // exposure to go takes it along.
    exposure(8, 8, 0).reset();
    ASSERT_EQ(IExposure::s_pDisplayBuffer, nullptr);
    // A worker (a batch run) prepares an exposure while the window shows none:
    // the buffer the window draws into is not made on the worker.
    std::unique_ptr<CExposure> onWorker;
    // The exposure is prepared on a worker while none exists on the GUI thread; it is kept in
    // onWorker so it outlives the worker.
    QThread* worker = QThread::create([&] { onWorker = exposure(160, 120, 0x404040); });
    worker->start();
    worker->wait();
    delete worker;
    ASSERT_NE(onWorker, nullptr);
    EXPECT_EQ(IExposure::s_pDisplayBuffer, nullptr) << "made on the worker";
    // The window draws it: the buffer is made on the GUI thread.
    EXPECT_EQ(onWorker->GetPixmap(0, 0).size(), QSize(160, 120));
    ASSERT_NE(IExposure::s_pDisplayBuffer, nullptr);
    // The worker drops the last exposure: the buffer goes once the GUI thread
    // is back in its event loop, unless an exposure was made meanwhile.
    for (const bool madeMeanwhile : {true, false}) {
        SCOPED_TRACE(madeMeanwhile ? "an exposure made meanwhile" : "none made meanwhile");
        // The first pass resets onWorker, so the second pass prepares a fresh exposure, this time
        // on the GUI thread.
        if (!onWorker) {
            onWorker = exposure(160, 120, 0x404040);
            ASSERT_NE(IExposure::s_pDisplayBuffer, nullptr);
        }
        // Dropping the last exposure on a worker must not free the buffer there; the test expects
        // the buffer to be released later, on the GUI thread.
        worker = QThread::create([&] { onWorker.reset(); });
        worker->start();
        worker->wait();
        delete worker;
        EXPECT_NE(IExposure::s_pDisplayBuffer, nullptr) << "freed on the worker";
        // The exposure made here, before the posted events are handled, keeps the buffer alive.
        std::unique_ptr<CExposure> meanwhile = madeMeanwhile ? exposure(100, 80, 0x808080) : nullptr;
        // Posted events are delivered and then handled, so anything the worker queued for the GUI
        // thread runs now.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(IExposure::s_pDisplayBuffer != nullptr, madeMeanwhile);
        if (meanwhile) {
            EXPECT_EQ(meanwhile->GetPixmap(0, 0).size(), QSize(100, 80));
            meanwhile.reset();
            // This exposure was the last one and is dropped on the GUI thread, so the buffer goes
            // at once.
            EXPECT_EQ(IExposure::s_pDisplayBuffer, nullptr);
        }
    }
}
