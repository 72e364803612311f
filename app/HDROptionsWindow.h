#pragma once
// The options dialog. Its widgets are the options: the rest of the program
// reads them live through the process-wide pointer. For now it holds the
// switches the toolkit reads (safety questions, information boxes, progress
// display) at their defaults; it registers itself as the toolkit's options.
#include "toolkit/GUI_AppLinks.h"
#include "toolkit/HDRInfoDialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

class HDROptionsWindow : public HDRInfoDialog, public GUI::IToolkitOptions
{
    Q_OBJECT
public:
    explicit HDROptionsWindow(QWidget* parent);
    ~HDROptionsWindow() override;

    bool safetyQueriesShown() const override;
    bool informationBoxesShown() const override;
    std::optional<int> progressDisplayIndex() const override;

    QComboBox* m_pProgressBarComboBox = nullptr;
    QCheckBox* m_pAutoSafeBoxCheckBox = nullptr;
    QCheckBox* m_pAutoInfoBoxCheckBox = nullptr;

    // The start folder of the project dialogs; empty when unset.
    QString projectPath() const;
    QLineEdit* m_pProjectPathEdit = nullptr;
};

// The options dialog; null before it is built.
extern HDROptionsWindow* g_pHDROptionsWindow;
