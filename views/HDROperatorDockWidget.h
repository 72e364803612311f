#pragma once
// The HDR method dock: the HDR methods and their parameters. A project
// participant. Its confirming buttons are green and its cancel button red in
// the main window's look.
#include "model/IProject.h"
#include "toolkit/HDRDockWidget.h"

#include <QString>

#include <array>

class QPushButton;

class HDROperatorDockWidget : public HDRDockWidget, public IProject
{
    Q_OBJECT
public:
    HDROperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDROperatorDockWidget() override;

    void infoText(QString& text) override;

    // Makes the panel's background transparent (expanded style sheet).
    void setTransparentBackground();
    // Three buttons green, the cancel button red, through the main window;
    // nothing without a main window.
    void setButtonStyles();

    // The selected HDR method: its kernel name and its 11 x 256 parameter
    // block (parameter i at floats i * 256 onward). Until the method list
    // arrives the dock holds one method, set by setCurrentOperator.
    QString currentOperatorKernel() const { return m_strKernel; }
    void currentOperatorParameters(float* pParameters) const;
    void setCurrentOperator(const QString& kernel, const float* pParameters);
    // The de-ghost settings come from the RAW development window; the dock
    // keeps no controls of its own for them yet.
    void syncDeghostControls() {}
    // The operator preset list back to its start entry.
    void ResetPreset() {}
    // The depth-map sliders to their defaults, the depth-map box unchecked.
    void resetDepthMap() {}
    void updateDynamicRangeLabel() {}

    bool SaveProject(QSettings& settings, const QString& dataPath) override;
    void LoadProject(QSettings& settings, const QString& dataPath) override;

    QWidget* panelWidget() const { return m_pPanelWidget; }
    const std::array<QPushButton*, 3>& greenButtons() const { return m_aGreenButtons; }
    QPushButton* cancelButton() const { return m_pCancelButton; }

private:
    QWidget* m_pPanelWidget = nullptr;
    std::array<QPushButton*, 3> m_aGreenButtons{};
    QPushButton* m_pCancelButton = nullptr;
    QString m_strKernel = "MP_calcPixelHDRaverage";
    std::array<float, 11 * 256> m_aParameters{};
};
