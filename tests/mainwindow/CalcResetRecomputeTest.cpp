// The calculation reset recomputes what the view shows: the preset previews in
// the post-processing view, the series' HDR result in the HDR view (even when
// nothing changed), and nothing of the series without one. The kernel
// observer sees what the engine runs; the presets dock's signal what it asks.
#include "MainRoadFixture.h"

#include "app/HDROptionsWindow.h"
#include "engine/opencl/KernelRunObserver.h"
#include "model/postprocessing/CPostProcessing.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>

namespace {
// Counts the preset dock's preview requests and the kernels the engine runs
// while it lives.
class RecalculationRecorder
{
public:
    explicit RecalculationRecorder(HDRPresetsDockWidget* presets)
    {
        m_connection = QObject::connect(
            presets, qOverload<CPostProcessing*, HDRPresetGroupBox*, bool>(&HDRPresetsDockWidget::updatePostProcessing),
            [this] { ++previewRequests; });
        MP_SetKernelRunObserver([this](const SKernelRun& run) { kernels << run.name; });
    }
    ~RecalculationRecorder()
    {
        MP_SetKernelRunObserver({});
        QObject::disconnect(m_connection);
    }
    RecalculationRecorder(const RecalculationRecorder&) = delete;
    RecalculationRecorder& operator=(const RecalculationRecorder&) = delete;

    int previewRequests = 0;
    QStringList kernels;

private:
    QMetaObject::Connection m_connection;
};
} // namespace

TEST_F(MainRoadFixture, TheCalculationResetRecomputesWhatTheViewShows)
{
    m_window->m_pOptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(false);
    const auto setView = [this](bool postProcessingView) {
        const QSignalBlocker quietAction(m_window->postProcessingAct);
        m_window->postProcessingAct->setChecked(postProcessingView);
    };
    // Without a series the HDR view's reset computes nothing.
    setView(false);
    {
        RecalculationRecorder recorder(m_window->m_pPresetsDockWidget);
        CoutCapture quiet;
        m_window->resetGfxCalcSettings();
        EXPECT_TRUE(recorder.kernels.isEmpty()) << recorder.kernels.join(",").toStdString();
        EXPECT_EQ(recorder.previewRequests, 0);
    }

    Open({Photo("reset.png", 64, 48)});
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    QStringList hdrKernels;
    for (const bool postProcessingView : {false, true}) {
        setView(postProcessingView);
        {
            CoutCapture quiet;
            m_window->m_pExposureSeries->CalcHDR(true, true);
        }
        // Nothing changed since: a calculation that is not forced computes nothing.
        m_window->m_pExposureSeries->StoreHDRState();
        {
            RecalculationRecorder unchanged(m_window->m_pPresetsDockWidget);
            CoutCapture quiet;
            m_window->m_pExposureSeries->CalcHDR(false, true);
            EXPECT_TRUE(unchanged.kernels.isEmpty()) << unchanged.kernels.join(",").toStdString();
        }
        m_window->m_pExposureSeries->StoreHDRState();
        QFile::remove(m_home.UserFolder() + "rawdev.ini");
        RecalculationRecorder recorder(m_window->m_pPresetsDockWidget);
        {
            CoutCapture quiet;
            m_window->resetGfxCalcSettings();
        }
        EXPECT_TRUE(QFile::exists(m_home.UserFolder() + "rawdev.ini")) << postProcessingView;
        if (!postProcessingView) {
            // The series' HDR result is computed again, the previews are not asked for.
            EXPECT_FALSE(recorder.kernels.isEmpty());
            EXPECT_EQ(recorder.previewRequests, 0);
            hdrKernels = recorder.kernels;
        } else {
            // The previews are asked for again, the HDR result is not computed.
            EXPECT_GT(recorder.previewRequests, 0);
            for (const QString& kernel : hdrKernels)
                EXPECT_FALSE(recorder.kernels.contains(kernel)) << kernel.toStdString();
        }
    }
    setView(false);
}
