// The previews' background calculation: a real worker thread runs the RAW
// chain (through a recording kernel runner, or the real kernels), one thread
// at a time in the whole process, under the window's input lock.
#include "RawControlsFixture.h"

#include "raw/CRawModuleCalcThread.h"
#include "raw/CRawModuleImage.h"
#include "raw/CRawModuleLabel.h"

#include "engine/core/MP_State.h"
#include "engine/pixels/MP_Conversions.h"
#include "model/exposure/CExposure.h"
#include "tests/common/RawBlocks.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimer>

#include <atomic>
#include <cmath>
#include <mutex>
#include <semaphore>
#include <string>
#include <thread>
#include <vector>

namespace {
using V = SRawModuleData;

// What the recording runner saw, and the gate that holds a calculation open.
struct RunnerRecord
{
    std::string kernel;
    int stepId;
    float offset;
    float scale;
    std::thread::id thread;
    uint16_t* destination;
};
// Guards g_calcRecords, because the runner appends from the worker thread while the test thread
// clears and reads the vector.
std::mutex g_calcRecordMutex;
std::vector<RunnerRecord> g_calcRecords;
// Atomic because the test thread sets it and the worker reads it inside the runner.
std::atomic<bool> g_calcGated{false};
// Starts at zero, so a gated runner blocks in acquire until Release hands out one permit per held
// calculation.
std::counting_semaphore<8> g_calcGate{0};
// Released by the runner as it enters, so WaitEntered knows a worker is inside the kernel before
// the test acts.
std::counting_semaphore<8> g_calcEntered{0};

// Records each call, then writes 65535 minus each 16-bit source value over width * height * 3
// channels, e.g. 0x2000 becomes 0xDFFF; the unnamed arguments are ignored and 0 is returned.
int invertingCalcRunner(const char* kernel, int width, int height, uint16_t* source, uint16_t* destination, int, int,
                        MP_Params*, int stepId, float offset, float scale, bool, bool)
{
    {
        std::lock_guard<std::mutex> lock(g_calcRecordMutex);
        g_calcRecords.push_back({kernel, stepId, offset, scale, std::this_thread::get_id(), destination});
    }
    // Entered is released before the gate is taken, so the test can observe and act while this
    // calculation is held open.
    if (g_calcGated) {
        g_calcEntered.release();
        g_calcGate.acquire();
    }
    // Widening to size_t before multiplying keeps the channel count from overflowing int.
    for (size_t i = 0; i < size_t(width) * size_t(height) * 3; ++i)
        destination[i] = uint16_t(65535 - source[i]);
    return 0;
}

// A preview as the window's views use it: the large view's or the
// thumbnails' result buffer, and a recorder in place of the histogram.
class TestRawLabel : public CRawModuleLabel
{
public:
    TestRawLabel(QWidget* parent, bool bSmall) : CRawModuleLabel(parent, bSmall) {}
    // Tests compare the runner's destination and the shown data against HandleClearPolicy of
    // exactly these two shared buffers.
    Helper::CGrowingBuffer<unsigned short>& ResultBuffer() override
    {
        return m_bSmall ? RawModuleThumbnailResultBuffer() : RawModuleImageResultBuffer();
    }
    void ImageShown(const SBufferDesc& desc) override { m_Shown.push_back(desc); }
    // A calculation is requested only while UpdatePending has left the label marked pending.
    void Update(bool bRecalculate, int iExposureIndex, const SRawModuleData* pData)
    {
        UpdatePending(bRecalculate);
        if (m_bCalcPending)
            RequestCalculation(iExposureIndex, pData);
    }
    std::vector<SBufferDesc> m_Shown;
};

class RawCalcThread : public RawControlsFixture
{
protected:
    void SetUp() override
    {
        RawControlsFixture::SetUp();
        // Records and the gate flag are reset before the series loads, so nothing from an earlier
        // test leaks into the counts.
        g_calcRecords.clear();
        g_calcGated = false;
        LoadSeries(300, 200);
        OpenPanel(false);
        // A neutral block with only the exposure raised to 0.55 EV, which the real chain should
        // brighten.
        m_data = NeutralRawBlock();
        *m_data.ValueFloat(V::eEXPOSE_EV) = 0.55f;
    }
    void TearDown() override
    {
        // Clears any runner a test installed and ungates, so a later test's calculations are
        // neither recorded nor held.
        SetExposureKernelRunner(nullptr);
        g_calcGated = false;
        RawControlsFixture::TearDown();
    }
    std::unique_ptr<TestRawLabel> MakeLabel(bool bSmall)
    {
        auto label = std::make_unique<TestRawLabel>(nullptr, bSmall);
        // The thumbnail label gets 170 x 130 and the large one 600 x 400, whose centre the spinner
        // test uses.
        label->resize(bSmall ? 170 : 600, bSmall ? 130 : 400);
        label->show();
        return label;
    }
    // Holds every calculation inside the runner until Release.
    void Gate()
    {
        SetExposureKernelRunner(invertingCalcRunner);
        g_calcGated = true;
    }
    // A failed ASSERT here returns only from this helper, not from the calling test.
    static void WaitEntered() { ASSERT_TRUE(g_calcEntered.try_acquire_for(std::chrono::seconds(10))); }
    static void Release() { g_calcGate.release(); }
    static QImage Expected(const uint16_t* pixels, int w, int h)
    {
        std::vector<uint32_t> argb(size_t(w) * size_t(h));
        MP_MT_ConvertRGB48ToARGB32(w, h, pixels, argb.data());
        // copy() is needed because the wrapping QImage does not own argb, which is freed when this
        // returns.
        return QImage(reinterpret_cast<const uchar*>(argb.data()), w, h, 4 * w, QImage::Format_ARGB32).copy();
    }
    // The first exposure; its m_pImage is the 300 x 200 RGB48 source every calculation reads.
    CExposure* Master() const { return m_series->m_vExposures[0]; }
    SRawModuleData m_data;
};

// Averages qGray over every pixel, used only to compare overall brightness.
double MeanGrey(const QImage& image)
{
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += qGray(image.pixel(x, y));
    return sum / (double(image.width()) * image.height());
}

TEST_F(RawCalcThread, UpdateDevelopsTheFullImageOnAWorkerAndShowsIt)
{
    SetExposureKernelRunner(invertingCalcRunner);
    auto label = MakeLabel(false);
    QSignalSpy updates(label.get(), &CRawModuleLabel::SigUpdate);
    label->Update(true, 0, &m_data);
    // Right after Update the worker has already started: pending and running are both set and the
    // window's input is locked.
    EXPECT_TRUE(label->m_bCalcPending);
    EXPECT_TRUE(label->m_bCalcRunning);
    EXPECT_TRUE(m_window->m_bInputLocked);
    ASSERT_NE(g_pRawModuleCalcThread, nullptr);
    // The worker is parented to the label it calculates for.
    EXPECT_EQ(g_pRawModuleCalcThread->parent(), label.get());
    ASSERT_TRUE(updates.wait(10000));

    // One full-image pass makes exactly one kernel call, with stepId -1, no offset and unit scale.
    ASSERT_EQ(g_calcRecords.size(), 1u);
    const RunnerRecord& call = g_calcRecords[0];
    EXPECT_EQ(call.kernel, "MP_calcPixelExposureValue");
    EXPECT_EQ(call.stepId, -1);
    EXPECT_FLOAT_EQ(call.offset, 0.0f);
    EXPECT_NEAR(call.scale, 1.0f, 1e-4);
    // Proves the kernel ran on the worker, not on the test thread.
    EXPECT_NE(call.thread, std::this_thread::get_id());
    EXPECT_EQ(call.destination, RawModuleImageResultBuffer().HandleClearPolicy());

    // When the result arrives the global thread pointer, both flags, the input lock and the
    // override cursor are all cleared.
    EXPECT_EQ(g_pRawModuleCalcThread, nullptr);
    EXPECT_FALSE(label->m_bCalcPending);
    EXPECT_FALSE(label->m_bCalcRunning);
    EXPECT_FALSE(m_window->m_bInputLocked);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates[0][0].toUInt(), 4u);
    ASSERT_EQ(label->m_Shown.size(), 1u);
    EXPECT_EQ(label->m_Shown[0].size, QSize(300, 200));

    // The expected picture is the master image inverted, converted exactly as the label converts
    // it.
    std::vector<uint16_t> inverted(size_t(300) * 200 * 3);
    for (size_t i = 0; i < inverted.size(); ++i)
        inverted[i] = uint16_t(65535 - Master()->m_pImage[i]);
    EXPECT_EQ(label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), Expected(inverted.data(), 300, 200));
}

TEST_F(RawCalcThread, TheLargeViewKeepsItsFrameWhilePendingThenShowsTheResultOneToOne)
{
    Gate();
    auto view = std::make_unique<CRawModuleImage>(m_window.get());
    // Detached so the unique_ptr alone owns the view and deletes it at the end of the test.
    view->setParent(nullptr);
    // An image area of 150 x 100: the 300 x 200 result at 100 % is zoom 2.
    view->resize(156, 106);
    view->show();
    // The unadjusted source on screen, fitted.
    view->ShowBuffer({Master()->m_pImage, QSize(300, 200)});
    std::vector<SRawModuleBufferDesc> histograms;
    // Stands in for the histogram, recording each buffer the view reports.
    view->m_HistogramHook = [&histograms](const SRawModuleBufferDesc& desc) { histograms.push_back(desc); };
    // Fits the source to the view, which is the frame captured in before.
    view->OnResetZoom();
    QSignalSpy updates(view.get(), &CRawModuleLabel::SigUpdate);
    const QImage before = view->grab().toImage();
    view->Update(true, 0, &m_data);
    EXPECT_TRUE(view->m_bCalcPending);
    // The calculation is now held inside the runner, so the view stays pending for the next steps.
    WaitEntered();
    // A paint while pending keeps the last frame, even after a zoom change.
    view->SetZoom(2.0f);
    EXPECT_EQ(view->grab().toImage(), before);
    view->SetZoom(1.0f);
    // Zoom is put back to 1 before release, yet the result is still shown at zoom 2, as checked
    // below.
    Release();
    ASSERT_TRUE(updates.wait(10000));
    EXPECT_FALSE(m_window->m_bInputLocked);
    EXPECT_EQ(updates.last().at(0).toUInt(), 4u);

    // The histogram sees one 300 x 200 buffer, the large view's result buffer.
    ASSERT_EQ(histograms.size(), 1u);
    EXPECT_EQ(histograms[0].pData, RawModuleImageResultBuffer().HandleClearPolicy());
    EXPECT_EQ(histograms[0].size, QSize(300, 200));
    // Zoom 2 with reset cleared means the result is shown one to one over the 150 x 100 area.
    EXPECT_FLOAT_EQ(view->m_fZoom, 2.0f);
    EXPECT_FALSE(view->m_bResetZoom);
    // Screen pixel (3 + i, 3 + j) shows image pixel (75 + i, 50 + j), inverted.
    const QImage frame = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::vector<uint16_t> inverted(size_t(300) * 200 * 3);
    for (size_t i = 0; i < inverted.size(); ++i)
        inverted[i] = uint16_t(65535 - Master()->m_pImage[i]);
    const QImage expected = Expected(inverted.data(), 300, 200);
    // Sampling every 7th pixel; the alpha byte is masked off. The offsets 75 and 50 are half of
    // 300 - 150 and 200 - 100, so the centre of the image is shown.
    for (int j = 0; j < 100; j += 7)
        for (int i = 0; i < 150; i += 7)
            ASSERT_EQ(frame.pixel(3 + i, 3 + j) & 0xFFFFFF, expected.pixel(75 + i, 50 + j) & 0xFFFFFF) << i << " " << j;
}

TEST_F(RawCalcThread, EveryShownPixmapKeepsItsPixelsWhileOtherBuffersAreShown)
{
    auto view = MakeLabel(false);
    auto thumbnail = MakeLabel(true);
    // Reads the red channel at one pixel; for grey input this is the high byte, e.g. 0x8000 gives
    // 0x80.
    const auto grey = [](const QPixmap& pixmap) { return qRed(pixmap.toImage().pixel(20, 15)); };
    std::vector<uint16_t> mid(size_t(40) * 30 * 3, 0x8000);
    std::vector<uint16_t> dark(mid.size(), 0x2000);
    std::vector<uint16_t> light(mid.size(), 0xF000);
    view->ShowBuffer({mid.data(), QSize(40, 30)});
    // A copy of the view's pixmap taken before any other buffer is converted.
    const QPixmap held = view->pixmap();
    // Both labels convert through the one display buffer.
    thumbnail->ShowBuffer({dark.data(), QSize(40, 30)});
    // The view still shows 0x80 after the thumbnail used the shared display buffer.
    EXPECT_EQ(grey(view->pixmap()), 0x80);
    EXPECT_EQ(grey(thumbnail->pixmap()), 0x20);
    view->ShowBuffer({light.data(), QSize(40, 30)});
    EXPECT_EQ(grey(view->pixmap()), 0xF0);
    // The held copy keeps 0x80 even after the view itself switched to the light buffer.
    EXPECT_EQ(grey(held), 0x80);
    EXPECT_EQ(grey(thumbnail->pixmap()), 0x20);
}

TEST_F(RawCalcThread, TheRealChainBrightensTheShownImage)
{
    auto label = MakeLabel(false);
    QSignalSpy updates(label.get(), &CRawModuleLabel::SigUpdate);
    label->Update(true, 0, &m_data);
    // A longer wait than the recording runner needs, as the real chain does actual work.
    ASSERT_TRUE(updates.wait(20000));
    const QImage source = Expected(Master()->m_pImage, 300, 200);
    const QImage shown = label->pixmap().toImage();
    ASSERT_EQ(shown.size(), QSize(300, 200));
    EXPECT_GT(MeanGrey(shown), MeanGrey(source) + 3.0);
}

TEST_F(RawCalcThread, TheSpinnerAppearsOnlyAfterTheDelayAndWalksClockwise)
{
    SetExposureKernelRunner(invertingCalcRunner);
    auto label = MakeLabel(false);
    {
        QSignalSpy updates(label.get(), &CRawModuleLabel::SigUpdate);
        label->Update(true, 0, &m_data);
        ASSERT_TRUE(updates.wait(10000));
        QTest::qWait(700);
        EXPECT_FALSE(label->m_bShowSpinner);
    }
    Gate();
    QSignalSpy updates(label.get(), &CRawModuleLabel::SigUpdate);
    label->Update(true, 0, &m_data);
    WaitEntered();
    // At about 300 ms the spinner is still hidden and by about 750 ms it shows, so the delay lies
    // between.
    QTest::qWait(300);
    EXPECT_FALSE(label->m_bShowSpinner);
    QTest::qWait(450);
    EXPECT_TRUE(label->m_bShowSpinner);

    // The white dot sits where the index says; the index counts down, which
    // walks the dot clockwise.
    const int before = label->m_iSpinnerIndex;
    QTest::qWait(250);
    const int after = label->m_iSpinnerIndex;
    // Counting down modulo 16: e.g. before 2 and after 15 give (2 - 15 + 16) % 16 = 3 steps.
    const int steps = (before - after + 16) % 16;
    EXPECT_GE(steps, 1);
    EXPECT_LE(steps, 4);
    // The centre of the 600 x 400 label.
    const QPoint centre(300, 200);
    const auto dotPixel = [&](const QImage& grab, int index) {
        // Index i sits at i * 22.5 degrees counter-clockwise from three o'clock on radius 40; y is
        // subtracted because screen y grows downward.
        const double a = index * 22.5 * M_PI / 180.0;
        return grab.pixelColor(int(std::lround(centre.x() + 40 * std::cos(a))),
                               int(std::lround(centre.y() - 40 * std::sin(a))));
    };
    MP_UI_SetProgress(0.25f);
    // Stopping the timer freezes the index, so the grab and m_iSpinnerIndex agree.
    label->m_pProgressTimer->stop();
    label->repaint();
    const QImage grab = label->grab().toImage();
    const int white = label->m_iSpinnerIndex;
    EXPECT_EQ(dotPixel(grab, white), QColor(Qt::white));
    // Index + 8 is the dot opposite, 180 degrees away, which is black.
    EXPECT_EQ(dotPixel(grab, (white + 8) % 16), QColor(Qt::black));

    // Progress 0.25: the ring is white from 12 to 3 o'clock, black after.
    const auto ringPixel = [&](double degreesClockwiseFromTwelve) {
        // Angles here run clockwise from twelve on radius 28, the ring inside the dots.
        const double a = degreesClockwiseFromTwelve * M_PI / 180.0;
        return grab.pixelColor(int(std::lround(centre.x() + 28 * std::sin(a))),
                               int(std::lround(centre.y() - 28 * std::cos(a))));
    };
    // 10, 45 and 80 degrees lie within the first quarter that progress 0.25 fills; the rest lie
    // beyond it.
    for (double degrees : {10.0, 45.0, 80.0})
        EXPECT_EQ(ringPixel(degrees), QColor(Qt::white)) << degrees;
    for (double degrees : {100.0, 180.0, 270.0, 350.0})
        EXPECT_EQ(ringPixel(degrees), QColor(Qt::black)) << degrees;

    Release();
    ASSERT_TRUE(updates.wait(10000));
    EXPECT_FALSE(label->m_bShowSpinner);
}

TEST_F(RawCalcThread, OneThreadAtATimeAndPendingLabelsStartAtTheNextPass)
{
    Gate();
    auto view = MakeLabel(false);
    auto thumbnail = MakeLabel(true);
    QSignalSpy viewUpdates(view.get(), &CRawModuleLabel::SigUpdate);
    QSignalSpy thumbnailUpdates(thumbnail.get(), &CRawModuleLabel::SigUpdate);
    view->Update(true, 0, &m_data);
    WaitEntered();
    // The one worker running the view's held calculation.
    CRawModuleCalcThread* first = g_pRawModuleCalcThread;
    ASSERT_NE(first, nullptr);

    // A second request while a worker runs starts no new thread: the thumbnail stays pending but
    // not running.
    thumbnail->Update(true, 0, &m_data);
    EXPECT_EQ(g_pRawModuleCalcThread, first);
    EXPECT_TRUE(thumbnail->m_bCalcPending);
    EXPECT_FALSE(thumbnail->m_bCalcRunning);

    // The update pass after the view's result: the thumbnail starts then.
    QObject::connect(view.get(), &CRawModuleLabel::SigUpdate, thumbnail.get(),
                     [&] { thumbnail->Update(false, 0, &m_data); });
    // Ungated before release, so the thumbnail's own calculation runs through without blocking.
    g_calcGated = false;
    Release();
    ASSERT_TRUE(viewUpdates.wait(10000));
    EXPECT_EQ(view->m_Shown.size(), 1u);
    // The thumbnail may already have finished while the view's wait returned, so wait only if no
    // signal came yet.
    if (thumbnailUpdates.isEmpty()) {
        ASSERT_TRUE(thumbnailUpdates.wait(10000));
    }
    EXPECT_FALSE(thumbnail->m_bCalcPending);
    int tw = 0;
    int th = 0;
    // The thumbnail's result takes the size FitThumbnailSize gives for the preview dimensions.
    CExposureSeries::FitThumbnailSize(unsigned(Master()->m_iPreviewWidth), unsigned(Master()->m_iPreviewHeight), &tw,
                                      &th);
    ASSERT_EQ(thumbnail->m_Shown.size(), 1u);
    EXPECT_EQ(thumbnail->m_Shown[0].size, QSize(tw, th));
    EXPECT_EQ(thumbnail->m_Shown[0].pData, RawModuleThumbnailResultBuffer().HandleClearPolicy());
    // One kernel call for the view and one for the thumbnail.
    EXPECT_EQ(g_calcRecords.size(), 2u);
}

TEST_F(RawCalcThread, NothingStartsForAMissingExposureOrWhileAPickingModeHoldsTheLock)
{
    SetExposureKernelRunner(invertingCalcRunner);
    auto label = MakeLabel(false);
    // None of these indices starts a calculation; the label stays pending and the input stays
    // unlocked.
    for (int index : {-1, 1, 7}) {
        label->Update(true, index, &m_data);
        EXPECT_EQ(g_pRawModuleCalcThread, nullptr) << index;
        EXPECT_TRUE(label->m_bCalcPending) << index;
        EXPECT_FALSE(m_window->m_bInputLocked) << index;
    }

    // The controls take the lock as a picking mode would, which blocks any calculation from
    // starting.
    ASSERT_TRUE(m_window->LockInput(m_window->m_pControls));
    label->Update(true, 0, &m_data);
    EXPECT_EQ(g_pRawModuleCalcThread, nullptr);
    EXPECT_TRUE(label->m_bCalcPending);
    m_window->UnlockInput();
    QSignalSpy updates(label.get(), &CRawModuleLabel::SigUpdate);
    // No recalculation is asked here, but the label is still pending from before, so the worker
    // starts now.
    label->Update(false, 0, &m_data);
    EXPECT_NE(g_pRawModuleCalcThread, nullptr);
    ASSERT_TRUE(updates.wait(10000));
    EXPECT_EQ(label->m_Shown.size(), 1u);
    EXPECT_EQ(g_calcRecords.size(), 1u);
}

TEST_F(RawCalcThread, DeletingALabelWhileItsCalculationRunsWaitsForIt)
{
    Gate();
    auto label = MakeLabel(false);
    label->Update(true, 0, &m_data);
    WaitEntered();
    // A QPointer becomes null once the worker object is deleted.
    QPointer<CRawModuleCalcThread> thread = g_pRawModuleCalcThread;
    ASSERT_FALSE(thread.isNull());
    // The main thread blocks inside the label's destructor, so another thread must release the
    // gate.
    std::thread releaser([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        Release();
    });
    // Deleting the label waits for its held calculation to finish before returning.
    label.reset();
    releaser.join();
    EXPECT_TRUE(thread.isNull());
    EXPECT_EQ(g_pRawModuleCalcThread, nullptr);
    EXPECT_FALSE(m_window->m_bInputLocked);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Delivers any events the finished calculation posted before the next test.
    QApplication::processEvents();
}

// Records every event a widget gets.
class EventRecorder : public QWidget
{
public:
    using QWidget::QWidget;
    std::vector<QEvent::Type> m_Types;
    // True if any event of that type reached this widget.
    bool Got(QEvent::Type type) const { return std::find(m_Types.begin(), m_Types.end(), type) != m_Types.end(); }

protected:
    bool event(QEvent* event) override
    {
        // Records the type before normal handling, so events that arrive are seen even if the
        // widget ignores them.
        m_Types.push_back(event->type());
        return QWidget::event(event);
    }
};

// Groups the input-lock tests under their own name with the panel fixture.
class RawInputLock : public RawControlsFixture
{
};

TEST_F(RawInputLock, WhileHeldUserInputIsSwallowedButShortcutsAndTimersRun)
{
    OpenPanel(true);
    CRawModule* window = m_window.get();
    auto* button = new QPushButton("x", window);
    auto* edit = new QLineEdit(window);
    auto* spin = new QSpinBox(window);
    auto* recorder = new EventRecorder(window);
    for (QWidget* w : std::initializer_list<QWidget*>{button, edit, spin, recorder}) {
        // Places the four widgets side by side at x 10, 100, 200 and 300.
        w->setGeometry(w == button ? 10 : w == edit ? 100 : w == spin ? 200 : 300, 10, 80, 30);
        w->show();
        w->raise();
    }
    spin->setRange(0, 100);
    spin->setValue(50);
    int shortcutHits = 0;
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), window);
    QObject::connect(shortcut, &QShortcut::activated, [&] { ++shortcutHits; });
    QSignalSpy clicks(button, &QPushButton::clicked);
    QApplication::processEvents();

    // A lock with no requester succeeds and shows the forbidden cursor; a second lock fails while
    // one is held.
    ASSERT_TRUE(window->LockInput(nullptr));
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    EXPECT_FALSE(window->LockInput(nullptr));

    struct Case
    {
        const char* what;
        std::function<void()> act;
        std::function<bool()> happened;
    };
    // Each case pairs an input action with a check of whether it reached its widget.
    const std::vector<Case> cases = {
        {"click on another button", [&] { QTest::mouseClick(button, Qt::LeftButton); },
         [&] { return clicks.count() > 0; }},
        {"key press", [&] {
             edit->setFocus();
             QTest::keyClick(edit, Qt::Key_A);
         },
         [&] { return !edit->text().isEmpty(); }},
        {"wheel turn", [&] { SendWheel(spin, QPoint(40, 15), 1); }, [&] { return spin->value() != 50; }},
        {"double click", [&] { QTest::mouseDClick(recorder, Qt::LeftButton); },
         [&] { return recorder->Got(QEvent::MouseButtonDblClick); }},
        {"tool tip", [&] {
             QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), recorder->mapToGlobal(QPoint(5, 5)));
             QApplication::sendEvent(recorder, &help);
         },
         [&] { return recorder->Got(QEvent::ToolTip); }},
    };
    for (const Case& c : cases) {
        c.act();
        QApplication::processEvents();
        EXPECT_FALSE(c.happened()) << c.what;
    }

    // The shortcut still fires while input is held.
    QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(shortcutHits, 1);
    bool timerFired = false;
    QTimer::singleShot(10, [&] { timerFired = true; });
    QTest::qWait(100);
    EXPECT_TRUE(timerFired);
    // Rejecting the dialog while locked leaves it open.
    window->reject();
    EXPECT_TRUE(window->isVisible());

    window->UnlockInput();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(window->m_bInputLocked);
    // After unlocking, the same actions all take effect.
    for (const Case& c : cases) {
        c.act();
        QApplication::processEvents();
        EXPECT_TRUE(c.happened()) << c.what << " after the lock";
    }
}

TEST_F(RawInputLock, OnlyTheRequesterGetsMousePressesAndReleases)
{
    OpenPanel(true);
    CRawModule* window = m_window.get();
    auto* requester = new EventRecorder(window);
    auto* other = new EventRecorder(window);
    requester->setGeometry(10, 10, 80, 30);
    other->setGeometry(100, 10, 80, 30);
    requester->show();
    other->show();
    QApplication::processEvents();
    // The requester is recorded in m_pLockRequester and cleared again by UnlockInput.
    ASSERT_TRUE(window->LockInput(requester));
    EXPECT_EQ(window->m_pLockRequester, requester);
    QTest::mousePress(requester, Qt::LeftButton);
    QTest::mouseRelease(requester, Qt::LeftButton);
    QTest::mousePress(other, Qt::LeftButton);
    QTest::mouseRelease(other, Qt::LeftButton);
    EXPECT_TRUE(requester->Got(QEvent::MouseButtonPress));
    EXPECT_TRUE(requester->Got(QEvent::MouseButtonRelease));
    EXPECT_FALSE(other->Got(QEvent::MouseButtonPress));
    EXPECT_FALSE(other->Got(QEvent::MouseButtonRelease));
    window->UnlockInput();
    EXPECT_EQ(window->m_pLockRequester, nullptr);
    // Unlocking twice pops nobody else's cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    window->UnlockInput();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QApplication::restoreOverrideCursor();
}
} // namespace
