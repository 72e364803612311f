// The main window's look: the stored style settings, the main style sheet,
// the style, font and font size menus with their one slot, the button styles,
// the start page and the open states of collapsible sections. The logic lives
// in the toolkit, so windows below the main window reach it too; these
// members forward to it.
#include "HDRMainWindow.h"
#include "HDRFontFamilyFilter.h"

#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "presets/HDRPresetGroupBox.h"
#include "presets/HDRPresetsDockWidget.h"
#include "presets/HDRStyleSelectWindow.h"
#include "views/CCompareDockWidget.h"
#include "views/HDRImagePreview.h"
#include "views/HDRInfoDockWidget.h"
#include "views/HDROperatorDockWidget.h"
#include "toolkit/GUI_Appearance.h"
#include "toolkit/GUI_ButtonStyles.h"
#include "toolkit/GUI_CollapsibleStates.h"
#include "toolkit/GUI_Cursors.h"
#include "toolkit/GUI_StyleSettings.h"
#include "toolkit/GUI_StyleTheme.h"

#include "engine/core/MP_State.h"

#include <QAction>
#include <QFontDatabase>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <iterator>

#include <iostream>

namespace {
// Menu texts indexed by menu entry, with the seven presets first and the free colour entry last at
// kFreeEntry. QT_TRANSLATE_NOOP only marks the texts for translation, so every use passes them
// through tr() in the "HDRMainWindow" context.
const char* const kStyleEntryTexts[HDRMainWindow::StylePresetCount + 1] = {
    QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 1"), QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 2"),
    QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 3"), QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 4"),
    QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 5"), QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 6"),
    QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet 7"), QT_TRANSLATE_NOOP("HDRMainWindow", "StyleSheet free"),
};
// Icon theme names indexed exactly like kStyleEntryTexts. updateStyleMenu reads both arrays with
// the same entry, so the two orders must stay in step or a menu title and its icon name different
// styles.
const char* const kStyleIcons[HDRMainWindow::StylePresetCount + 1] = {
    "StyleSheet1", "StyleSheet2", "StyleSheet3", "StyleSheet4",
    "StyleSheet5", "StyleSheet6", "StyleSheet7", "StyleSheetFree",
};
// The free colour entry is menu index 7, right after presets 0..6; it is not a style code itself,
// and styleEntryOfCode maps the free colour code onto it.
constexpr int kFreeEntry = HDRMainWindow::StylePresetCount;
// The colour the free colour dialog starts from after a preset was chosen;
// not the preset's theme colour.
constexpr int kPresetMenuColors[HDRMainWindow::StylePresetCount] = {0x635F67, 0x67675F, 0x676767, 0xBFBFBF,
                                                                    0x5F5F67, 0x6F5F5F, 0x6F675F};
// Font size level j of the theme is shown as kFontSizeTexts[j] with icon kFontSizeIcons[j]; the
// valid levels are 0..4.
const char* const kFontSizeTexts[HDRMainWindow::FontSizeCount] = {
    QT_TRANSLATE_NOOP("HDRMainWindow", "Fontsize 1"), QT_TRANSLATE_NOOP("HDRMainWindow", "Fontsize 2"),
    QT_TRANSLATE_NOOP("HDRMainWindow", "Fontsize 3"), QT_TRANSLATE_NOOP("HDRMainWindow", "Fontsize 4"),
    QT_TRANSLATE_NOOP("HDRMainWindow", "Fontsize 5"),
};
const char* const kFontSizeIcons[HDRMainWindow::FontSizeCount] = {"FontSize1", "FontSize2", "FontSize3",
                                                                  "FontSize4", "FontSize5"};

// The menu entry of a style code: 0..6 the presets, 7 the free colour, -1 none.
int styleEntryOfCode(int code)
{
    // A preset code is already its menu entry, so code 3 gives entry 3. The free colour code gives
    // entry 7, and any other stored value gives -1, which leaves the style menu title alone and
    // unchecks every style entry.
    if (code >= 0 && code < HDRMainWindow::StylePresetCount)
        return code;
    return code == GUI::CStyleTheme::FreeColorCode ? kFreeEntry : -1;
}

// The style presets' and font sizes' actions by preset and level.
constexpr QAction* HDRMainWindow::*kStyleSheetActs[] = {
    &HDRMainWindow::styleSheet1Act, &HDRMainWindow::styleSheet2Act, &HDRMainWindow::styleSheet3Act,
    &HDRMainWindow::styleSheet4Act, &HDRMainWindow::styleSheet5Act, &HDRMainWindow::styleSheet6Act,
    &HDRMainWindow::styleSheet7Act,
};
// These asserts tie both pointer-to-member tables to the counts that every loop here uses. Adding
// a preset or size level without its action member then fails to compile, instead of indexing past
// a table.
static_assert(std::size(kStyleSheetActs) == HDRMainWindow::StylePresetCount);

constexpr QAction* HDRMainWindow::*kFontSizeActs[] = {
    &HDRMainWindow::fontSize1Act, &HDRMainWindow::fontSize2Act, &HDRMainWindow::fontSize3Act,
    &HDRMainWindow::fontSize4Act, &HDRMainWindow::fontSize5Act,
};
static_assert(std::size(kFontSizeActs) == HDRMainWindow::FontSizeCount);

} // namespace

// There is no range check, so preset must be 0..StylePresetCount-1. The member it reads holds no
// action until createStyleActions has run.
QAction* HDRMainWindow::styleSheetAction(int preset) const
{
    return this->*kStyleSheetActs[preset];
}

QAction* HDRMainWindow::fontSizeAction(int level) const
{
    return this->*kFontSizeActs[level];
}

// The stored settings must reach the theme before the sheet is built, because setStyleSheetFromCSS
// fills the sheet's placeholders from the theme.
void HDRMainWindow::initialiseLook()
{
    GUI::ApplyStyleSettingsToTheme(GUI::ReadStyleSettings());
    setStyleSheetFromCSS();
    GUI::SelectIconTheme();
}

// All preset, free and font size actions share styleSheetActClicked, which tells them apart only
// by sender(). They must exist before createMenus adds them to menus and before the update methods
// set their check marks.
void HDRMainWindow::createStyleActions()
{
    for (int i = 0; i <= kFreeEntry; ++i) {
        auto* action = new QAction(QIcon::fromTheme(kStyleIcons[i]), tr(kStyleEntryTexts[i]), this);
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, &HDRMainWindow::styleSheetActClicked);
        // The free entry gets its own member because kStyleSheetActs has only the seven preset
        // slots; it is created on the last pass, at i = 7.
        if (i == kFreeEntry)
            styleSheetFreeAct = action;
        else
            this->*kStyleSheetActs[i] = action;
    }
    for (int j = 0; j < FontSizeCount; ++j) {
        auto* action = new QAction(QIcon::fromTheme(kFontSizeIcons[j]), tr(kFontSizeTexts[j]), this);
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, &HDRMainWindow::styleSheetActClicked);
        this->*kFontSizeActs[j] = action;
    }
}

// Builds the menu bar from actions created elsewhere. createStyleActions has to run first, because
// the style and size submenus dereference those members and the update calls below check them.
void HDRMainWindow::createMenus()
{
    fileMenu = new QMenu(tr("Datei"), this);
    // Photos are opened and their results saved from here: no host program
    // hands them over on this platform.
    fileMenu->addAction(loadImageAct);
    fileMenu->addAction(saveResultImageAct);
    fileMenu->addAction(printResultImageAct);
    fileMenu->addAction(clipboardResultImageAct);
    fileMenu->addSeparator();
    fileMenu->addAction(newProjectAct);
    fileMenu->addSeparator();
    fileMenu->addAction(loadVideoAct);
    fileMenu->addAction(exposureSeriesBrowseAct);
    fileMenu->addAction(batchProcessingAct);
    fileMenu->addAction(batchProcessingHDR32Act);
    fileMenu->addSeparator();
    fileMenu->addAction(sendResultImageToAct);
    fileMenu->addAction(saveResultVideoAct);
    fileMenu->addSeparator();
    projectMenu = fileMenu->addMenu(QIcon::fromTheme("menuProject"), tr("Projekte..."));
    projectMenu->addAction(openProjectAct);
    projectMenu->addAction(saveProjectAct);
    projectMenu->addAction(saveProjectAsAct);
    fileMenu->addSeparator();
    fileMenu->addAction(exitAct);

    editMenu = new QMenu(tr("Bearbeiten"), this);
    editMenu->addAction(postProcessingAct);
    editMenu->addAction(rawModuleAct);

    viewMenu = new QMenu(tr("Ansicht"), this);
    viewMenu->addAction(showHistogramMenuAct);
    viewMenu->addAction(showExifAct);
    viewMenu->addAction(showFullscreenAct);
    viewMenu->addAction(panoramaViewAct);
    viewMenu->addSeparator();
    viewMenu->addSeparator();
    // The free colour entry is listed first, then the presets in table order; the check marks do
    // not depend on this order.
    styleMenu = viewMenu->addMenu(QIcon::fromTheme("StyleMenu"), tr("Styles..."));
    styleMenu->addAction(styleSheetFreeAct);
    for (QAction* HDRMainWindow::*action : kStyleSheetActs)
        styleMenu->addAction(this->*action);
    // Sets the title, icon and check marks from the theme at once, so the menu matches the look
    // that initialiseLook applied.
    updateStyleMenu();

    fontFamilyMenu = viewMenu->addMenu(QIcon::fromTheme("FontFamilyMenu"), tr("Font..."));
    // Entries are appended to the submenu created on the line before, so that assignment must come
    // first.
    fillFontFamilyMenu();

    fontSizeMenu = viewMenu->addMenu(QIcon::fromTheme("FontMenu"), tr("Fontsize..."));
    for (QAction* HDRMainWindow::*action : kFontSizeActs)
        fontSizeMenu->addAction(this->*action);
    updateFontSizeMenu();
    viewMenu->addSeparator();
    viewMenu->addAction(restoreDefaultWindowStateAct);

    extrasMenu = new QMenu(tr("Extras"), this);
    extrasMenu->addSeparator();
    extrasMenu->addAction(benchmarkAct);
    extrasMenu->addSeparator();
    extrasMenu->addAction(propertiesAct);
    resetMenu = extrasMenu->addMenu(QIcon::fromTheme("GlobalReset"), tr("Zurücksetzen"));
    resetMenu->addAction(resetInterfaceSettingsAct);
    resetMenu->addAction(resetGfxCalcSettingsAct);
    extrasMenu->addSeparator();
    extrasMenu->addAction(setUndoAct);
    extrasMenu->addAction(timelineWindowAct);

    informationMenu = new QMenu(tr("Information"), this);
    informationMenu->addAction(helpAct);
    informationMenu->addAction(homepageAct);
    informationMenu->addAction(shortcutAct);
    informationMenu->addSeparator();
    informationMenu->addAction(statisticAct);
    informationMenu->addAction(updateCheckAct);
    informationMenu->addAction(aboutAct);

    addonsMenu = new QMenu(tr("Addons"), this);
    addonsMenu->addAction(importAddonAct);
    addonsMenu->addAction(removeAddonAct);
    addonsMenu->addAction(infoAddonAct);

    // The menu bar follows this list's order, so Addons appears before Information even though
    // Information is built first.
    for (QMenu* menu : {fileMenu, editMenu, viewMenu, extrasMenu, addonsMenu, informationMenu})
        menuBar()->addMenu(menu);
}

// Slot 0 is the reset entry with a null name. Choosing it stores an empty family, which
// updateFontMenuTitle shows as the plain "Font..." title.
void HDRMainWindow::fillFontFamilyMenu()
{
    auto* reset = new QAction(QIcon::fromTheme("FontFamilyMenu_Reset"), tr("Defaultfont"), this);
    connect(reset, &QAction::triggered, this, &HDRMainWindow::styleSheetActClicked);
    fontFamilyMenu->addAction(reset);
    fontFamilyActs[0] = reset;
    fontFamilyNames[0] = QString();
    fontFamilyMenu->addSeparator();

    const QIcon entryIcon = QIcon::fromTheme("FontFamilyMenu_Entry");
    int count = 1;
    // One slot is kept back for the reset entry, so at most FontFamilyEntryCount - 1 families are
    // listed and count never passes the last slot. With 20 slots, for example, at most 19 families
    // appear.
    for (const QString& family : OfferedFontFamilies(QFontDatabase::families(), FontFamilyEntryCount - 1)) {
        auto* action = new QAction(entryIcon, family, this);
        connect(action, &QAction::triggered, this, &HDRMainWindow::styleSheetActClicked);
        fontFamilyMenu->addAction(action);
        fontFamilyActs[count] = action;
        fontFamilyNames[count] = family;
        ++count;
    }
}

// The settings are written first and then applied to the theme, so the stored file and the theme
// agree when the update methods read the theme afterwards.
void HDRMainWindow::saveStyleSettings(int code, int color, bool border, int fontSize, const QString& fontFamily)
{
    const GUI::SStyleSettings settings{code, color, border, fontSize, fontFamily};
    GUI::WriteStyleSettings(settings);
    GUI::ApplyStyleSettingsToTheme(settings);
}

// A null text keeps the current sheet, while an empty but non-null text would still be applied.
// The placeholders are filled for all groups from the current theme.
void HDRMainWindow::setStyleSheetFromCSS()
{
    const QString sheet = GUI::MainStyleSheetText();
    if (sheet.isNull())
        return;
    setStyleSheet(applyStylePlaceholders(sheet, GUI::eSTYLE_ALLGROUPS));
}

void HDRMainWindow::updateStyleMenu()
{
    // The check marks come from the theme and not from which action fired, so this can run after
    // any theme change.
    const int code = GUI::StyleTheme().m_iStyleCode;
    const int entry = styleEntryOfCode(code);
    // styleMenu may be null here, and an unknown code skips the title and icon. The loop below
    // still clears every check mark in both cases.
    if (styleMenu && entry >= 0) {
        styleMenu->setTitle(tr("Styles...") + " (" + tr(kStyleEntryTexts[entry]) + ")");
        styleMenu->setIcon(QIcon::fromTheme(kStyleIcons[entry]));
    }
    // Every entry's mark is set explicitly, so a mark that a trigger toggled on is cleared unless
    // it matches the theme.
    for (int i = 0; i < StylePresetCount; ++i)
        styleSheetAction(i)->setChecked(entry == i);
    styleSheetFreeAct->setChecked(entry == kFreeEntry);
    // The family change reaches the theme through the same slot, so the font title is refreshed
    // together with the style entries.
    updateFontMenuTitle();
}

void HDRMainWindow::updateFontMenuTitle()
{
    if (!fontFamilyMenu)
        return;
    const QString& family = GUI::StyleTheme().m_strFontFamily;
    // An empty family means the default font and gives the plain title. Any other family is
    // appended in brackets after "Font...".
    fontFamilyMenu->setTitle(family.isEmpty() ? tr("Font...") : tr("Font...") + " (" + family + ")");
}

void HDRMainWindow::updateFontSizeMenu()
{
    const int level = GUI::StyleTheme().m_iFontSizeLevel;
    // A level outside 0..4 leaves the icon as it is and unchecks every size entry.
    const bool known = level >= 0 && level < FontSizeCount;
    if (fontSizeMenu && known)
        fontSizeMenu->setIcon(QIcon::fromTheme(kFontSizeIcons[level]));
    for (int j = 0; j < FontSizeCount; ++j)
        fontSizeAction(j)->setChecked(known && j == level);
}

// The colour is masked to its low 24 bits and written as six hex digits, so 0x123456 gives
// bgcolor="#123456". The colour is read from the engine at call time, so the page has to be
// rebuilt after every style change.
void HDRMainWindow::createStartPageText()
{
    // The picture lies in the images folder of the application folder, which
    // is the current folder; "/" is the separator a text browser resolves.
    m_strStartPageHtml = "<html><body bgcolor=\"#" +
                         QString::asprintf("%06x", unsigned(MP_UI_GetBackgroundColor()) & 0xFFFFFFu) + "\">" +
                         "<center> <p><img src=\"images/" + "zavaverudiz" + "back" + ".png\" ></p></center>";
}

// This method and the other button style and collapsible state methods only forward to the
// toolkit.
void HDRMainWindow::setGreenButtonStyle(QWidget* widget)
{
    GUI::SetGreenButtonStyle(widget);
}

void HDRMainWindow::setRedButtonStyle(QWidget* widget)
{
    GUI::SetRedButtonStyle(widget);
}

void HDRMainWindow::setRGBButtonStyle(QWidget* widget, int checkedR, int checkedG, int checkedB, int hoverR,
                                      int hoverG, int hoverB, int hoverCheckedR, int hoverCheckedG,
                                      int hoverCheckedB, int normalR, int normalG, int normalB)
{
    // The twelve channel values become four QColors in the order checked, hover, hover-checked and
    // normal; QColor expects each channel in 0..255.
    GUI::SetRGBButtonStyle(widget, QColor(checkedR, checkedG, checkedB), QColor(hoverR, hoverG, hoverB),
                           QColor(hoverCheckedR, hoverCheckedG, hoverCheckedB), QColor(normalR, normalG, normalB));
}

void HDRMainWindow::setCheckableButtonStyle(QWidget* widget)
{
    GUI::SetCheckableButtonStyle(widget);
}

void HDRMainWindow::saveCollapsibleState(const QString& key, bool open)
{
    GUI::SaveCollapsibleState(key, open);
}

bool HDRMainWindow::loadCollapsibleState(const QString& key) const
{
    return GUI::LoadCollapsibleState(key);
}

bool HDRMainWindow::hasCollapsibleState(const QString& key) const
{
    return GUI::HasCollapsibleState(key);
}

// One slot serves every preset, free colour, font size and font family entry. It starts from the
// stored settings, overwrites only the part owned by the sender's entry, saves the result, and
// refreshes the whole look if anything differs.
void HDRMainWindow::styleSheetActClicked()
{
    const QObject* source = sender();
    // The file is the authority, not the window's copy.
    const GUI::SStyleSettings stored = GUI::ReadStyleSettings();
    GUI::SStyleSettings chosen = stored;
    // Size and family entries switch the corners to rounded.
    chosen.border = true;

    // Only one action matches sender(). The loops below leave the other fields at their stored
    // values.
    for (int i = 0; i < StylePresetCount; ++i) {
        if (source == styleSheetAction(i)) {
            chosen.code = i;
            // A preset sets its code and the colour the free dialog will later start from, with
            // square corners.
            chosen.color = kPresetMenuColors[i];
            chosen.border = false;
        }
    }
    if (source == styleSheetFreeAct) {
        // The dialog starts from the stored colour and border, and exec blocks until it closes,
        // after which its result colour and border are read.
        m_pStyleSelectWindow->setColorAndBorder(stored.color, stored.border);
        m_pStyleSelectWindow->exec();
        chosen.color = m_pStyleSelectWindow->resultColor();
        chosen.border = m_pStyleSelectWindow->resultBorder();
        // The code switches to the free colour only when the dialog changed something. Confirming
        // the stored colour and border therefore keeps a preset's code and its check mark.
        if (chosen.color != stored.color || chosen.border != stored.border)
            chosen.code = GUI::CStyleTheme::FreeColorCode;
    }
    for (int j = 0; j < FontSizeCount; ++j) {
        if (source == fontSizeAction(j))
            chosen.fontSize = j;
    }
    for (int k = 0; k < FontFamilyEntryCount; ++k) {
        // The null test skips slots that the font list left unfilled.
        if (fontFamilyActs[k] && source == fontFamilyActs[k])
            chosen.fontFamily = fontFamilyNames[k];
    }

    // The settings are saved even when unchanged, which writes the stored values back.
    saveStyleSettings(chosen.code, chosen.color, chosen.border, chosen.fontSize, chosen.fontFamily);
    if (chosen != stored) {
        refreshAfterStyleChange();
        return;
    }
    // Nothing changed: triggering a checkable entry toggled its check mark,
    // so the marks are set back to the unchanged look.
    updateStyleMenu();
    updateFontSizeMenu();
}

// The menus and the main sheet are updated before the docks restyle themselves, so each later step
// sees the new theme.
void HDRMainWindow::refreshAfterStyleChange()
{
    // 1 to 3: the menus and the main style sheet.
    updateStyleMenu();
    updateFontSizeMenu();
    setStyleSheetFromCSS();
    // 4: the preview's frame.
    if (m_pImagePreview)
        m_pImagePreview->updateFrameColor(m_pImagePreview->ambientFrame());
    // 5: the HDR method dock's background and buttons.
    if (m_pHDROperatorDock) {
        m_pHDROperatorDock->applyParameterPageStyle();
        m_pHDROperatorDock->applyExportButtonStyles();
    }
    // 6: a hidden presets dock: the series display again (arrives with the
    // series display); 7: a visible one: the selected preset box is applied
    // again and stays selected.
    if (m_pPresetsDockWidget && m_pPresetsDockWidget->isVisible()) {
        if (HDRPresetGroupBox* box = m_pPresetsDockWidget->selectedPresetGroupBox()) {
            box->labelClicked();
            // setSelected comes after labelClicked, so the box is left marked as selected after
            // its preset is applied again.
            box->setSelected(true);
        }
    }
    // 8: the post-processing dock's dynamic style sheets.
    if (m_pPostProcessingDockWidget) {
        m_pPostProcessingDockWidget->SetDynamicStyleSheets();
        // A hidden dock only gets new sheets; only a visible one is repainted at once.
        if (m_pPostProcessingDockWidget->isVisible())
            m_pPostProcessingDockWidget->repaint();
    }
    // 9: the compare dock's view, when a dock it compares for is visible.
    const bool methodDockVisible = m_pHDROperatorDock && m_pHDROperatorDock->isVisible();
    const bool stackDockVisible = m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->isVisible();
    // Refresh is called only when the compare dock exists and the operator dock or the
    // post-processing dock is visible; the message prints only when Refresh returns true.
    if ((methodDockVisible || stackDockVisible) && m_pCompareDock && m_pCompareDock->Refresh())
        std::cout << "m_pCompareDock->Refresh()" << std::endl;
    // 10: the start page in the engine's new background colour.
    createStartPageText();
    // The page text is rebuilt before it is handed over, so the start page shows the new
    // background.
    if (m_pInfoDockWidgetStart)
        m_pInfoDockWidgetStart->setInfoText(m_strStartPageHtml);
    // 11: the preview shows the result again.
    if (m_pImagePreview && m_pExposureSeries)
        m_pImagePreview->OnSwapImage(false);
}
