#pragma once
// The options dialog. Its widgets are the options: the rest of the program
// reads them live through the process-wide pointer. For now it holds the
// switches the toolkit reads (safety questions, information boxes, progress
// display) at their defaults; it registers itself as the toolkit's options.
#include "toolkit/GUI_AppLinks.h"
#include "toolkit/HDRInfoDialog.h"

#include <QString>

#include <array>

class QCheckBox;
class QComboBox;

class HDROptionsWindow : public HDRInfoDialog, public GUI::IToolkitOptions
{
    Q_OBJECT
public:
    explicit HDROptionsWindow(QWidget* parent);
    ~HDROptionsWindow() override;

    bool safetyQueriesShown() const override;
    bool informationBoxesShown() const override;
    std::optional<int> progressDisplayIndex() const override;

    // ---- the external-editor targets that results are sent to ----
    static constexpr int ExternalTargetCount = 12;
    // The current target's program; empty unless it names an existing
    // executable file.
    QString currentExternalEditorPath() const;
    // Lets the user choose the current target's program.
    void selectExternalClicked();
    // Writes the options to options.ini; false when the file could not be
    // written.
    bool applyClicked();
    // ".tif", ".jpg" or ".tiff" by the save-format choice (index 2 and any
    // unknown index give ".tiff").
    QString externalSaveFormat() const;
    bool externalUseOriginalPath() const { return m_bExternalUseOriginalPath; }
    QString exportPrefix() const { return m_strExportPrefix; }
    QString exportSuffix() const { return m_strExportSuffix; }
    int externalIndex() const { return m_iExternalIndex; }
    QString externalEditorPathText(int index) const;

    QComboBox* m_pProgressBarComboBox = nullptr;
    QCheckBox* m_pAutoSafeBoxCheckBox = nullptr;
    QCheckBox* m_pAutoInfoBoxCheckBox = nullptr;

private:
    // options.ini of the per-user folder.
    static QString optionsFilePath();
    void loadExternalOptions();

    std::array<QString, ExternalTargetCount> m_aExternalEditorPaths;
    int m_iExternalIndex = 0;
    int m_iExternalSaveFormat = 2;
    bool m_bExternalUseOriginalPath = true;
    QString m_strExportPrefix;
    QString m_strExportSuffix = "LUMVEX Video";
};

// The options dialog; null before it is built.
extern HDROptionsWindow* g_pHDROptionsWindow;
