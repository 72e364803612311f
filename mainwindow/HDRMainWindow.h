#pragma once
// The application's main window, reached through one process-wide pointer.
// For now it holds what the toolkit's dialogs use of it: the info action with
// its two setters, the style expansion (delegated to the process-wide theme)
// and the usage-event hook.
#include "GUI_AppLinks.h"

#include <QMainWindow>

class QAction;

class HDRMainWindow : public QMainWindow, public GUI::IMainWindowLink
{
    Q_OBJECT
public:
    explicit HDRMainWindow(QWidget* parent = nullptr);
    ~HDRMainWindow() override;

    QString applyStylePlaceholders(QString text, int groups) const;
    // The usage-event hook: records nothing itself.
    void trackEvent(const QString& eventId);

    // GUI::IMainWindowLink
    QRect mainWindowGeometry() const override;
    bool infoActionChecked() const override;
    void setInfoPanelChecked(bool checked) override;

    QAction* infoAction() const { return m_pInfoAct; }

public slots:
    void showInfoClickedExternal(bool show);

private:
    void infoActClicked(bool checked);

    QAction* m_pInfoAct = nullptr;
};

// The main window; null before it is built.
extern HDRMainWindow* g_pHDRMainWindow;
