#pragma once
// The application's main window, reached through one process-wide pointer.
// For now it holds what the toolkit's dialogs use of it: the info action with
// its two setters, the style expansion (delegated to the process-wide theme)
// and the usage-event hook; and what start-up and the application object use:
// the construction with the OpenCL flag, the command line and the system text,
// the received messages, and the recovery save behind the save-project action.
// The window is still empty: loading, the project model and the docks come
// later.
#include "toolkit/GUI_AppLinks.h"

#include <QMainWindow>

class QAction;

class HDRMainWindow : public QMainWindow, public GUI::IMainWindowLink
{
    Q_OBJECT
public:
    explicit HDRMainWindow(QWidget* parent = nullptr);
    // openCLErrorFlag: 0 when OpenCL is up, -1 otherwise.
    HDRMainWindow(int openCLErrorFlag, const QString& commandLine, const QString& operatingSystem,
                  QWidget* parent = nullptr);
    ~HDRMainWindow() override;

    // With the save-project action enabled: the path becomes the project's
    // path and the project is saved there; true when it was written.
    // Otherwise nothing is saved and the answer is false.
    bool saveRecoveryProject(const QString& path);
    // The recovery save of the main window when one exists; false without.
    static bool saveRecoveryProjectOfMainWindow(const QString& path);

    QString applyStylePlaceholders(QString text, int groups) const;
    // The usage-event hook: records nothing itself.
    void trackEvent(const QString& eventId);

    // GUI::IMainWindowLink
    QRect mainWindowGeometry() const override;
    bool infoActionChecked() const override;
    void setInfoPanelChecked(bool checked) override;

    QAction* infoAction() const { return m_pInfoAct; }
    QAction* saveProjectAction() const { return m_pSaveProjectAct; }
    const QString& projectPath() const { return m_strProjectPath; }
    const QString& operatingSystem() const { return m_strOperatingSystem; }

public slots:
    void showInfoClickedExternal(bool show);
    // A command line handed over by a second instance.
    void receiveMessage(const QString& message);

private:
    void createActions();
    void infoActClicked(bool checked);
    // Writes the project file; the project model has no content yet, so the
    // file is empty until the model arrives.
    bool saveProject(const QString& path);

    QAction* m_pInfoAct = nullptr;
    QAction* m_pSaveProjectAct = nullptr;
    QString m_strProjectPath;
    QString m_strOperatingSystem;
};

// The main window; null before it is built.
extern HDRMainWindow* g_pHDRMainWindow;
