#pragma once
// The HDR method dock: the HDR methods of the compiled-in catalogue with one
// page of parameter sliders each, the HDR presets and the smoothing choice.
// Only the preset box (and the export buttons) show; the list, the smoothing
// box and the pages are kept up to date and saved like visible controls.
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
class QGroupBox;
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

    // All sliders to their defaults, row 1 (or 0) selected.
    void resetAll();
    // The sliders of one row to their defaults, silently.
    void resetOperatorSliders(int row);
    // The preset combo to "HDR Preset Entropie weich", applied.
    void selectDefaultPreset();

    // The de-ghost, depth-map and dynamics controls are not part of the
    // dock yet; the RAW window keeps the de-ghost settings meanwhile.
    void syncDeghostControls() {}
    void resetDepthMap() {}
    void updateDynamicRangeLabel() {}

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
    // window's host record hands them on; the export area follows them.
    void setImportApplication(const QString& application, const QString& pluginType)
    {
        m_strImportApplication = application;
        m_strImportPluginType = pluginType;
    }
    const QString& importApplication() const { return m_strImportApplication; }
    const QString& importPluginType() const { return m_strImportPluginType; }

    QWidget* panelWidget() const { return m_pPanelWidget; }
    const std::array<QPushButton*, 3>& greenButtons() const { return m_aGreenButtons; }
    QPushButton* cancelButton() const { return m_pCancelButton; }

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

private:
    void readCatalogue(QDomDocument& document);
    void buildOperatorList(const QDomDocument& document);
    void buildParameterPages(const QDomDocument& document);
    void buildPresetBox(QVBoxLayout* layout);
    void buildSmoothingBox(QVBoxLayout* layout);
    void buildParameterBox(QVBoxLayout* layout);
    bool presetDiffers() const;
    void updateSmoothingChoice();
    void fallBackToFirstPresetIfChanged();
    // The slider in a slot of a row, or null.
    HDRSlider* slider(int row, int slot) const;
    // Reads kernel and block from the widgets into the snapshot.
    void renewSnapshot();

    QWidget* m_pPanelWidget = nullptr;
    std::array<QPushButton*, 3> m_aGreenButtons{};
    QPushButton* m_pCancelButton = nullptr;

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
