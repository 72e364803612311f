/*
 * Builds the benchmark dialog and drives its frames: a timer started on each show calls calcView,
 * which copies a 768-pixel window of the source image into a 16-bit RGB buffer, runs the current
 * phase's OpenCL kernel or kernels on that buffer as both input and output, converts it to 32 bits
 * and hands it to the gauge label. Each frame's kernel time is added to the statistics of the
 * phase it fell in, and the report is rebuilt from them. The engine settings are lowered for every
 * frame and put back after it. The two pixel buffers are allocated in the constructor and freed in
 * the destructor.
 */
#include "HDRBenchmarkWindow.h"

#include "BenchmarkPhases.h"
#include "benchmarkQLabel.h"

#include "mainwindow/HDRMainWindow.h"

#include "engine/core/MP_Maths.h"
#include "engine/core/MP_RowBands.h"
#include "engine/core/MP_State.h"
#include "engine/opencl/OpenCLManager.h"
#include "engine/pixels/MP_Conversions.h"
#include "model/CThreadSafePixmap.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_TimeSource.h"
#include "toolkit/GUI_WindowFit.h"
#include "toolkit/GUI_UsageEvents.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {
// Side of the square frame in pixels; both buffers and the kernel's width and height use it.
constexpr int kBenchmarkFrame = 768;
// The gauge is never drawn smaller than this, whatever the screen.
constexpr int kLeastBenchmarkView = 256;

QString WrapBenchmarkTip(const QString& text)
{
    return "<H4><p>" + text + "</p></H4><p></p>";
}

// The engine settings a frame changes, saved before and put back after it.
struct SBenchmarkEngineSettings
{
    // These defaults read the engine's current values whenever an instance is constructed, so the
    // saved object in calcView captures them before SetCheap changes them.
    float unitKernelMultiplier = MP_UI_GetUnitKernelMultiplier();
    float loopstepMultiplier = MP_UI_GetLoopstepMultiplier();
    float kernelExponent = MP_UI_GetKernelExponent();
    int optionBits = MP_UI_GetOptionBits();
    int verbose = MP_UI_GetVerbose();

    // Static, as it only writes engine globals; the lowered values hold for every kernel run until
    // Restore.
    static void SetCheap()
    {
        MP_UI_SetUnitKernelMultiplier(0.25f);
        MP_UI_SetLoopstepMultiplier(0.45f);
        MP_UI_SetKernelExponent(3.5f);
        MP_UI_SetVerbose(0);
        MP_UI_SetOptionBits(0);
    }
    // Verbose goes back to what it was, like the other four.
    void Restore() const
    {
        MP_UI_SetVerbose(verbose);
        MP_UI_SetLoopstepMultiplier(loopstepMultiplier);
        MP_UI_SetKernelExponent(kernelExponent);
        MP_UI_SetUnitKernelMultiplier(unitKernelMultiplier);
        MP_UI_SetOptionBits(optionBits);
    }
};

// The frame's rows out of the source image, 8-bit channels to 16 bits.
struct SBenchmarkCopyJob
{
    const uchar* sourceBits;
    qsizetype sourceBytesPerLine;
    int offset;
    int columns;
    uint16_t* target;
};

// Converts rows firstRow up to endRow: each 8-bit channel is shifted up by 8 bits, so red 0xFF
// becomes 0xFF00, and stored as three uint16 values per pixel. Target rows are always 768 pixels
// apart, however many columns are copied.
void CopyBenchmarkRows(const SBenchmarkCopyJob& job, int firstRow, int endRow)
{
    for (int y = firstRow; y < endRow; ++y) {
        // The offset, in pixels after the row start, selects the scrolled window of the source.
        const auto* source = reinterpret_cast<const QRgb*>(job.sourceBits + y * job.sourceBytesPerLine) + job.offset;
        uint16_t* target = job.target + size_t(y) * kBenchmarkFrame * 3;
        for (int x = 0; x < job.columns; ++x) {
            target[3 * x] = uint16_t(qRed(source[x]) << 8);
            target[3 * x + 1] = uint16_t(qGreen(source[x]) << 8);
            target[3 * x + 2] = uint16_t(qBlue(source[x]) << 8);
        }
    }
}

// The same buffer is passed as input and output, so the kernel works on the frame in place.
void RunBenchmarkKernel(const char* name, uint16_t* frame, MP_Params* params)
{
    OpenCLManager::instance()->executeKernel(name, kBenchmarkFrame, kBenchmarkFrame, frame, frame, 6, 6, params, -1,
                                            0.0f, 0.0f, true, true);
}
} // namespace

HDRBenchmarkWindow::HDRBenchmarkWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    const int screenWidth = MP_UI_GetScreenWidth();
    const bool wide = screenWidth >= 3840;
    // The report is 450 pixels wide, 40 more from a 2560 screen width and 40 more again from 3840,
    // giving 530 on a 3840 screen.
    const int reportWidth = 450 + (screenWidth >= 2560 ? 40 : 0) + (wide ? 40 : 0);
    setWindowTitle(tr("Benchmark Window Title"));

    auto* column = new QVBoxLayout();
    mainLayout()->addLayout(column);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    auto* textSizeRow = new QHBoxLayout();
    column->addLayout(textSizeRow);
    m_pTextSizeComboBox = new GUI::CComboBox(this, false);
    m_pTextSizeComboBox->setToolTip(WrapBenchmarkTip(tr("tooltip BenchnarkWindow TextSize Combobox")));
    m_pTextSizeComboBox->setFixedSize(reportWidth, wide ? 32 : 24);
    m_pTextSizeComboBox->addItems(
        {tr("textgröße: klein"), tr("textgröße: normal"), tr("textgröße: groß"), tr("textgröße: sehr groß")});
    // Index 1, "normal", is the report's default font offset.
    m_pTextSizeComboBox->setCurrentIndex(1);
    connect(m_pTextSizeComboBox, &QComboBox::currentIndexChanged, this, &HDRBenchmarkWindow::textSizeComboBoxChanged);
    textSizeRow->addWidget(m_pTextSizeComboBox, 0, Qt::AlignRight | Qt::AlignVCenter);

    auto* imageRow = new QHBoxLayout();
    column->addLayout(imageRow);
    m_pGauge = new benchmarkQLabel(this);
    m_pGauge->setScaledContents(true);
    // The gauge starts at full frame size; fitViewToScreen may shrink it.
    m_pGauge->setFixedSize(kBenchmarkFrame, kBenchmarkFrame);
    imageRow->addWidget(m_pGauge);
    m_pReportBrowser = new QTextBrowser(this);
    m_pReportBrowser->setReadOnly(true);
    m_pReportBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pReportBrowser->setOpenExternalLinks(true);
    m_pReportBrowser->setFixedSize(reportWidth, kBenchmarkFrame);
    imageRow->addWidget(m_pReportBrowser);

    auto* exitRow = new QHBoxLayout();
    column->addLayout(exitRow);
    m_pExitButton = new QPushButton(tr("Benchmark Exit"), this);
    m_pExitButton->setFixedSize(wide ? QSize(120, 42) : QSize(90, 34));
    m_pExitButton->setToolTip(WrapBenchmarkTip(tr("tooltip BenchnarkWindow verlassen")));
    if (g_pMainWindow)
        g_pMainWindow->setGreenButtonStyle(m_pExitButton);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRBenchmarkWindow::exitClicked);
    exitRow->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);

    // Called after every widget is added, so sizeHint includes them all.
    fitViewToScreen();

    // 768 x 768 is 589,824 pixels: 3,538,944 bytes for three 16-bit channels and 2,359,296 for
    // four bytes per pixel. A failed malloc leaves a null pointer, and calcView then skips
    // copying, kernels and display.
    const size_t pixels = size_t(kBenchmarkFrame) * kBenchmarkFrame;
    m_pRGB48Buffer = static_cast<uint16_t*>(std::malloc(pixels * 3 * sizeof(uint16_t)));
    m_pARGB32Buffer = static_cast<uint8_t*>(std::malloc(pixels * 4));
    m_sReport.clear();
}

void HDRBenchmarkWindow::fitViewToScreen()
{
    // The frame is always computed at 768 x 768; the gauge shows it at that
    // size where the window, frame and title bar included, fits the screen,
    // and smaller where it does not, with the report as tall as the gauge.
    const QRect area = GUI::AvailableScreenArea();
    if (!area.isValid())
        return;
    const QSize room = GUI::InsideRoom(this, area);
    const QSize hint = sizeHint();
    // The room left for the gauge is the screen room minus the window's parts around it; for
    // example a room 900 high and a hint 918 high give 900 - 150 = 750, then clamped between 256
    // and 768.
    const int fitting = std::min(room.width() - (hint.width() - kBenchmarkFrame),
                                 room.height() - (hint.height() - kBenchmarkFrame));
    const int view = std::clamp(fitting, kLeastBenchmarkView, kBenchmarkFrame);
    if (view == m_pGauge->width())
        return;
    m_pGauge->setFixedSize(view, view);
    // The report keeps its width and takes the gauge's height.
    m_pReportBrowser->setFixedSize(m_pReportBrowser->width(), view);
}

HDRBenchmarkWindow::~HDRBenchmarkWindow()
{
    // Freed with std::free to match the malloc in the constructor.
    std::free(m_pRGB48Buffer);
    m_pRGB48Buffer = nullptr;
    std::free(m_pARGB32Buffer);
    m_pARGB32Buffer = nullptr;
}

void HDRBenchmarkWindow::showEvent(QShowEvent* event)
{
    // The source is loaded once, scaled to the frame's height and converted to RGB32 so
    // copyFrameFromSource can read its rows as QRgb.
    if (m_SourceImage.isNull())
        m_SourceImage = QImage(":/images/Benchmark1.png")
                            .scaledToHeight(kBenchmarkFrame, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_RGB32);
    m_bFinished = false;
    m_dStartTime = GUI::NowMs();
    m_dElapsedMs = 0.0;
    for (SPhaseStats& stats : m_PhaseStats)
        stats = SPhaseStats();
    m_fScrollX = 0.0f;
    m_fScrollTargetX = 0.0f;
    calcView();
    updateReport();

    m_fTimerInterval = 1.0f;
    // Any timer from an earlier show is deleted first, so two timers never drive calcView at once.
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &HDRBenchmarkWindow::calcView);
    m_pTimer->start(int(m_fTimerInterval));
    QDialog::showEvent(event); // NOLINT(bugprone-parent-virtual-call): no info panel, no centring
}

void HDRBenchmarkWindow::done(int r)
{
    // Deleting the timer stops further frames once the dialog ends; the next show creates a new
    // one.
    delete m_pTimer;
    m_pTimer = nullptr;
    QDialog::done(r); // NOLINT(bugprone-parent-virtual-call): no info-panel state is stored
}

void HDRBenchmarkWindow::exitClicked()
{
    // A run left before its result was reported counts as cancelled.
    if (!m_bFinished) {
        if (g_pMainWindow)
            g_pMainWindow->trackEvent("0582_BenchmarkCancelled");
        else
            GUI::TrackUsageEvent("0582_BenchmarkCancelled");
    }
    // -120 degrees is the lowest reading TargetAngle approaches, so the gauge starts from rest
    // next time.
    m_pGauge->m_fTargetAngle = -120.0f;
    m_pGauge->m_fNeedleAngle = -120.0f;
    close();
}

void HDRBenchmarkWindow::textSizeComboBoxChanged(int /*index*/)
{
    updateReport();
}

void HDRBenchmarkWindow::SetGeometryToParams(MP_Params* params, qint32 par, float p1, float p2, float p3, float p4,
                                             float p5, float p6, float p7, float p8)
{
    // A null record or a parameter index outside 0 to MP_MAX_PARAMETER - 1 leaves everything
    // unchanged.
    if (!params || par < 0 || par >= MP_MAX_PARAMETER)
        return;
    const float values[8] = {p1, p2, p3, p4, p5, p6, p7, p8};
    for (int i = 0; i < 8; ++i)
        params->p[par][i] = values[i];
}

void HDRBenchmarkWindow::copyFrameFromSource()
{
    // The source is at least one frame wide (compiled in); the offset stays
    // inside it whatever the scroll position says.
    const int maxOffset = std::max(0, m_SourceImage.width() - kBenchmarkFrame);
    // For example a source 2000 pixels wide allows offsets up to 1232, so a scroll of 1500.7
    // copies from column 1232.
    const int offset = std::clamp(int(m_fScrollX), 0, maxOffset);
    // A source smaller than the frame leaves the rest of the buffer as it was.
    const int rows = std::min(kBenchmarkFrame, m_SourceImage.height());
    const int columns = std::min(kBenchmarkFrame, m_SourceImage.width());
    const SBenchmarkCopyJob job{m_SourceImage.constBits(), m_SourceImage.bytesPerLine(), offset, columns,
                                m_pRGB48Buffer};
    MP_RunRowBands<SBenchmarkCopyJob, CopyBenchmarkRows>(job, rows, MP_UI_GetThreadCount());
}

double HDRBenchmarkWindow::runPhaseKernels(double t)
{
    const double s = GUI::NowMs();
    MP_Params params;
    // Zeroing first leaves every field not set below at 0.
    std::memset(static_cast<void*>(&params), 0, sizeof(params));
    MP_UI_GetLuminanceWeights(&params.lumr, &params.lumg, &params.lumb);
    params.lummin = 0.1f;
    params.lummax = 0.9f;
    params.previewscalingfactor = 1.0f;
    params.kernel_exponent = MP_UI_GetKernelExponent();
    params.loopstep = MP_UI_GetLoopstep();

    // Without buffers the parameters and scroll are still updated; only the kernels are skipped.
    const bool buffers = m_pRGB48Buffer && m_pARGB32Buffer;
    const int phase = Benchmark::PhaseAt(t);
    // A phase with a kernel sets the scroll target and runs that one kernel; the untimed phase
    // jumps the scroll and runs rotate, then warp. The returned time covers the whole method,
    // parameter setup included.
    if (const char* kernel = Benchmark::PhaseKernel(phase)) {
        m_fScrollTargetX = Benchmark::PhasePanel(phase);
        Benchmark::SetPhaseParameters(phase, t, params);
        if (buffers)
            RunBenchmarkKernel(kernel, m_pRGB48Buffer, &params);
    } else if (phase == Benchmark::kUntimedPhase) {
        m_fScrollX = m_fScrollTargetX = Benchmark::UntimedScrollX(t);
        Benchmark::SetUntimedRotateParameters(t, params);
        if (buffers)
            RunBenchmarkKernel("MP_calcPixelRotate", m_pRGB48Buffer, &params);
        Benchmark::SetUntimedWarpParameters(t, params);
        if (buffers)
            RunBenchmarkKernel("MP_calcPixelWarp", m_pRGB48Buffer, &params);
    }
    return GUI::NowMs() - s;
}

void HDRBenchmarkWindow::showFrame()
{
    MP_MT_ConvertRGB48ToARGB32(kBenchmarkFrame, kBenchmarkFrame, m_pRGB48Buffer,
                               reinterpret_cast<uint32_t*>(m_pARGB32Buffer));
    // The QImage only borrows the buffer, with a stride of 768 x 4 bytes.
    const QImage frame(m_pARGB32Buffer, kBenchmarkFrame, kBenchmarkFrame, kBenchmarkFrame * 4, QImage::Format_RGB32);
    const CThreadSafePixmap pixmap(&frame);
    m_pGauge->setPixmap(pixmap.m_Pixmap);
}

void HDRBenchmarkWindow::calcView()
{
    const SBenchmarkEngineSettings saved;
    SBenchmarkEngineSettings::SetCheap();
    const bool buffers = m_pRGB48Buffer && m_pARGB32Buffer;
    if (buffers && !m_SourceImage.isNull())
        copyFrameFromSource();

    // Storing t in m_dElapsedMs gives updateReport the same time this frame used.
    const double t = m_dElapsedMs = GUI::NowMs() - m_dStartTime;
    const double e = runPhaseKernels(t);
    if (buffers)
        showFrame();
    m_fScrollX = Benchmark::ScrollTowards(m_fScrollX, m_fScrollTargetX, float(e));

    const int phase = Benchmark::PhaseAt(t);
    // Phases 1 to 5 feed m_PhaseStats[0] to [4]; any other phase value is not counted.
    if (phase >= 1 && phase <= 5) {
        SPhaseStats& stats = m_PhaseStats[phase - 1];
        stats.frames = float(double(stats.frames) + 1.0);
        stats.milliseconds = float(double(stats.milliseconds) + e);
    }
    // A frame slower than the quarter second after the run would otherwise
    // skip the result: the report is rebuilt until it has shown it once.
    if (t < 25250.0 || !m_bFinished)
        updateReport();
    // The gauge reads this frame time on its next paint to set its target angle.
    m_pGauge->m_fFrameTimeMs = float(e);
    saved.Restore();
}
