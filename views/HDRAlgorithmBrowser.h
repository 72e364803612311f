#pragma once
// The HDR method browser: previews of the HDR methods to choose from; a hidden
// dialog until its command opens it.
#include <QDialog>

class ShortcutRegistry;

class HDRAlgorithmBrowser : public QDialog
{
    Q_OBJECT
public:
    explicit HDRAlgorithmBrowser(QWidget* parent);

    // Creates the browser's shortcuts from the registry's group "HDRAlgorithmBrowser".
    void createShortcuts(ShortcutRegistry* registry);
    // No variant chosen (-2), then the dialog is rejected.
    void closeBrowser();
    int chosenVariant() const { return m_iChosenVariant; }

private:
    int m_iChosenVariant = -2;
};
