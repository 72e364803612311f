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

#include <array>

class HDRStyleSelectWindow;
class QAction;
class QMenu;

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

    // ---- the look: style settings, style sheet, menus, button styles ----
    // Writes the five values into "stylecode.ini" and makes them the theme's.
    void saveStyleSettings(int code, int color, bool border, int fontSize, const QString& fontFamily);
    // Expands the main style sheet with the theme and sets it on the window.
    void setStyleSheetFromCSS();
    void updateStyleMenu();
    void updateFontMenuTitle();
    void updateFontSizeMenu();
    // The start page's HTML for the engine's background colour, kept in the window.
    void createStartPageText();
    const QString& startPageText() const { return m_strStartPageText; }
    void setGreenButtonStyle(QWidget* widget);
    void setRedButtonStyle(QWidget* widget);
    void setRGBButtonStyle(QWidget* widget, int checkedR, int checkedG, int checkedB, int hoverR, int hoverG,
                           int hoverB, int hoverCheckedR, int hoverCheckedG, int hoverCheckedB, int normalR,
                           int normalG, int normalB);
    void setCheckableButtonStyle(QWidget* widget);
    // Open states of collapsible sections in "collapsibles.ini".
    void saveCollapsibleState(const QString& key, bool open);
    bool loadCollapsibleState(const QString& key) const;
    bool hasCollapsibleState(const QString& key) const;

    static constexpr int StylePresetCount = 7;
    static constexpr int FontSizeCount = 5;
    static constexpr int FontFamilyEntryCount = 100; // the default entry and at most 99 families
    QAction* styleSheetAction(int preset) const { return styleSheetActs.at(preset); }
    QAction* styleSheetFreeAction() const { return styleSheetFreeAct; }
    QAction* fontSizeAction(int level) const { return fontSizeActs.at(level); }
    // Slot 0 is "Defaultfont" with the empty name; unused slots hold null and "".
    const std::array<QAction*, FontFamilyEntryCount>& fontFamilyActions() const { return fontFamilyActs; }
    const std::array<QString, FontFamilyEntryCount>& fontFamilyNameList() const { return fontFamilyNames; }
    QMenu* menuView() const { return viewMenu; }
    QMenu* menuStyles() const { return styleMenu; }
    QMenu* menuFontFamily() const { return fontFamilyMenu; }
    QMenu* menuFontSize() const { return fontSizeMenu; }
    HDRStyleSelectWindow* styleSelectWindow() const { return m_pStyleSelectWindow; }
    // Whether the font menu offers an installed family of this name.
    static bool isOfferedFontFamily(const QString& family);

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
    // The slot of every entry of the style, font and font size menus.
    void styleSheetActClicked();

private:
    // What both constructors build.
    void buildWindow();
    // Cursors, the stored look, the style sheet and the icon theme.
    void initialiseLook();
    void createActions();
    void createStyleActions();
    void createMenus();
    void fillFontFamilyMenu();
    // What carries theme colours, after a change of the look.
    void refreshAfterStyleChange();
    void infoActClicked(bool checked);
    // Writes the project file; the project model has no content yet, so the
    // file is empty until the model arrives.
    bool saveProject(const QString& path);

    QAction* m_pInfoAct = nullptr;
    QAction* m_pSaveProjectAct = nullptr;
    QString m_strProjectPath;
    QString m_strOperatingSystem;

    // "StyleSheet 1" .. "StyleSheet 7", "StyleSheet free", "Fontsize 1" .. "Fontsize 5".
    std::array<QAction*, StylePresetCount> styleSheetActs{};
    QAction* styleSheetFreeAct = nullptr;
    std::array<QAction*, FontSizeCount> fontSizeActs{};
    std::array<QAction*, FontFamilyEntryCount> fontFamilyActs{};
    std::array<QString, FontFamilyEntryCount> fontFamilyNames;
    QMenu* viewMenu = nullptr;
    QMenu* styleMenu = nullptr;
    QMenu* fontFamilyMenu = nullptr;
    QMenu* fontSizeMenu = nullptr;
    HDRStyleSelectWindow* m_pStyleSelectWindow = nullptr;
    QString m_strStartPageText;
};

// The main window; null before it is built.
extern HDRMainWindow* g_pHDRMainWindow;
