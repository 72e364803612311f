#pragma once
// The welcome window: the start text of the program with working links, a
// check box "Fenster immer anzeigen" kept in welcome.ini of the per-user folder,
// and a close button. A hidden dialog until the main window shows it.
#include "toolkit/HDRInfoDialog.h"

class QCheckBox;
class QPushButton;
class QTextBrowser;

class HDRWelcomeWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    // folder ends with "/"; showCheckBox false hides the check box.
    HDRWelcomeWindow(const QString& welcomeText, const QString& userFolder, bool showCheckBox, QWidget* parent);

    const QString& welcomeText() const { return m_strText; }
    const QString& userFolder() const { return m_strFolder; }
    bool showAlways() const;
    // Checks the box and stores it; the window-state reset uses it.
    void setShowAlways();

    QCheckBox* showAlwaysCheckBox() const { return m_pShowAlwaysCheckBox; }
    QPushButton* closeButton() const { return m_pCloseButton; }
    QTextBrowser* textBrowser() const { return m_pTextBrowser; }

public slots:
    void showAlwaysClicked();
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void storeShowAlways(bool showAlways);

    QString m_strText;
    QString m_strFolder;
    bool m_bShowCheckBox = true;
    QCheckBox* m_pShowAlwaysCheckBox = nullptr;
    QPushButton* m_pCloseButton = nullptr;
    QTextBrowser* m_pTextBrowser = nullptr;
};
