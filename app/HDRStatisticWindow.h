#pragma once
// The statistic window: the usage report of HDRStatistic in a read-only
// browser, rebuilt from the main window's counters every time it is shown.
#include "toolkit/HDRInfoDialog.h"

class QPushButton;
class QTextBrowser;

class HDRStatisticWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRStatisticWindow(QWidget* parent);
    ~HDRStatisticWindow() override;

    QTextBrowser* textBrowser() const { return m_pTextBrowser; }
    QPushButton* exitButton() const { return m_pExitButton; }

public slots:
    void exitClicked();
    // Ends the dialog as a plain one: the help-panel state is not stored.
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTextBrowser* m_pTextBrowser = nullptr;
    QPushButton* m_pExitButton = nullptr;
};
