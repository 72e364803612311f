#pragma once
// The info dock: a text browser with the HTML help text of the highlighted
// dock or the open dialog. The main window makes its own info dock the
// process-wide one; a second dock of this class (the start screen) shows the
// start page only.
#include "toolkit/GUI_AppLinks.h"
#include "toolkit/HDRDockWidget.h"

class QTextBrowser;

class HDRInfoDockWidget : public HDRDockWidget, public GUI::IInfoDock
{
    Q_OBJECT
public:
    HDRInfoDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRInfoDockWidget() override;

    void setInfoText(const QString& text) override;
    QString infoHtml() const override;
    QWidget* infoDockWidget() override { return this; }
    void saveCurrentText() override { m_strSavedText = m_strCurrentText; }
    QString savedText() const override { return m_strSavedText; }
    void infoText(QString& text) override;

    // Start-page mode: the text view fills the dock, its scroll bars
    // centred and hidden (the page carries its own layout).
    void setStartPageMode(bool on);
    bool startPageMode() const { return m_bStartPageMode; }
    // On: the dock sizes itself by its dock area whenever it is shown, and at
    // once; off: all four size limits are freed at once.
    void setSizeLocked(bool on);
    bool sizeLocked() const { return m_bSizeLocked; }
    QTextBrowser* textBrowser() const { return m_pTextBrowser; }
    QSize sizeHint() const override { return QSize(1, 1); }

    QString m_strCurrentText; // the last text given to setInfoText
    QString m_strSavedText;   // kept for the options dialog while it is open

signals:
    void closeClicked();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The show handling: centred hidden scroll bars in start-page mode, and
    // the limits of the dock area while the lock is on.
    void applyShowRules();
    void centreAndHideScrollBars();

    QTextBrowser* m_pTextBrowser = nullptr;
    bool m_bStartPageMode = false;
    bool m_bSizeLocked = false;
};

// The main window's info dock; null before it is built and after it is gone.
extern HDRInfoDockWidget* g_pInfoDock;
