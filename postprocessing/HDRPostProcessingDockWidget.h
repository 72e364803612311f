#pragma once
// The post-processing dock (expert mode): the editor of the current
// post-processing stack and the home of the fixed post-processing panels.
// It reads the operator catalogues once while it is built, keeps one list
// item, descriptor, parameter page and page record per offered operator at a
// common catalogue index, and takes part in project files. The program has
// exactly one, reached through g_PostProcessingDock; it is large and is only
// ever created on the heap.
#include "SParameterPage.h"
#include "model/IProject.h"
#include "model/postprocessing/IPPPanelValues.h"
#include "model/postprocessing/SPPOperator.h"
#include "toolkit/GUI_HostExportButtons.h"
#include "toolkit/HDRDockWidget.h"

#include <QMap>
#include <QSize>
#include <QPair>
#include <QVariant>
#include <QSet>
#include <QStringList>
#include <QVarLengthArray>
#include <QVector>

#include <array>
#include <functional>
#include <utility>
#include <vector>

class CPostProcessing;
class HDRCollapsible;
class _QRadarLabel;
class HDRPositionPicker;
class HDRPostProcessListWidget;
class HDRSlider;
class HDRTonemappingListWidget;
class QDomDocument;
class QDomElement;
class HDRImagePreview;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QListWidgetItem;
class QSettings;
class QPushButton;
class QStackedWidget;
class _QListWidget;
namespace GUI {
class CComboBox;
class CLineEdit;
} // namespace GUI

class HDRPostProcessingDockWidget : public HDRDockWidget, public IProject, public IPPPanelValues
{
    Q_OBJECT
public:
    HDRPostProcessingDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRPostProcessingDockWidget() override;

    void infoText(QString& text) override;
    bool SaveProject(QSettings& settings, const QString& dataPath) override;
    void LoadProject(QSettings& settings, const QString& dataPath) override;

    // ---- the operator catalogue ----
    // Reads one parsed catalogue: every offered operator whose kernel is new
    // gets its list item, descriptor, page and page record. Logs the
    // catalogue's timing summary, with zeros for an empty document.
    void AddEffectsToStackedWidget(const QDomDocument& document);
    // Moves the list items, sorted per type word, into the two catalogue lists.
    void AddEffectsToListWidgets();
    // The catalogue index of the first item carrying the id; 0 when none does.
    int operatorIndexForId(unsigned int id) const;
    // operatorIndexForId of the id in the stack list's row.
    int operatorIndexForRow(int row) const;
    // Whether any operator element of the catalogues read names the kernel,
    // offered or not, compared without regard to case.
    bool isKnownKernel(const QString& kernel) const;
    static bool lessCaseInsensitive(const QString& a, const QString& b);
    // Where the built-in catalogue is read from: ":/operators/PPOperators.xml";
    // tests point it at a catalogue of their own.
    static QString& builtInCataloguePath();
    // Starts parsing the built-in catalogue on a worker thread while the
    // program starts; the constructor takes that result when its path is
    // still the catalogue's, and otherwise parses the file itself.
    static void prefetchBuiltInCatalogue();

    int operatorCount() const { return int(m_vOperatorDescriptors.size()); }
    const SPPOperator& operatorDescriptor(int index) const { return m_vOperatorDescriptors[index]; }
    QListWidgetItem* catalogueItem(int index) const { return m_vCatalogueItems[index]; }
    const SParameterPage& parameterPage(int index) const { return m_vParameterPages[size_t(index)]; }
    QStackedWidget* parameterStack() const { return m_pParameterStack; }
    HDRTonemappingListWidget* tonemappingList() const { return m_pTonemappingList; }
    HDRPostProcessListWidget* postProcessList() const { return m_pPostProcessList; }
    _QListWidget* stackList() const { return m_pStackList; }
    CPostProcessing* currentPostProcessing() const { return m_pCurrentPostProcessing; }
    const QStringList& categoryOrder() const { return m_slCategoryOrder; }

    // ---- the stack editor ----
    // Makes the stack current and fills the stack list with one row per entry.
    void loadPostProcessing(CPostProcessing* stack);
    // Removes every row and entry (after removeAllOperators' question).
    void clearStack();
    // Without a current stack nothing; otherwise sets the changed flag
    // and/or the panel flag and recomputes.
    void markCurrentPostProcessingChanged(bool changed, bool panelChanged);
    // The catalogue index of an operator id; -1 when no item carries it.
    int findCatalogueIndex(unsigned int id) const;
    // ---- blend modes and stack icons ----
    void fillLayerEffectComboBox(GUI::CComboBox* combo);
    void setStackItemIcon(QListWidgetItem* item, int code);
    void updateStackIcons();
    const std::array<float, 256>& geometryClipboard() const { return m_afGeometryClipboard; }

    // ---- the lists and filters ----
    void updateListHeader();
    // Clicks the "all" filter button.
    void showAllFilters();
    // The ten filter buttons in their table order: all, mask, enhance,
    // geometry, exposure, colour, smooth, artistic, panorama, none.
    enum EFilterButton {
        eFilterAll, eFilterMask, eFilterEnhance, eFilterGeometry, eFilterExposure,
        eFilterColorize, eFilterSmooth, eFilterArtistic, eFilterPanorama, eFilterNone, eFilterCount
    };
    QPushButton* filterButton(int which) const { return m_aFilterButtons[size_t(which)]; }
    QHBoxLayout* filterButtonRow() const { return m_pFilterButtonRow; }
    GUI::CLineEdit* filterSearchEdit() const { return m_pFilterSearchEdit; }
    HDRCollapsible* tonemappingArea() const { return m_pTonemappingArea; }
    HDRCollapsible* postProcessArea() const { return m_pPostProcessArea; }
    QGroupBox* choosenFilterBox() const { return m_pChoosenFilterBox; }
    // The four stack commands: all on, on up to the selected row, only the
    // selected rows, all off.
    enum EStackCommand { eStackAllActive, eStackUpToThis, eStackOnlyThis, eStackAllInActive, eStackCommandCount };
    QPushButton* stackCommandButton(int which) const { return m_aStackCommandButtons[size_t(which)]; }
    QCheckBox* panoramaModeCheckBox() const { return m_pPanoramaModeCheckBox; }
    QPushButton* radiusDisplayButton() const { return m_pRadiusDisplayButton; }
    // Makes a stack the current one (the stack editor fills the list from it).
    void setCurrentPostProcessing(CPostProcessing* stack) { m_pCurrentPostProcessing = stack; }
    // The project keys of the dock in the order SaveProject writes them.
    QList<QPair<QString, QVariant>> projectEntries() const;
    // Runs the main window's recomputation of the current stack; tests may
    // put a recorder in its place.
    static void setRecomputeHook(std::function<void()> hook);
    // The presets dock's part of a panel change: stop its previews, and
    // recalculate them. Tests may count the calls in its place.
    enum EPresetPreviewCall { ePresetPreviewStop, ePresetPreviewRecalculate };
    static void setPresetPreviewHook(std::function<void(EPresetPreviewCall)> hook);
    // What every panel does after the user changed one of its values: stop
    // the preset previews, mark the current stack changed and recompute it,
    // and recalculate the preset previews (also without a current stack).
    void recomputeAfterPanelChange();
    // One call to the presets dock (or the test's hook); a recalculation
    // asked with onlyWhenShown reaches a presets dock only while it is visible.
    static void presetPreviewCall(EPresetPreviewCall call, bool onlyWhenShown = false);
    // What differs between the dock's variant browsers: each renders one
    // variant per non-empty row of a combo and puts the chosen row in force.
    struct SVariantBrowserRun
    {
        QComboBox* combo = nullptr;
        QString eventId;
        // Puts row r of the combo in force (with or without its signals).
        std::function<void(int row)> selectRow;
        // Mark the stack changed and recompute after each selectRow.
        bool recomputeEachRow = true;
        bool refreshPresetPreviews = true;
        bool logCreateImages = true;
        // Runs once the preview shows the preview size, before the variants.
        std::function<void()> beforeVariants;
    };
    // Renders the variants at the preview size, runs the main window's
    // variant browser and applies the choice; the preview mode and the view
    // are as before afterwards. An abort (-2) ends it at once.
    void runVariantBrowser(const SVariantBrowserRun& run);
    // Flips the preview's preview-mode button (whose handler recomputes).
    static void togglePreviewMode(HDRImagePreview* preview);

    // ---- what the fixed panels offer the rest of the program ----
    void setSettingsPath(const QString& path);
    const QString& settingsPath() const { return m_strSettingsPath; }
    // Expands or collapses the radar section from the stored setting.
    void restoreRadarState();
    // Stores whether the radar section is open.
    void saveRadarState();
    // The radar thumbnail's size for the screen width.
    static QSize radarThumbnailSize();
    int radarMode() const { return m_iRadarMode; }
    bool radarLocked() const { return m_bRadarLocked; }
    float radarCentreX() const { return m_fRadarActualX; }
    float radarCentreY() const { return m_fRadarActualY; }
    // The radar section's tool tip names the key of the radar lock.
    void setRadarToolTip(const QString& keyText);
    // Checkable style on the four underwater category buttons, green on the
    // three export buttons, red on cancel; nothing without a main window.
    void SetDynamicStyleSheets();
    // The export area follows the host that started the program: one export
    // button for "Lightroom", "Photoshop" or "Photoshop Elements" (exact
    // names), the cancel button for the plug-in type "FILTER".
    void setImportApplication(const QString& application, const QString& pluginType);
    // Shows the areas of the checked editing mode.
    void SetupDockWidgetByMode();
    // Remembers the cursor's image fractions for the radar.
    void updateRadarThumbnail(float fx, float fy);
    // The radar's positions, mode and lock back to their start values.
    void resetRadarPosition();
    // A blank radar thumbnail of the standard size.
    void resetRadarThumbnail();
    float lastRadarX() const { return m_fRadarLastX; }
    float lastRadarY() const { return m_fRadarLastY; }
    // The video split area is never built: mode 0, step 1, method 0.
    int videoSplitMode() const { return s_videoQueries.splitMode; }
    int videoSplitStep() const { return s_videoQueries.splitStep; }
    int videoFrameCombineMethod() const { return s_videoQueries.combineMethod; }
    // Test seam: other answers of the three video queries (1, 0, 0 restores
    // them); nothing else changes.
    static void SetVideoQueriesForTests(int splitStep, int splitMode, int combineMethod)
    {
        s_videoQueries = {splitStep, splitMode, combineMethod};
    }

    const std::array<QPushButton*, 4>& categoryButtons() const { return m_aUWAreaButtons; }
    float structureRecoverValue(int type, int slider) const { return m_fStructureRecoverValues[type][slider]; }

    // One optimizer group: the slider position taken as optimal, the user's
    // offset from it and the offset that switching the group on restores.
    struct SOptimizerEntry
    {
        float fOptimum = 0.0f;
        float fTrend = 0.0f;
        float fStoredTrend = 0.0f;
    };
    enum EOptimizerGroup { eOptDenoise, eOptGamma, eOptContrast, eOptColor, eOptSharpen, eOptCount };
    const SOptimizerEntry& optimizerEntry(int group) const { return m_aOptimizer[size_t(group)]; }

    // ---- what the panels offer the stack editor and the project state ----
    void saveUnderwaterState(QSettings& settings) const;
    // The underwater panel's 37 stored values in their order.
    QList<QPair<QString, QVariant>> underwaterEntries() const;
    void loadUnderwaterState(QSettings& settings);
    void updateUnderwaterAreas();
    void styleUnderwaterAreaButtons();
    // The underwater sliders' fractions in the chain's hand-over order
    // (palette yellow before orange); null outputs are skipped.
    void underwaterValues(float* out[UNDERWATER_VALUES]) const override;
    // The film-type half of the panel values: the film-type combo and sliders.
    int filmTypeIndex() const override;
    float filmIntensity() const override;
    float filmGraining() const override;
    bool filmTypeRecord(int index, float out[FILM_RECORD_SIZE]) const override;
    // The underwater category whose sliders these are: 0 denoise, 1 depth and
    // colour, 2 photographic, 3 palette.
    static int underwaterCategoryOfSlider(int slider);
    void updateGreyScaleResetButton();
    void syncMultipleTonemappingButtons();
    void SetStructureTyp(int type);
    void setStructureSliderValues(float smoothing, float value1, float value2, float value3, float value4);
    // The last checked of the eleven structure-type buttons; 0 when none is.
    int structureTyp() const;
    // One film type of the film-type table: its 25 values as fractions, in
    // the order of the catalogue attributes and of the chain's record.
    struct SFilmType
    {
        float gradation = 0.0f, brightness = 0.0f, contrast = 0.0f, denoisesharp = 0.0f, saturation = 0.0f,
              temperature = 0.0f, grainstrength = 0.0f, grainsize = 0.0f;
        float pal_red = 0.0f, pal_ora = 0.0f, pal_yel = 0.0f, pal_grn = 0.0f, pal_cya = 0.0f, pal_blu = 0.0f,
              pal_pur = 0.0f, pal_mag = 0.0f;
        float infrared = 0.0f, colorize_i = 0.0f, colorize_r = 0.0f, colorize_g = 0.0f, colorize_b = 0.0f,
              aura = 0.0f, vignette = 0.0f, blackpoint = 0.0f, whitepoint = 0.0f;
        QString strName;
        int iId = 0;
    };
    static constexpr int FILM_TYPE_COUNT = 512;
    // The catalogue attribute names with their fields, in record order.
    static const std::array<std::pair<const char*, float SFilmType::*>, FILM_RECORD_SIZE>& filmTypeAttributes();
    // The film-type record of a combo index; entry 0 for an index outside the table.
    const SFilmType& filmTypeAt(int index) const;
    // Reads the film-type catalogue at path into the combo and the table.
    void readFilmTypeCatalogue(const QString& path);

    // ---- panel members read by the stack editor and the project state ----
    QPushButton* m_pExpertModeButton = nullptr;
    QPushButton* m_pFinishModeButton = nullptr;
    HDRSlider* m_pGreyScaleColorSlider = nullptr;
    HDRSlider* m_pGreyScaleIntensitySlider = nullptr;
    GUI::CComboBox* m_pFilmTypComboBox = nullptr; // the film-type id as Qt::UserRole
    HDRCollapsible* m_pRadarCollapsible = nullptr;
    float m_fRadarActualX = 0.5f;
    float m_fRadarActualY = 0.5f;
    float m_fRadarLastX = 0.5f;
    float m_fRadarLastY = 0.5f;
    QPushButton* m_pRadarWindowButton = nullptr;
    _QRadarLabel* m_pRadarLabel = nullptr;
    // The thumbnail's pixels, wrapped by the image that becomes its pixmap.
    std::vector<uint32_t> m_aRadarPixels;
    int m_iRadarMode = 0;
    bool m_bRadarLocked = false;
    // The grey conversion panel: back to hue 180 and intensity 0, and the
    // eight colour filters white, red, orange, yellow, green, cyan, blue, violet.
    QPushButton* m_pFarbfilterResetButton = nullptr;
    std::array<QPushButton*, 8> m_pFarbfilterButtons{};
    std::array<SFilmType, FILM_TYPE_COUNT> m_sFilmTypes{};
    QPushButton* m_pFilmTypResetButton = nullptr;
    QPushButton* m_pFilmTypBrowserButton = nullptr;
    QPushButton* m_pFilmTypPreButton = nullptr;
    QPushButton* m_pFilmTypPostButton = nullptr;
    HDRSlider* m_pFilmTypIntensitySlider = nullptr;
    HDRSlider* m_pFilmTypGrainingSlider = nullptr;
    HDRSlider* m_pTonemappingEdgeProtectSlider = nullptr;
    std::array<QPushButton*, 3> m_pTonemappingMultipleButtons{};
    std::array<QPushButton*, 11> m_pStructureTypButtons{};
    QPushButton* m_pStructureShowButton = nullptr;
    QPushButton* m_pStructureToZeroButton = nullptr;
    QPushButton* m_pStructureToFullButton = nullptr;
    // The thin lines above and below the category sliders.
    std::array<QWidget*, 2> m_pStructureSeparators{};
    HDRSlider* m_pStructureSmoothSlider = nullptr;
    std::array<HDRSlider*, 4> m_pStructureSliders{};
    // The category colours 0xRRGGBB of the selected structure type.
    std::array<int, 4> m_iStructureColors{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    HDRSlider* m_pOptimizeOpacitySlider = nullptr;
    // Denoise, gamma, contrast, colour, sharpen.
    std::array<QPushButton*, eOptCount> m_aOptimizeButtons{};
    // The underwater panel's widgets in the order of its 37 stored values.
    QPushButton* m_pUWResetButton = nullptr;
    std::array<GUI::CComboBox*, 5> m_aUWComboBoxes{}; // main, denoise, colour, photographic, palette
    std::array<HDRSlider*, 27> m_aUWSliders{};
    // Denoise, water depth and colour, photographic, palette.
    std::array<QPushButton*, 4> m_aUWAreaButtons{};
    std::array<QLabel*, 4> m_aUWSpacerLabels{};
    QPushButton* m_pUWImportButton = nullptr;
    QPushButton* m_pUWExportButton = nullptr;

    // ---- the colour tones panel ----
    // The wheel colour (red, green, blue 0..1) of a hue fraction 0..1:
    // linear between the six corners red, yellow, green, cyan, blue, magenta.
    static std::array<float, 3> colorTonesHueColor(float hue);
    // Sliders and reset button shown and enabled while a tone is checked.
    void updateColorTonesSliders();
    // The saturation groove from a near grey to the hue's colour.
    void updateColorTonesSaturationGroove();
    QPushButton* m_pColorTonesResetButton = nullptr;
    std::array<QPushButton*, 8> m_pColorTonesButtons{};
    HDRSlider* m_pColorTonesHueSlider = nullptr;
    HDRSlider* m_pColorTonesSaturationSlider = nullptr;
    HDRSlider* m_pColorTonesOpacitySlider = nullptr;

    // ---- the web animation panel ----
    GUI::CLineEdit* m_pWebAnimTitleEdit = nullptr;
    GUI::CLineEdit* m_pWebAnimAuthorEdit = nullptr;
    HDRSlider* m_pWebAnimJpgQualitySlider = nullptr;
    QPushButton* m_pWebAnimSaveButton = nullptr;

    // ---- the stencil panel ----
    QPushButton* m_pStencilOpenButton = nullptr;
    QPushButton* m_pStencilActiveButton = nullptr;

signals:
    void updateCurrentPostProcessing();

public slots:
    // Stack editing.
    // Appends a row copied from a catalogue item, Checked; the stack itself
    // is not changed. With select the new row is shown on its page.
    QListWidgetItem* addOperator(QListWidgetItem* item, bool select);
    QListWidgetItem* addOperator(QListWidgetItem* item);
    void addNewOperator(QListWidgetItem* item);
    void copyOperator(QListWidgetItem* item);
    void removeAllOperators();
    void removeOperator(QListWidgetItem* item);
    void resetOperator(QListWidgetItem* item);
    void operatorItemChanged(QListWidgetItem* item);
    void selectOperator(int row);
    void operatorOrderChanged();
    void opactiySpinBoxValueChanged();
    void parameterValueChanged();
    // Geometry buttons.
    void geometryButtonPressed();
    void sliderButtonPressed();
    // Lists and filters.
    void updateFilterList();
    void updateFilterTMList();
    void filterButtonClicked();
    void choosenFilterButtonClicked();
    void listItemEntered(QListWidgetItem* item);
    // Panels.
    void OnRadarLock();
    void RadarLabelClicked();
    void radarTypIndexChanged();
    void RadarWindowButtonClicked();
    void modeButtonClicked();
    void finishModeButtonClicked();
    void exportLRButtonClicked();
    void exportPSButtonClicked();
    void exportPSEButtonClicked();
    void exportCancelButtonClicked();
    void removeFilterButtonMargins();
    void panoramaModeClicked();
    void radiusDisplayClicked();
    void layermodeTypBrowserButtonClicked();
    void textureButtonPressed();
    void copyToOriginalClicked();
    // The underwater panel.
    void UWResetValues();
    void UWOpenCategoriesBySliderValues();
    void UWResetButtonClicked();
    // The light effect panel.
    void tonemappingMultipleButtonClicked();
    void tonemappingEdgeProtectSliderClicked();
    // The structure detection panel.
    void structureTypButtonClicked();
    void structureTypToZeroButtonClicked();
    void structureTypToFullButtonClicked();
    void structureSliderChanged();
    // The grey conversion panel.
    void farbfilterButtonClicked();
    void greyScaleColorSliderChanged();
    void greyScaleIntensitySliderChanged();
    void GreyScaleChanged();
    void filmTypResetButtonClicked();
    void filmTypIndexChanged();
    void handleFilmTypIndexChanged();
    void filmTypIntensitySliderChanged();
    void filmTypGrainingSliderChanged();
    void filmTypPreButtonClicked();
    void filmTypPostButtonClicked();
    void SetFilmTypPrePost();
    void filmTypeTypBrowserButtonClicked();
    void UWPresetComboBoxChanged(int index);
    void UWDenoisePresetComboBoxChanged(int index);
    void UWColorPresetComboBoxChanged(int index);
    void UWRiziPresetComboBoxChanged(int index);
    void UWPalettePresetComboBoxChanged(int index);
    void UWButtonClicked();
    void UWExportButtonClicked();
    void UWImportButtonClicked();
    void UWSliderChanged();
    // The colour tones panel.
    void colortonesButtonClicked();
    void ColorTonesChanged();
    // The web animation panel.
    void webAnimSaveButtonClicked();
    void webAnimVideoSaveButtonClicked();
    // The stencil panel.
    void stencilActiveButtonClicked();
    void stencilOpenButtonClicked();
    void combinedRAWSelectiveStencilInfoButtonClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct SVideoQueries
    {
        int splitStep;
        int splitMode;
        int combineMethod;
    };
    inline static SVideoQueries s_videoQueries{1, 0, 0};

    // Construction steps.
    void buildTitleBar();
    void setupContentLayout();
    void InitializeEditingMode();
    void InitializeExportArea();
    GUI::HostExportButtons exportButtons()
    {
        return {&m_pExportLRButton, &m_pExportPSButton, &m_pExportPSEButton, &m_pExportCancelButton};
    }
    void InitializeRadarLabel();
    void InitializeTonemappingPostprocessList(QWidget* mainWindow);
    void InitializeGreyConversion();
    void InitializeFilmtypes();
    void InitializeMultipleTonemapping();
    void InitializeStructureDetection();
    // The structure settings to every preset's stack and the current one.
    void handOverStructureSettings();
    // The four category sliders at one fraction; false when all stood there.
    bool setStructureCategoriesTo(float fraction);
    void InitializeUnderWaterArea();
    // Underwater presets: sets the sliders from first on with the preset's
    // values, the sliders' signals blocked.
    void applyUnderwaterPresetValues(int firstSlider, const float* values, int count);
    // What every underwater preset choice ends with: the reset button
    // enabled, the categories refreshed, the recomputation.
    void finishUnderwaterPresetChoice();
    // A category preset's row (null for Benutzer) on its sliders, its
    // category opened, the main combo back to Benutzer.
    void chooseUnderwaterCategoryPreset(int category, int firstSlider, const float* row, int count);
    // Where the underwater file dialogs open, with the proposed file name.
    QString underwaterFileProposal() const;
    // The underwater file messages: one "Ok" button, sized by screen width.
    void showUnderwaterMessage(const QString& title, const QString& text, bool suppressible);
    void InitializeOptimizerArea();
    void InitializeColorTones();
    void InitializeStencilPainter();
    void InitializeWebAnimArea();
    // The web animation panel: the JPEG quality of the slider, 1..100.
    int webAnimQuality() const;
    void InitializeFilterStack(QWidget* mainWindow);
    // A hidden, titled section in the content layout for one panel.
    QGroupBox* addPanelSection(const QString& title);
    // The main window's recomputation of the current stack (or the hook).
    static void recomputeCurrentPostProcessing();
    // Stack editing helpers.
    void trackUsage(const QString& eventId);
    // The catalogue index of a stack row's operator; -1 for an operator the
    // catalogue does not offer (it has no page).
    int pageIndexForRow(int row) const;
    SPPOperator* entryAt(int row) const;
    bool rowChecked(int row) const;
    void rememberCheckStates();
    void showPageStackForRows();
    // Sets the stack's changed flag and recomputes (nothing without a stack).
    void markAndRecompute();
    void showEntryOnPage(const SPPOperator& entry, const SParameterPage& page);
    void showPickerValues(HDRPositionPicker* picker, const float* values);
    void storeParameterChange(const QObject* source);
    // Sets the seven category toggles from a project and filters once.
    void restoreFilterToggles(QSettings& settings);

    // Catalogue reading.
    void readBuiltInCatalogue();
    void readAddonCatalogues();
    // Builds the page frame of one operator and its empty record; counts
    // the operator's parameter elements per kind into the summary. Returns
    // the milliseconds the frame took.
    double buildParameterPage(const QDomElement& element, const QString& displayName);

    QString m_strSettingsPath;
    CPostProcessing* m_pCurrentPostProcessing = nullptr;
    QVarLengthArray<bool, 256> m_vStackItemChecked;
    std::array<float, 256> m_afGeometryClipboard{};
    float m_fStructureRecoverValues[11][4] = {};
    std::array<SOptimizerEntry, eOptCount> m_aOptimizer{};

    // The catalogue, one entry per offered operator at its catalogue index.
    QVarLengthArray<QListWidgetItem*, 256> m_vCatalogueItems;
    QVector<SPPOperator> m_vOperatorDescriptors;
    std::vector<SParameterPage> m_vParameterPages;
    QStringList m_slKnownKernels;
    QStringList m_slCategoryOrder;
    QMap<QString, QList<QListWidgetItem*>> m_mCategoryItems;
    // Lower-cased kernel of every operator element read, offered or not.
    QSet<QString> m_setCatalogueKernels;
    // Per catalogue pass: time and count of each parameter element kind.
    struct SKindTiming
    {
        double fMs = 0.0;
        int iCount = 0;
    };
    std::array<SKindTiming, 7> m_aKindTiming{};

    // Lists, the stack list and the page stack.
    HDRCollapsible* m_pTonemappingArea = nullptr;
    HDRCollapsible* m_pPostProcessArea = nullptr;
    HDRTonemappingListWidget* m_pTonemappingList = nullptr;
    HDRPostProcessListWidget* m_pPostProcessList = nullptr;
    std::array<QPushButton*, eFilterCount> m_aFilterButtons{};
    QHBoxLayout* m_pFilterButtonRow = nullptr;
    GUI::CLineEdit* m_pFilterSearchEdit = nullptr;
    QGroupBox* m_pChoosenFilterBox = nullptr;
    std::array<QPushButton*, eStackCommandCount> m_aStackCommandButtons{};
    _QListWidget* m_pStackList = nullptr;
    int m_iStackListMaxRows = 30;
    QCheckBox* m_pPanoramaModeCheckBox = nullptr;
    QPushButton* m_pRadiusDisplayButton = nullptr;
    QStackedWidget* m_pParameterStack = nullptr;

    // Panels (their own issues complete them).
    QWidget* m_pTitleBarWidget = nullptr;
    QPushButton* m_pExportLRButton = nullptr;
    QPushButton* m_pExportPSButton = nullptr;
    QPushButton* m_pExportPSEButton = nullptr;
    QPushButton* m_pExportCancelButton = nullptr;
    QGroupBox* m_pGreyScaleGroupBox = nullptr;
    QGroupBox* m_pFilmTypGroupBox = nullptr;
    QGroupBox* m_pTonemappingMultipleGroupBox = nullptr;
    QGroupBox* m_pStructureGroupBox = nullptr;
    QGroupBox* m_pUWGroupBox = nullptr;
    QGroupBox* m_pOptimizeGroupBox = nullptr;
    QGroupBox* m_pColorTonesGroupBox = nullptr;
    QGroupBox* m_pStencilGroupBox = nullptr;
    QGroupBox* m_pWebAnimGroupBox = nullptr;
    QWidget* m_pVideoSplitButton1 = nullptr;
    QWidget* m_pVideoSplitButton2 = nullptr;
    QWidget* m_pVideoSplitFramesComboBox = nullptr;
    QWidget* m_pVideoSplitCombineComboBox = nullptr;
    QWidget* m_pExpertInfoArea = nullptr;

    // ---- the optimizer panel ----
    // Built in full and kept hidden; its slots record usage and recompute
    // the current stack, and the project save keeps part of its state.
public slots:
    void optimizeTypBrowserButtonClicked();
    void optimizeTypComboBoxChanged();
    void optimizeResetButtonClicked();
    void optimizeAllActiveButtonClicked();
    void optimizeAllInActiveButtonClicked();
    void optimizeOpacitySliderChanged();
    void optimizeDenoiseButtonClicked();
    void optimizeGammaButtonClicked();
    void optimizeContrastButtonClicked();
    void optimizeColorButtonClicked();
    void optimizeSharpenButtonClicked();
    void optimizeDenoiseSliderChanged();
    void optimizeGammaSliderChanged();
    void optimizeContrastSliderChanged();
    void optimizeColorSliderChanged();
    void optimizeSharpenSliderChanged();

public:
    // A new optimum for one group: its slider moves to optimum plus trend
    // (no signal), its reset value to the optimum, and its groove marks both.
    void setDenoiseOptimum(float optimum);
    void setGammaOptimum(float optimum);
    void setContrastOptimum(float optimum);
    void setColorOptimum(float optimum);
    void setSharpenOptimum(float optimum);
    // The groove stops that mark the optimum and the band up to the current
    // position: light above the optimum, mid-grey below it.
    static QString trendGrooveStops(float optimum, float current);
    // Deletes "optimizer.ini" in the per-user folder and sets every trend to 0.
    void ResetOptimizerTrends();

    QPushButton* m_pOptimizeTypBrowserButton = nullptr;
    GUI::CComboBox* m_pOptimizeTypComboBox = nullptr;
    QPushButton* m_pOptimizeResetButton = nullptr;
    QPushButton* m_pOptimizeAllActiveButton = nullptr;
    QPushButton* m_pOptimizeAllInActiveButton = nullptr;
    // Denoise, gamma, contrast, colour, sharpen, beside m_aOptimizeButtons.
    std::array<HDRSlider*, eOptCount> m_aOptimizeSliders{};

private:
    void setOptimizerOptimum(int group, float optimum);
    void optimizerGroupButtonClicked(int group);
    void optimizerGroupSliderChanged(int group);
};

// The one post-processing dock; set while it is being built.
extern HDRPostProcessingDockWidget* g_PostProcessingDock;
