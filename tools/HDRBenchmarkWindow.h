#pragma once
// The benchmark: for 25 seconds five timed phases apply one kernel each again
// and again to a 768 x 768 window scrolling over a compiled-in source image;
// the summed kernel times become megapixels per second, points and stars in
// the report beside the image. The image label paints a speed gauge. After
// the 25 seconds the animation goes on untimed until the window is closed.
// The window reads time only through GUI::NowMs, so tests can step it.
#include "toolkit/HDRInfoDialog.h"

#include "engine/core/MP_Params.h"

#include <QImage>
#include <QString>

#include <cstdint>

class benchmarkQLabel;
class QPushButton;
class QTextBrowser;
class QTimer;

namespace GUI {
class CComboBox;
}

class HDRBenchmarkWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRBenchmarkWindow(QWidget* parent);
    ~HDRBenchmarkWindow() override;

    // Rebuilds the report from the phase statistics (see HDRBenchmarkReport.cpp).
    void updateReport();

    struct SPhaseStats
    {
        float frames = 0.0f;
        float milliseconds = 0.0f;
    };

    // The window's state; the report and the tests read it.
    benchmarkQLabel* m_pGauge = nullptr;
    GUI::CComboBox* m_pTextSizeComboBox = nullptr;
    QTextBrowser* m_pReportBrowser = nullptr;
    QPushButton* m_pExitButton = nullptr;
    uint16_t* m_pRGB48Buffer = nullptr;
    uint8_t* m_pARGB32Buffer = nullptr;
    double m_dStartTime = 0.0;
    double m_dElapsedMs = 0.0;
    QTimer* m_pTimer = nullptr;
    float m_fTimerInterval = 1.0f;
    float m_fScrollX = 0.0f;
    float m_fScrollTargetX = 0.0f;
    QImage m_SourceImage;
    QString m_sReport;
    bool m_bFinished = false;
    SPhaseStats m_PhaseStats[5];

public slots:
    void textSizeComboBoxChanged(int index);
    void exitClicked();
    // The plain dialog's end after the frame timer is gone: no info-panel state.
    void done(int r) override;
    void SetGeometryToParams(MP_Params* params, qint32 par, float p1, float p2, float p3, float p4, float p5, float p6,
                             float p7, float p8);
    // One frame: the phase's kernel on the current window of the source image.
    void calcView();

protected:
    // Every show starts a fresh run.
    void showEvent(QShowEvent* event) override;

private:
    // The gauge's and the report's size where the window would not fit the screen.
    void fitViewToScreen();
    // Frame step 2: the window at the truncated scroll position, 8 to 16 bits.
    void copyFrameFromSource();
    // Frame steps 4 to 7: the record, the phase's kernel(s); the milliseconds taken.
    double runPhaseKernels(double t);
    void showFrame();
};
