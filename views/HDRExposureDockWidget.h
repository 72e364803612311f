#pragma once
// The exposure dock: the exposure of the current series in one box, the
// hidden weight-preset combo that the project file keeps, and the slots that
// hand the series analysis and clean-up to the main window. A project
// participant ("ExposureDock/Preset").
#include "model/IProject.h"
#include "toolkit/HDRDockWidget.h"
#include "toolkit/HDRProgress.h"

class CExposureSeries;
class HDRExposureGroupBox;
class QGroupBox;
namespace GUI {
class CComboBox;
}

class HDRExposureDockWidget : public HDRDockWidget, public IProject
{
    Q_OBJECT
public:
    // The parent receives the box's signals in its slots of the same names.
    HDRExposureDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRExposureDockWidget() override;

    void infoText(QString& text) override;

    // Fills the box from the series' first exposure (imagesOnly: refreshes
    // its thumbnails only); a null or empty series empties the box.
    void showExposureSeries(CExposureSeries* pSeries, bool imagesOnly);
    // Nothing shown changes.
    void resetDisplayMode(CExposureSeries* pSeries);
    // 0 for the dock's exposure box, -1 for anything else.
    int indexOfExposureBox(QObject* object) const;
    void scrollToTop();

    bool SaveProject(QSettings& settings, const QString& dataPath) override;
    void LoadProject(QSettings& settings, const QString& dataPath) override;

    HDRExposureGroupBox* exposureBox() const { return m_pExposureBox; }
    GUI::CComboBox* weightPresetComboBox() const { return m_pWeightPresetComboBox; }
    // The number of boxes filled by the last showExposureSeries.
    int filledBoxes() const { return m_iFilledBoxes; }

public slots:
    void resetLabelHighlights();
    void invertOrder();
    void removeUnused();
    void resetAnalyseExposureSeries();
    void analyseExposureSeries();
    void selectWeightColor();
    void comboBoxIndexChanged(int index);
    void weightPresetButtonClicked();
    void ResetPresetToIndex(int idx);
    void GetAnalyseExposureValues(f32* sharpness, f32* shadow, f32* light);
    void SetWeightPresetButtonByComboBoxIndex();

private:
    void setTitleText(const QString& title);

    QGroupBox* m_pWeightPresetGroupBox = nullptr;
    GUI::CComboBox* m_pWeightPresetComboBox = nullptr;
    HDRExposureGroupBox* m_pExposureBox = nullptr;
    QWidget* m_pSpacer = nullptr;
    int m_iFilledBoxes = 0;
};
