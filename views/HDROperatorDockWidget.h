#pragma once
// The HDR method dock: the HDR methods of the compiled-in catalogue with one
// page of parameter sliders each, the HDR presets and the smoothing choice,
// the host export buttons, and the fusion, de-ghost, depth-map and HDR
// dynamics controls. Only the preset box (and the export buttons after a host
// hand-over) show; the other controls are kept up to date and saved like
// visible ones, and others read them (the RAW window the de-ghost controls,
// the series and the writer the dynamics slider).
// The selected method reaches the series as a kernel name and an 11 x 256
// parameter block; both live in a snapshot the GUI thread renews on every
// change, so other threads (batch processing) read them without widgets.
// A project participant.
#include "model/IProject.h"
#include "toolkit/HDRDockWidget.h"

#include <QMutex>
#include <QString>

#include <array>
#include <vector>

class HDRSlider;
class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class QDomDocument;
class _QListWidgetWithContextMenu;
namespace GUI
{
class CComboBox;
}

class HDROperatorDockWidget : public HDRDockWidget, public IProject
{
    Q_OBJECT
public:
    static constexpr int kSlots = 11;
    static constexpr int kSlotFloats = 256;
    using SliderTable = std::array<HDRSlider*, kSlots>;

    HDROperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDROperatorDockWidget() override;

    // The catalogue the next dock reads; tests point it at their own file.
    static QString& builtInCataloguePath();

    void infoText(QString& text) override;

    // The page stack's transparent background (expanded style sheet).
    void applyParameterPageStyle();
    // Three buttons green, the cancel button red, through the main window;
    // nothing without a main window.
    void applyExportButtonStyles();

    // The selected HDR method: its kernel name and its 11 x 256 parameter
    // block (slot i at floats i * 256 onward, element 0 its value fraction).
    // Safe from any thread. With no operator: an empty name, a zero block.
    QString currentOperatorKernel() const;
    void currentOperatorParameters(float* pParameters) const;

    // All method sliders to their defaults, row 1 (or 0) selected, the HDR
    // dynamics back to neutral.
    void resetAll();
    // The sliders of one row to their defaults, silently.
    void resetOperatorSliders(int row);
    // The preset combo to "HDR Preset Entropie weich", applied.
    void selectDefaultPreset();

    // The de-ghost controls from the RAW development window's counterparts
    // (the group box's own signals stay active).
    void syncDeghostControls();
    // The method combo is enabled exactly while the group box and the local
    // check box are both checked.
    void updateDeGhostMethodState();
    // The depth-map sliders to their defaults, the invert button unchecked.
    void resetDepthMap();
    // "Dynamik: r:1 (EV)" of the current series; nothing without one.
    void updateDynamicRangeLabel();
    // Sets the dynamics slider to (1 - mean luminance) ^ power, measuring the
    // recomputed result again until it settles (at most ten rounds).
    void applySigmoidPreset(float power);
    // Draws the dynamics curve of the slider's value into its label.
    void updateSigmoidCurve();
    // The mode buttons (and the scenario controls) follow the fusion combo.
    void syncFusionModeButtons();

    bool SaveProject(QSettings& settings, const QString& dataPath) override;
    void LoadProject(QSettings& settings, const QString& dataPath) override;

    int operatorCount() const { return m_iOperatorCount; }
    const std::vector<SliderTable>& sliderTables() const { return m_vSliderTables; }
    _QListWidgetWithContextMenu* operatorList() const { return m_pOperatorList; }
    QStackedWidget* parameterStack() const { return m_pParameterStack; }
    GUI::CComboBox* presetComboBox() const { return m_pPresetComboBox; }
    GUI::CComboBox* smoothingComboBox() const { return m_pSmoothingComboBox; }
    QGroupBox* presetGroupBox() const { return m_pPresetGroupBox; }
    QGroupBox* smoothingGroupBox() const { return m_pSmoothingGroupBox; }
    QGroupBox* parameterGroupBox() const { return m_pParameterGroupBox; }

    // The host that started the program and the plug-in type, as the main
    // window's host record hands them on: the export button of that host
    // shows, and the cancel button for a filter plug-in.
    void setImportApplication(const QString& application, const QString& pluginType);
    const QString& importApplication() const { return m_strImportApplication; }
    const QString& importPluginType() const { return m_strImportPluginType; }

    QWidget* panelWidget() const { return m_pPanelWidget; }
    std::array<QPushButton*, 3> greenButtons() const
    {
        return {m_pExportLRButton, m_pExportPSButton, m_pExportPSEButton};
    }
    QPushButton* cancelButton() const { return m_pExportCancelButton; }

    QPushButton* m_pExportLRButton = nullptr;
    QPushButton* m_pExportPSButton = nullptr;
    QPushButton* m_pExportPSEButton = nullptr;
    QPushButton* m_pExportCancelButton = nullptr;

    QGroupBox* m_pFusionModeGroupBox = nullptr;
    QPushButton* m_pHDRMode1Button = nullptr;
    QPushButton* m_pHDRMode2Button = nullptr;
    QLabel* m_pScenarioLabel = nullptr;
    GUI::CComboBox* m_pFusionMetricComboBox = nullptr;
    GUI::CComboBox* m_pFusionComboBox = nullptr;
    QGroupBox* m_pFusionSumGroupBox = nullptr;
    // The three mutually exclusive sum buttons, then the sharp button.
    std::array<QPushButton*, 4> m_pFusionSumButtons{};

    QGroupBox* m_pDeGhostGroupBox = nullptr;
    QCheckBox* m_pDeGhostLocalCheckBox = nullptr;
    GUI::CComboBox* m_pDeGhostLocalComboBox = nullptr;
    HDRSlider* m_pDeGhostBlendSlider = nullptr;
    HDRSlider* m_pDeGhostSlider = nullptr;
    QCheckBox* m_pDeGhostPanoramaCheckBox = nullptr;

    QGroupBox* m_pDepthmapGroupBox = nullptr;
    QPushButton* m_pDepthmapInvertButton = nullptr;
    HDRSlider* m_pDepthmapSmoothSlider = nullptr;
    HDRSlider* m_pDepthmapErodeSlider = nullptr;
    QPushButton* m_pDepthmapSaveButton = nullptr;

    QGroupBox* m_pDynamicsGroupBox = nullptr;
    // Its value fraction is the HDR dynamics value (0..1, 0.5 neutral).
    HDRSlider* m_pSigmoidSlider = nullptr;
    QPushButton* m_pSigmoidDarkButton = nullptr;
    QPushButton* m_pSigmoidOptimalButton = nullptr;
    QPushButton* m_pSigmoidBrightButton = nullptr;
    QLabel* m_pSigmoidCurveLabel = nullptr;
    QLabel* m_pDynamicRangeLabel = nullptr;

signals:
    void operatorUpdated();
    void operatorUpdatedForced();

public slots:
    void comboBoxIndexChanged(int index);
    void operatorSelected(int row);
    void parameterSliderValueChanged();
    void itemDoubleClicked(QListWidgetItem* item);
    void listItemEntered(QListWidgetItem* item);
    void smoothingSelected(int index);

    void deGhostGroupBoxClicked();
    void deGhostLocalCheckBoxClicked();
    void deGhostLocalComboBoxIndexChanged(int index);
    void deGhostPanoramaCheckBoxClicked();
    void deGhostSliderValueChanged();
    void deGhostBlendSliderValueChanged();
    void deghostOptimizeButtonClicked();

    void hdrFusionButtonClicked();
    void fusionMetricComboBoxIndexChanged(int index);
    void fusionComboBoxIndexChanged(int index);
    void hdrFusionSumButtonClicked();

    void depthmapSmoothSliderValueChanged();
    void depthmapErodeSliderValueChanged();
    void depthmapInvertButtonClicked();
    void depthmapSaveButtonClicked();
    void bwCheckBoxChanged();

    void sigmoidSliderValueChanged();
    void sigmoidDarkButtonClicked();
    void sigmoidOptimalButtonClicked();
    void sigmoidBrightButtonClicked();

    void exportLRButtonClicked();
    void exportPSButtonClicked();
    void exportPSEButtonClicked();
    void exportCancelButtonClicked();

private:
    void readCatalogue(QDomDocument& document);
    void buildOperatorList(const QDomDocument& document);
    void buildParameterPages(const QDomDocument& document);
    void buildPresetBox(QVBoxLayout* layout);
    void buildSmoothingBox(QVBoxLayout* layout);
    void buildParameterBox(QVBoxLayout* layout);
    void createExportButtons(QVBoxLayout* layout);
    std::array<QPushButton**, 4> exportButtons()
    {
        return {&m_pExportLRButton, &m_pExportPSButton, &m_pExportPSEButton, &m_pExportCancelButton};
    }
    void buildFusionModeBox(QVBoxLayout* layout);
    void buildFusionSumBox(QVBoxLayout* layout);
    void buildDeGhostBox(QVBoxLayout* layout);
    void buildDepthMapBox(QVBoxLayout* layout);
    void buildDynamicsBox(QVBoxLayout* layout);
    // A counter of the statistics and a usage event, for the dynamics presets.
    void countDynamicsPreset(const char* counter, const char* event, float power);
    bool presetDiffers() const;
    void updateSmoothingChoice();
    void fallBackToFirstPresetIfChanged();
    // The slider in a slot of a row, or null.
    HDRSlider* slider(int row, int slot) const;
    // Reads kernel and block from the widgets into the snapshot.
    void renewSnapshot();

    QWidget* m_pPanelWidget = nullptr;

    _QListWidgetWithContextMenu* m_pOperatorList = nullptr;
    QStackedWidget* m_pParameterStack = nullptr;
    GUI::CComboBox* m_pPresetComboBox = nullptr;
    GUI::CComboBox* m_pSmoothingComboBox = nullptr;
    QGroupBox* m_pPresetGroupBox = nullptr;
    QGroupBox* m_pSmoothingGroupBox = nullptr;
    QGroupBox* m_pParameterGroupBox = nullptr;
    std::vector<SliderTable> m_vSliderTables;
    int m_iOperatorCount = 0;
    int m_iChangeDepth = 0;

    mutable QMutex m_snapshotMutex;
    QString m_strSnapshotKernel;
    std::array<float, kSlots * kSlotFloats> m_aSnapshotParameters{};
    QString m_strImportApplication;
    QString m_strImportPluginType;
};

// The dock of the running program, for the series and batch processing.
extern HDROperatorDockWidget* g_pHDROperatorDock;
