/*
 * Declares the dialog, whose public widget members are grouped page by page, next to public slots
 * for its controls and private builders that the constructor runs once. The five default paths and
 * the twelve external editors each use parallel arrays that share one slot number. Through
 * GUI::IToolkitOptions the toolkit asks for the safety-query, information-box and progress-display
 * settings. The luminance weights keep a second, mutex-guarded copy of the slider fractions next
 * to the sliders, and applyLuminanceWeights reads that copy.
 */
#pragma once
// The options dialog. Its widgets are the options: the rest of the program
// reads them live through the process-wide pointer, hidden pages and widgets
// included. options.ini in the per-user folder keeps them between runs. The
// dialog registers itself as the toolkit's options.
#include "toolkit/GUI_AppLinks.h"
#include "toolkit/HDRInfoDialog.h"

#include <QMutex>
#include <QString>

#include <cstdint>

class HDRSlider;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace GUI {
class CComboBox;
class CDoubleSpinBox;
class CLineEdit;
} // namespace GUI

class HDROptionsWindow : public HDRInfoDialog, public GUI::IToolkitOptions
{
    Q_OBJECT
public:
    // Number of default path slots; projectPath() to presetsPath() are slots 0 to 4, and the
    // label, line edit and button arrays have one entry per slot.
    static constexpr int kPathCount = 5;
    // Number of external editor slots, which sets the size of every array of names, check boxes,
    // rename and select buttons and path line edits.
    static constexpr int kExternalCount = 12;

    // Builds every page and the button row, registers the dialog globally and with the toolkit,
    // then applies defaults and the stored options.
    explicit HDROptionsWindow(QWidget* parent);
    // Deletes the pages without a parent and the luminance colour buffer, and withdraws both
    // registrations.
    ~HDROptionsWindow() override;

    // GUI::IToolkitOptions
    bool safetyQueriesShown() const override;
    // Answered from the automatics page's information box check box.
    bool informationBoxesShown() const override;
    // nullopt while the progress combo box has not been built.
    std::optional<int> progressDisplayIndex() const override;

    // Storage and option access.
    void setPageDefaults(bool program, bool external, bool calc, bool fileFormat, bool automatics);
    // The constructor calls this after all pages have their defaults.
    void loadOptions();
    void selectCurrentLanguage();
    QString defaultPath(int i) const;
    // The five named paths are fixed slots of defaultPath(): project 0, series 1, single 2,
    // results 3, presets 4.
    QString projectPath() const { return defaultPath(0); }
    QString seriesPath() const { return defaultPath(1); }
    QString singlePath() const { return defaultPath(2); }
    QString resultsPath() const { return defaultPath(3); }
    QString presetsPath() const { return defaultPath(4); }
    QString externalEditorPath(int i) const;
    QString currentExternalEditorPath() const;
    QString exportPrefix() const;
    QString exportSuffix() const;
    int maxUndoLevels() const;
    void setExportTarget(int i);
    // Safe on any thread: reads the GUI thread's copy of the slider fractions.
    void applyLuminanceWeights();
    void setLuminanceWeights(float r, float g, float b);

    // The path of options.ini, built at each call (HOME may move in tests).
    static QString OptionsFilePath();

    // Cleared at each showEvent.
    bool m_bApplied = false;
    // Only the program and automatics pages are tab pages; the other three have no parent, so the
    // destructor deletes them.
    QWidget* m_pProgramPage = nullptr;
    QWidget* m_pExternalPage = nullptr;
    QWidget* m_pCalcPage = nullptr;
    QWidget* m_pFileFormatPage = nullptr;
    QWidget* m_pAutomaticsPage = nullptr;
    // Slot i of these three arrays belongs to default path i.
    QLabel* m_pPathLabel[kPathCount] = {};
    GUI::CLineEdit* m_pPathLineEdit[kPathCount] = {};
    QPushButton* m_pPathButton[kPathCount] = {};
    int m_iExternalIndex = 0;
    QCheckBox* m_pUseOriginalPathCheckBox = nullptr;
    QLabel* m_pExportFormatLabel = nullptr;
    GUI::CComboBox* m_pExportFormatComboBox = nullptr;
    // Slot i of the name, check box, button and line edit arrays describes external editor i.
    QString m_strExternalName[kExternalCount];
    QCheckBox* m_pExternalCheckBox[kExternalCount] = {};
    QPushButton* m_pExternalRenameButton[kExternalCount] = {};
    GUI::CLineEdit* m_pExternalPathLineEdit[kExternalCount] = {};
    QPushButton* m_pExternalSelectButton[kExternalCount] = {};
    QLabel* m_pExportPrefixLabel = nullptr;
    GUI::CLineEdit* m_pExportPrefixLineEdit = nullptr;
    QLabel* m_pExportSuffixLabel = nullptr;
    GUI::CLineEdit* m_pExportSuffixLineEdit = nullptr;
    QLabel* m_pExportSuffixInfoLabel = nullptr;
    GUI::CDoubleSpinBox* m_pGammaSpinBox = nullptr;
    QCheckBox* m_pGammaViewCheckBox = nullptr;
    GUI::CDoubleSpinBox* m_pPreviewSizeSpinBox = nullptr;
    QPushButton* m_pPreviewFullButton = nullptr;
    QPushButton* m_pPreviewFastButton = nullptr;
    QLabel* m_pLanguageLabel = nullptr;
    GUI::CComboBox* m_pLanguageComboBox = nullptr;
    QLabel* m_pLanguageRestartLabel = nullptr;
    QCheckBox* m_pOpenCLCheckBox = nullptr;
    HDRSlider* m_pCompressionSlider = nullptr;
    QCheckBox* m_pMultithreadCompressionCheckBox = nullptr;
    QCheckBox* m_pUndoSaveCheckBox = nullptr;
    GUI::CComboBox* m_pUndoMaxAmount = nullptr;
    GUI::CDoubleSpinBox* m_pUndoSafetySpinBox = nullptr;
    QCheckBox* m_pToolTipsCheckBox = nullptr;
    QLabel* m_pProgressBarLabel = nullptr;
    GUI::CComboBox* m_pProgressBarComboBox = nullptr;
    HDRSlider* m_pQualitySlider = nullptr;
    HDRSlider* m_pSuperquadricSlider = nullptr;
    QLabel* m_pQualityLabel = nullptr;
    QPushButton* m_pSampleRateLowButton = nullptr;
    QPushButton* m_pSampleRateNormalButton = nullptr;
    QPushButton* m_pSampleRateHighButton = nullptr;
    QPushButton* m_pSampleRateUltraButton = nullptr;
    QPushButton* m_pSampleRateExtremeButton = nullptr;
    QPushButton* m_pSampleRateUltimateButton = nullptr;
    QLabel* m_pBlurModeLabel = nullptr;
    GUI::CComboBox* m_pBlurModeComboBox = nullptr;
    HDRSlider* m_pOptimizeSlider = nullptr;
    QLabel* m_pOptimizeLabel = nullptr;
    HDRSlider* m_pTM3dRSlider = nullptr;
    QLabel* m_pLuminancePresetsLabel = nullptr;
    GUI::CComboBox* m_pLuminancePresetsComboBox = nullptr;
    HDRSlider* m_pLuminanceRSlider = nullptr;
    HDRSlider* m_pLuminanceGSlider = nullptr;
    HDRSlider* m_pLuminanceBSlider = nullptr;
    QLabel* m_pLuminanceColorLabel = nullptr;
    QLabel* m_pLuminanceArrowLabel = nullptr;
    QLabel* m_pLuminanceGrayLabel = nullptr;
    // Owned by the dialog and released with delete[] in the destructor; null until something
    // allocates it.
    uint32_t* m_pLuminanceColorBuffer = nullptr;
    HDRSlider* m_pJpegQualitySlider = nullptr;
    QCheckBox* m_pJpegProgressiveCheckBox = nullptr;
    QCheckBox* m_pJpegOptimizeCheckBox = nullptr;
    QLabel* m_pTiffCompressionLabel = nullptr;
    GUI::CComboBox* m_pTiffCompressionComboBox = nullptr;
    QLabel* m_pPngCompressionLabel = nullptr;
    GUI::CComboBox* m_pPngCompressionComboBox = nullptr;
    QCheckBox* m_pPngInterlacedCheckBox = nullptr;
    QLabel* m_pAutoFirstImageLabel = nullptr;
    GUI::CComboBox* m_pAutoFirstImageComboBox = nullptr;
    QCheckBox* m_pAutoSafeBoxCheckBox = nullptr;
    QCheckBox* m_pAutoInfoBoxCheckBox = nullptr;
    QCheckBox* m_pAutoUndoRAWCheckBox = nullptr;
    QCheckBox* m_pAutoUndoHDRpaintCheckBox = nullptr;
    QCheckBox* m_pAutoUndoStencilCheckBox = nullptr;
    QCheckBox* m_pAutoUndoSelectivePaintCheckBox = nullptr;
    QCheckBox* m_pAutoUndoColorModuleCheckBox = nullptr;
    QCheckBox* m_pAutoRawDevOnImportCheckBox = nullptr;
    QPushButton* m_pDefaultButton = nullptr;
    QPushButton* m_pConfirmButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QPushButton* m_pApplyButton = nullptr;
    // Tab 0 is the program page and tab 1 the automatics page.
    QTabWidget* m_pTabWidget = nullptr;

public slots:
    void selectPathClicked();
    void selectExternalCheckboxClicked();
    void selectRenameExternalClicked();
    void selectExternalClicked();
    void defaultClicked();
    void confirmClicked();
    void cancelClicked();
    void applyClicked();
    void CompressionLevelChanged();
    void UndoSaveChanged();
    void previewSizeClicked();
    void sampleRateClicked();
    void qualityChanged();
    void optimizeChanged();
    void TM3dChanged();
    void luminancePresetSelected();
    void luminanceSliderUpdated();
    void luminanceUpdated();
    void tabChanged(int index);
    // Connected elsewhere to the option widgets.
    void anythingChanged();
    // Restores the dock text that showEvent saved, then closes through the base class.
    void done(int r) override;

protected:
    // Resets m_bApplied, saves the dock text, moves to the program tab and disables Apply before
    // the base class shows the dialog.
    void showEvent(QShowEvent* event) override;

private:
    // Called once, by the constructor, before the tab widget exists.
    void buildProgramPage();
    void buildProgramPathGroup(QVBoxLayout* page);
    void buildProgramGammaGroup(QVBoxLayout* page);
    void buildProgramLanguageGroup(QVBoxLayout* page);
    void buildProgramSwitchGroups(QVBoxLayout* page);
    void buildProgramUndoGroup(QVBoxLayout* page);
    void buildProgramPreviewGroup(QVBoxLayout* page);
    void buildExternalPage();
    void buildCalcPage();
    void buildCalcQualityGroup(QVBoxLayout* page);
    void buildCalcHdrGroup(QVBoxLayout* page);
    void buildCalcLuminanceGroup(QVBoxLayout* page);
    void buildFileFormatPage();
    void buildAutomaticsPage();
    // Creates the default, OK, Cancel and Apply buttons and connects them to their slots.
    void buildButtonRow(QVBoxLayout* frame);
    // Must run after the program page has been laid out, because it reads the path group's width.
    void equaliseGroupWidths();
    void setDefaultExternalNames();
    void showProgramInfoText();
    void storeLuminanceFractions();
    // Sets the three luminance sliders, one per colour channel.
    void setLuminanceSliders(float r, float g, float b);
    // The prefix and suffix rows show while results are saved beside their source.
    void updateExportNameVisibility();
    // A warning with the single button "Ok".
    void showOptionsWarning(const QString& text);
    QString programInfoText() const;

    // The groups whose widths follow "Standardpfade".
    QGroupBox* m_pPathGroup = nullptr;
    QGroupBox* m_pLanguageGroup = nullptr;
    QGroupBox* m_pOpenCLGroup = nullptr;
    QGroupBox* m_pQualityGroup = nullptr;
    QGroupBox* m_pHdrGroup = nullptr;
    QGroupBox* m_pLuminanceGroup = nullptr;
    // The "OpenCL/activated" state as loaded (2 when the file has none): a
    // disabled box writes it back unchanged, so an "off" forced by a missing
    // device never becomes the user's choice.
    int m_iStoredOpenCLState = 2;
    // The luminance fractions as the sliders last showed them; the batch
    // thread reads this copy instead of the widgets.
    mutable QMutex m_LuminanceMutex;
    // Guarded by m_LuminanceMutex; the three fractions start equal, each one third, so they add up
    // to one.
    float m_fLuminanceFractions[3] = {1.0f / 3.0f, 1.0f / 3.0f, 1.0f / 3.0f};
};

// The options dialog; null before it is built.
extern HDROptionsWindow* g_pHDROptionsWindow;
