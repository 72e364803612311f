#pragma once
// The load-time options of an image: how a newly loaded picture (RAW or not)
// is scaled, colour-converted, white-balanced, denoised, re-exposed, aligned
// and de-ghosted before it becomes the master exposure. The window computes
// nothing; its widgets are the store of the options. Only the colour-space
// and white-balance sections are shown, the others are built, held, reset,
// stored in rawdev.ini and read like them. Loads and preparations take a copy
// of the options (currentOptions) on the GUI thread, so no worker thread ever
// reads a widget.
#include "model/series/CExposureSeriesOptions.h"
#include "toolkit/HDRInfoDialog.h"
#include "toolkit/HDRProgress.h"

#include <QString>

class QCheckBox;
class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QVBoxLayout;
class QLabel;
class QPushButton;
class HDRSlider;
class HDRWhiteBalanceLabel;
class HDRWhiteBalanceSpinBox;
namespace GUI {
class CComboBox;
class CDoubleSpinBox;
} // namespace GUI

class HDRRAWDevelopmentWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRRAWDevelopmentWindow(QWidget* parent);
    ~HDRRAWDevelopmentWindow() override;

    // 1..9 for the first checked image-type button, 0 when none is.
    int imageType() const;
    // 2 for "ultra", else 1 for "hoch", else 0 for "normal"; 1 when none is checked.
    int denoiseQuality() const;
    // The level 0..4 of the highest checked alignment quality button; 1 when none is.
    int alignQuality() const;
    // The HDR method dock's de-ghost controls copied into the window, in the
    // order group, local box, method, the method's enable rule, the two
    // slider fractions, panorama. Nothing without the dock.
    void takeDeGhostSettings();
    // The checked states of the seven section groups (colour space, white
    // balance, RAW options, denoise, optimisation, alignment, de-ghosting).
    void saveGroupStates();
    void restoreGroupStates();
    void uncheckAllGroups();
    // The defaults, written to rawdev.ini at once.
    void resetAndSave();
    // "<per-user folder>/" + base name + ".ini"; false when the file could
    // not be written (the earlier file is kept).
    bool saveSettings(const QString& baseName);
    void loadSettings(const QString& baseName);
    // The load's progress steps: 3, one more for an alignment with a
    // displacement, detail or micro-detail correction, one for the exposure
    // optimisation, one for de-ghosting.
    int loadStepCount() const;
    // The options as the widgets hold them now; built on the GUI thread and
    // handed to a series before it loads or prepares.
    SSeriesOptions currentOptions() const;

    QListWidgetItem* createWhiteBalanceItem(const QString& text, int kelvin);
    // Draws the strip with its marker at kelvin and keeps kelvin as the
    // chosen temperature (-1: automatic, no marker).
    void setColorTemperature(float kelvin);

    QGroupBox* m_pScaleGroupBox = nullptr;
    GUI::CDoubleSpinBox* m_pScaleSpinBox = nullptr;
    GUI::CComboBox* m_pScaleComboBox = nullptr;
    bool m_bColorspaceGroupState = false;
    QGroupBox* m_pColorspaceGroupBox = nullptr;
    GUI::CComboBox* m_pColorspaceComboBox = nullptr;
    bool m_bRAWOptionsGroupState = false;
    QGroupBox* m_pRAWOptionsGroupBox = nullptr;
    QCheckBox* m_pRAWNormalizeCheckBox = nullptr;
    QCheckBox* m_pRAWOptimizeCheckBox = nullptr;
    QCheckBox* m_pOrientationCheckBox = nullptr;
    QCheckBox* m_pRAWjpgprvlumCheckBox = nullptr;
    bool m_bWhiteBalanceGroupState = false;
    QGroupBox* m_pWhiteBalanceGroupBox = nullptr;
    QListWidget* m_pWhiteBalanceListWidget = nullptr;
    QLabel* m_pWhiteBalanceMinLabel = nullptr;
    QLabel* m_pWhiteBalanceTitleLabel = nullptr;
    HDRWhiteBalanceSpinBox* m_pWhiteBalanceSpinBox = nullptr;
    QLabel* m_pWhiteBalanceMaxLabel = nullptr;
    HDRWhiteBalanceLabel* m_pWhiteBalanceLabel = nullptr;
    float m_fColorTemperature = -1.0f;
    bool m_bDenoiseGroupState = false;
    QGroupBox* m_pDenoiseGroupBox = nullptr;
    QPushButton* m_pDenoiseQualityButton1 = nullptr;
    QPushButton* m_pDenoiseQualityButton2 = nullptr;
    QPushButton* m_pDenoiseQualityButton3 = nullptr;
    HDRSlider* m_pDenoiseSlider = nullptr;
    QCheckBox* m_pDenoiseDarkCheckBox = nullptr;
    QCheckBox* m_pDenoiseHotPixelCheckBox = nullptr;
    bool m_bOptimizeGroupState = false;
    QGroupBox* m_pOptimizeGroupBox = nullptr;
    QCheckBox* m_pOptimizeExposureCheckBox = nullptr;
    QCheckBox* m_pOptimizeDarkGreyCheckBox = nullptr;
    QCheckBox* m_pOptimizeLightsCheckBox = nullptr;
    QCheckBox* m_pOptimizeUseSensorDataCheckBox = nullptr;
    bool m_bAlignmentGroupState = false;
    QGroupBox* m_pAlignmentGroupBox = nullptr;
    QPushButton* m_pAlignmentQualityButton1 = nullptr;
    QPushButton* m_pAlignmentQualityButton2 = nullptr;
    QPushButton* m_pAlignmentQualityButton3 = nullptr;
    QPushButton* m_pAlignmentQualityButton4 = nullptr;
    QPushButton* m_pAlignmentQualityButton5 = nullptr;
    GUI::CComboBox* m_pAlignmentMTBsizeComboBox = nullptr;
    QCheckBox* m_pAlignmentDisplacementCheckBox = nullptr;
    QCheckBox* m_pAlignmentRotateCheckBox = nullptr;
    QCheckBox* m_pAlignmentZoomCheckBox = nullptr;
    QCheckBox* m_pAlignmentDetailCheckBox = nullptr;
    QCheckBox* m_pAlignmentMicroDetailsCheckBox = nullptr;
    HDRSlider* m_pAlignmentSearchRadiusSlider = nullptr;
    HDRSlider* m_pAlignmentAccuracySlider = nullptr;
    QCheckBox* m_pAlignmentAlignGeneticCheckBox = nullptr;
    QCheckBox* m_pAlignmentAutoCropCheckBox = nullptr;
    GUI::CComboBox* m_pAlignmentReduceArtifactsComboBox = nullptr;
    bool m_bDeGhostGroupState = false;
    QGroupBox* m_pDeGhostGroupBox = nullptr;
    QCheckBox* m_pDeGhostLocalCheckBox = nullptr;
    GUI::CComboBox* m_pDeGhostLocalComboBox = nullptr;
    HDRSlider* m_pDeGhostBlendSlider = nullptr;
    HDRSlider* m_pDeGhostSlider = nullptr;
    QCheckBox* m_pDeGhostPanoramaCheckBox = nullptr;
    QPushButton* m_pConfirmButton = nullptr;
    QPushButton* m_pDefaultButton = nullptr;
    QGroupBox* m_pImageTypeGroupBox = nullptr;
    QPushButton* m_pTyp1Button = nullptr;
    QPushButton* m_pTyp2Button = nullptr;
    QPushButton* m_pTyp3Button = nullptr;
    QPushButton* m_pTyp4Button = nullptr;
    QPushButton* m_pTyp5Button = nullptr;
    QPushButton* m_pTyp6Button = nullptr;
    QPushButton* m_pTyp7Button = nullptr;
    QPushButton* m_pTyp8Button = nullptr;
    QPushButton* m_pTyp9Button = nullptr;
    QCheckBox* m_pShowAgainCheckBox = nullptr;
    // Starts true, so a load never waits for a window that nothing showed.
    bool m_bConfirmed = true;

signals:
    void closed();

public slots:
    void whiteBalanceSelected(int row);
    void whiteBalanceSelected(f32 fValue);
    void whiteBalanceSpinboxUpdated();
    void whiteBalanceSpinboxChanged();
    void alignmentAlgorithmSelected();
    void confirmClicked();
    void defaultClicked();
    void imageTypeClicked();
    void deGhostLocalClicked();
    void denoiseQualityClicked();
    void alignQualityClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createImageTypeSection(QVBoxLayout* layout);
    void createScaleSection(QVBoxLayout* layout);
    void createColorspaceSection(QVBoxLayout* layout);
    void createWhiteBalanceSection(QVBoxLayout* layout);
    void createRAWOptionsSection(QVBoxLayout* layout);
    void createDenoiseSection(QVBoxLayout* layout);
    void createOptimizeSection(QVBoxLayout* layout);
    void createAlignmentSection(QVBoxLayout* layout);
    void createDeGhostSection(QVBoxLayout* layout);
    void createBottomRow(QVBoxLayout* layout);
    void applyDeGhostMethodRule();
    void applyWhiteBalanceSpinBoxStyle(bool numberShown);
    QPushButton* imageTypeButton(int type) const;
    QPushButton* alignmentQualityButton(int level) const;
};

extern HDRRAWDevelopmentWindow* g_RAWDevelopmentWindow;
