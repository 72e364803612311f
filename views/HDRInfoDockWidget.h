#pragma once
// The info dock: a text browser with the HTML help text of the highlighted
// dock or the open dialog. Reached through one process-wide pointer.
#include "toolkit/GUI_AppLinks.h"
#include "toolkit/HDRDockWidget.h"

class QTextBrowser;

class HDRInfoDockWidget : public HDRDockWidget, public GUI::IInfoDock
{
    Q_OBJECT
public:
    HDRInfoDockWidget(const QString& title, QWidget* parent);
    ~HDRInfoDockWidget() override;

    void setInfoText(const QString& text) override;
    QString infoHtml() const override;
    QWidget* infoDockWidget() override { return this; }
    void infoText(QString& text) override;

    QString m_strCurrentText; // the last text given to setInfoText
    QString m_strSavedText;   // kept for the options dialog while it is open

private:
    QTextBrowser* m_pTextBrowser = nullptr;
};

// The info dock; null before it is built.
extern HDRInfoDockWidget* g_pHDRInfoDockWidget;
