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

    // The text view fills the whole dock, its scroll bars hidden.
    void setStartPageMode(bool on);
    bool startPageMode() const { return m_bStartPageMode; }
    // On: the dock sizes itself by where it is when shown; off: no size limits.
    void setSizeLocked(bool on);
    bool sizeLocked() const { return m_bSizeLocked; }
    QTextBrowser* textBrowser() const { return m_pTextBrowser; }

    QString m_strCurrentText; // the last text given to setInfoText
    QString m_strSavedText;   // kept for the options dialog while it is open

signals:
    void closeClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void applySizeLock();

    QTextBrowser* m_pTextBrowser = nullptr;
    bool m_bStartPageMode = false;
    bool m_bSizeLocked = false;
};

// The main window's info dock; null before it is built and after it is gone.
extern HDRInfoDockWidget* g_pInfoDock;
