#pragma once
// The presets dock: one box per preset file of the factory, add-on and user
// folders, shown as a scrollable list of pictures under a search row. Choosing
// a box hands its stack to the main window. Category buttons (never shown)
// and the search filter the list. A project participant.
#include "toolkit/HDRDockWidget.h"
#include "model/IProject.h"

#include <QStringList>
#include <QTimer>
#include <QVarLengthArray>

#include <vector>

class CPostProcessing;
class HDRPresetGroupBox;
class QGridLayout;
class QPushButton;
class QScrollArea;
class _QPushButton;
namespace GUI {
class CComboBox;
class CLineEdit;
} // namespace GUI

class HDRPresetsDockWidget : public HDRDockWidget, public IProject
{
    Q_OBJECT
public:
    HDRPresetsDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRPresetsDockWidget() override;

    void infoText(QString& text) override;

    bool SaveProject(QSettings& settings, const QString& dataPath) override;
    void LoadProject(QSettings& settings, const QString& dataPath) override;

    // ---- the box list ----
    HDRPresetGroupBox* addPresetGroupBox(const QString& path, bool editable);
    HDRPresetGroupBox* selectedPresetGroupBox() const;
    // Null for an index outside the list.
    HDRPresetGroupBox* presetGroupBox(int index) const;
    QString createNewPresetFilePath() const;
    void createNewPresetFromFilePath(const QString& FilePath);
    void activateFirstVisiblePreset();
    void ensureSelectedPresetVisible();
    void scrollToEnd();
    void arrangePresetGroupBoxes();
    void ResetAllPresets();

    // ---- the filters ----
    QWidget* createFilterArea();
    _QPushButton* createFilterButton(QWidget* parent, const QString& label, const QString& key, int heightHint);
    void EnableFilterButtons();
    void updateFilterButtonTexts();
    void FillFilterTagComboBoxFromPresets();
    void clearSearchFilter();
    QString checkedFilterLabel() const;

    // ---- import, export and the gallery ----
    // The class of a preset file offered for import (EPresetImportResult).
    int importPresetFile(const QString& filePath) const;

    // ---- the previews ----
    // Stops the timer and waits (at most 2 s) for a preview being computed.
    void stopPreviewCalculation();
    // Marks every preview outdated, selects and re-applies the applied box
    // (the first visible one when none) and restarts the timer (bActivate);
    // without bActivate every preview is rendered at once.
    void recalculatePreviews(bool bActivate);
    void ClearAllPreviews();
    // Shared settings into every box's stack, in memory only.
    void setGreyScaleForAll(float color, float intensity);
    void setFilmTypeForAll(int index);
    void setStructureForAll(int type, float smoothing, float w0, float w1, float w2, float w3, bool show, int c0,
                            int c1, int c2, int c3);

    // Read directly by the main window and the other preset windows.
    QWidget* m_pFilterArea = nullptr;
    QVarLengthArray<_QPushButton*, 256> m_FilterButtons;
    QStringList m_FilterLabels;
    GUI::CComboBox* m_pSearchTagComboBox = nullptr;
    GUI::CLineEdit* m_pSearchLineEdit = nullptr;
    QStringList m_SearchTags;
    QPushButton* m_pBrowserButton = nullptr;
    QScrollArea* m_pPresetScrollArea = nullptr;
    QGridLayout* m_pPresetLayout = nullptr;
    std::vector<HDRPresetGroupBox*> m_PresetGroupBoxes;
    int m_iRestoreScrollVerPos = -1;
    int m_iRestoreScrollHorPos = -1;
    QString m_strInfoText;
    bool m_bAutoActivate = true;
    QTimer m_PreviewTimer;
    int m_iPreviewBusy = 0;

    // The first setAllVisibleStates computes the flags without arranging.
    static bool s_bSkipFirstArrange;
    // The last grey conversion and film type handed to every preset box.
    float greyScaleHueForAll() const { return m_fGreyScaleHue; }
    float greyScaleIntensityForAll() const { return m_fGreyScaleIntensity; }
    int filmTypeForAll() const { return m_iFilmType; }

signals:
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox);
    void updatePostProcessing(CPostProcessing* pPostProcessing, HDRPresetGroupBox* pPresetGroupBox, bool bPreview);
    void combineClicked();

public slots:
    void labelClicked(HDRPresetGroupBox* pPresetGroupBox);
    void copyPresetClicked(HDRPresetGroupBox* pPresetGroupBox, QString DisplayName);
    void deletePresetClicked(HDRPresetGroupBox* pPresetGroupBox);
    void movePresetUpClicked(HDRPresetGroupBox* pPresetGroupBox);
    void movePresetDownClicked(HDRPresetGroupBox* pPresetGroupBox);
    void favouritePresetClicked(HDRPresetGroupBox* pPresetGroupBox);
    void combineButtonClicked();
    void presetBrowserButtonClicked();
    // Reached through the meta-object only.
    void importButtonClicked();
    void exportButtonClicked();
    void galleryButtonClicked();
    void filterButtonClicked();
    void setAllVisibleStates();
    void updateSearchFilterList();
    void filterTagComboBoxIndexChanged(int index);
    void resetLabelHighlights();
    void resetCalculatedStates();
    void createOnePreview();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Steps 4 to 7 of a copy: the box of a new user preset file, selected and applied.
    void addNewUserPreset(const QString& path);
    // Swaps the box at index with the one at index + step when both share a category.
    void movePreset(HDRPresetGroupBox* pPresetGroupBox, int step);
    bool belongsToButton(const HDRPresetGroupBox* box, int button) const;
    // The filter slot's work; a null source is a direct call without a button.
    void applyFilterButton(_QPushButton* source);
    // The box a project's copy of a modified preset belongs to, or null.
    HDRPresetGroupBox* boxOfProjectCopy(const QString& dataFolder, const QString& name) const;
    // The last box in list order whose picture is selected, or null.
    HDRPresetGroupBox* lastSelectedPresetGroupBox() const;
private:
    float m_fGreyScaleHue = 0.5f;
    float m_fGreyScaleIntensity = 0.0f;
    int m_iFilmType = 0;
};

// The presets dock; null before the main window builds it.
extern HDRPresetsDockWidget* g_pPresetsDockWidget;
