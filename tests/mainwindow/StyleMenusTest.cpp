/*
 * Drives the main window's style, font-size and font-family menus and its free colour dialog, then
 * checks the resulting look in three places: the stylecode.ini file written through
 * GUI::WriteStyleSettings, the global GUI::StyleTheme, and the window's style sheet and menu
 * titles. The fixture copies the global theme in SetUp and writes it back in TearDown, so one
 * test's look never reaches the next. A refresh is detected by planting a marker sheet before an
 * action and checking afterwards whether it was replaced. Modal dialogs are driven from a
 * zero-delay timer that fires once the dialog's own event loop is running.
 */
#include "mainwindow/HDRFontFamilyFilter.h"
#include "mainwindow/HDRMainWindow.h"

#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "presets/HDRStyleColorLabel.h"
#include "presets/HDRStyleSelectWindow.h"
#include "views/CCompareDockWidget.h"
#include "views/HDRImagePreview.h"
#include "views/HDRPreviewScrollArea.h"
#include "views/HDRInfoDockWidget.h"
#include "views/HDROperatorDockWidget.h"
#include "toolkit/GUI_StyleSettings.h"
#include "toolkit/GUI_StyleTheme.h"

#include "engine/core/MP_State.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/QtPrinters.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/WarningCollector.h"
#include "tests/common/TempHome.h"
#include "tests/common/BuildPaths.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QIcon>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSettings>
#include <QTextBrowser>
#include <QTimer>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {
// One look as written to or read back from the ini file; its field order is the order of the brace
// list handed to GUI::WriteStyleSettings.
struct SStored
{
    int code;
    int color;
    bool border;
    int fontSize;
    QString family;
};

class StyleMenus : public ::testing::Test
{
protected:
    // The theme copy is taken only after the Qt application is ensured; TearDown writes exactly
    // this copy back, undoing whatever a test did to the global theme.
    void SetUp() override
    {
        EnsureQtApp();
        m_savedTheme = GUI::StyleTheme();
    }
    void TearDown() override { GUI::StyleTheme() = m_savedTheme; }

    QString IniPath() const { return m_home.UserFolder() + "stylecode.ini"; }
    // Uses the application's own settings writer, so a look stored here is the one a window
    // constructed afterwards will read.
    static void Store(const SStored& s) { GUI::WriteStyleSettings({s.code, s.color, s.border, s.fontSize, s.family}); }
    // Reads the ini file directly rather than through the theme, so checks see what was persisted;
    // a missing key reads as 0, false or an empty string.
    SStored Stored() const
    {
        QSettings settings(IniPath(), QSettings::IniFormat);
        return {settings.value("stylecode").toInt(), settings.value("stylecolor").toInt(),
                settings.value("styleborder").toBool(), settings.value("stylefontsize").toInt(),
                settings.value("stylefontfamily").toString()};
    }
    // A marker sheet: a refresh replaces it with the expanded main sheet.
    static void MarkSheet(HDRMainWindow& window) { window.setStyleSheet("QWidget { }"); }
    // Only meaningful after MarkSheet followed by the action under test; any sheet other than the
    // marker counts as a refresh.
    static bool Refreshed(const HDRMainWindow& window) { return window.styleSheet() != "QWidget { }"; }

    // A click on the dialog's colour field at the fractions (x, y).
    static void ClickField(HDRStyleSelectWindow* dialog, float x, float y)
    {
        // Fractions become pixels by truncation: x = 0.8 on a field 200 pixels wide clicks column
        // 160.
        QWidget* field = dialog->colorField();
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier,
                          QPoint(int(x * float(field->width())), int(y * float(field->height()))));
    }
    // Triggers the free colour entry; act runs on the dialog while it is shown modally.
    static void ChooseFreeColour(HDRMainWindow& window, const std::function<void(HDRStyleSelectWindow*)>& act)
    {
        // The lambda captures these locals by reference; that works because trigger does not
        // return until the modal loop ends, and the zero-delay timer fires inside that loop.
        bool reached = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<HDRStyleSelectWindow*>(QApplication::activeModalWidget());
            reached = dialog != nullptr;
            // If no style dialog is modal, the dialog is still rejected so trigger can return and
            // the test fails on reached instead of hanging.
            if (!dialog) {
                window.styleSelectWindow()->reject();
                return;
            }
            act(dialog);
        });
        // act must end the dialog by closing, confirming or discarding, otherwise this call does
        // not return.
        window.styleSheetFreeAction()->trigger();
        EXPECT_TRUE(reached) << "the free colour dialog was not shown modally";
    }

    // IniPath builds on this object's user folder, so every settings read and write in these tests
    // goes to its folder.
    TempHome m_home;
    EngineScreen m_screen;
    // Captures standard output for the whole test; tests search its text for timing and refresh
    // lines, and one test clears it to see only later output.
    CoutCapture m_log;
    GUI::CStyleTheme m_savedTheme;
};
} // namespace

// A look stored before construction must be applied without any Qt warning: code, size and family
// reach the global theme, no STYLE_ token is left in the sheet, and the menus show the look.
TEST_F(StyleMenus, ConstructionAppliesTheStoredLook)
{
    Store({5, 0x635F67, false, 4, "DejaVu Sans"});
    // The collector lives only across construction, show and grab, so only warnings raised while
    // building and painting the window are counted.
    auto collector = std::make_unique<WarningCollector>();
    HDRMainWindow window(0, QString(), QString());
    window.show();
    // grab renders the window once, so warnings raised during painting are collected too.
    window.grab();
    const QStringList warnings = collector->Text();
    collector.reset();
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    EXPECT_EQ(GUI::StyleTheme().m_iStyleCode, 5);
    EXPECT_EQ(GUI::StyleTheme().m_iFontSizeLevel, 4);
    EXPECT_EQ(GUI::StyleTheme().m_strFontFamily, "DejaVu Sans");
    EXPECT_EQ(QIcon::themeName(), "silk");
    EXPECT_FALSE(window.styleSheet().isEmpty());
    EXPECT_FALSE(window.styleSheet().contains("STYLE_"));
    EXPECT_TRUE(window.styleSheet().contains("font-family: \"DejaVu Sans\""));
    EXPECT_TRUE(window.styleSheet().contains("font-size: 24px")); // level 4 menus below 3840
    EXPECT_NE(m_log.Text().find(" ms - setStyleSheetFromCSS\n"), std::string::npos);
    EXPECT_NE(m_log.Text().find("StyleCodeFromFolderSettings: 5\n"), std::string::npos);
    // The title numbers presets from one: stored code 5 shows as StyleSheet 6.
    EXPECT_EQ(window.menuStyles()->title(), "Styles... (StyleSheet 6)");
    EXPECT_EQ(window.menuFontFamily()->title(), "Font... (DejaVu Sans)");
    EXPECT_TRUE(window.fontSizeAction(4)->isChecked());
    // The object name is spelled as it stands; the child found under it must be the same object
    // that styleSelectWindow returns.
    EXPECT_EQ(window.findChild<HDRStyleSelectWindow*>("styleseelect_window"), window.styleSelectWindow());
}

// A preset writes its code, colour, border and size to the file, refreshes the sheet and passes
// its background to the engine and the start page; the same preset again rewrites the file but
// leaves the sheet alone.
TEST_F(StyleMenus, APresetIsStoredAndRefreshesOnlyWhenItChangesSomething)
{
    HDRMainWindow window(0, QString(), QString()); // first start: code 99, 0x5F676F, square corners, size 2
    MarkSheet(window);
    window.styleSheetAction(0)->trigger();
    SStored s = Stored();
    EXPECT_EQ(s.code, 0);
    EXPECT_EQ(s.color, 6512487); // 0x635F67, the free dialog's next start colour
    EXPECT_FALSE(s.border);
    EXPECT_EQ(s.fontSize, 2);
    EXPECT_TRUE(Refreshed(window));
    EXPECT_EQ(window.menuStyles()->title(), "Styles... (StyleSheet 1)");
    EXPECT_TRUE(window.styleSheetAction(0)->isChecked());
    EXPECT_FALSE(window.styleSheetFreeAction()->isChecked());
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x232228); // the theme reached the engine
    // The engine colour 0x232228 must reappear in the start page as the hex attribute #232228.
    EXPECT_TRUE(window.startPageText().contains("bgcolor=\"#232228\""));

    // The same preset again: the file is written again, nothing refreshes,
    // and the entry keeps its check mark although the click toggled it.
    MarkSheet(window);
    QFile::remove(IniPath());
    // The file is recreated with exactly the look preset 0 produced, so file and theme agree
    // before the repeated trigger.
    Store({0, 0x635F67, false, 2, ""});
    window.styleSheetAction(0)->trigger();
    s = Stored();
    EXPECT_EQ(s.code, 0);
    EXPECT_EQ(s.color, 0x635F67);
    EXPECT_FALSE(Refreshed(window));
    EXPECT_TRUE(window.styleSheetAction(0)->isChecked());
}

// From the first-start look, font size 4 stores the size and turns the border on while keeping
// code 99 and colour 0x5F676F.
TEST_F(StyleMenus, AFontSizeSwitchesToRoundedCorners)
{
    HDRMainWindow window(0, QString(), QString());
    MarkSheet(window);
    window.fontSizeAction(4)->trigger();
    const SStored s = Stored();
    EXPECT_EQ(s.fontSize, 4);
    EXPECT_TRUE(s.border);
    EXPECT_EQ(s.code, 99);
    EXPECT_EQ(s.color, 0x5F676F);
    EXPECT_TRUE(Refreshed(window));
    EXPECT_TRUE(window.styleSheet().contains("border-radius: 6px")); // free colour with rounded corners
    // Every size entry is checked, so entry 4 must be the only one carrying the mark.
    for (int j = 0; j < HDRMainWindow::FontSizeCount; ++j)
        EXPECT_EQ(window.fontSizeAction(j)->isChecked(), j == 4) << j;
}

// The table fixes the filter's answer name by name, including variants such as Black, Narrow,
// Light and Mono and the empty string, which is never offered.
TEST(FontFamilyFilter, OffersPlainFamiliesOfTheInterface)
{
    const struct
    {
        const char* family;
        bool offered;
    } cases[] = {
        {"Arial", true},           {"Arial Black", false},      {"Arial Narrow", false},
        {"Times New Roman", true}, {"Courier New", true},       {"Microsoft Sans Serif", false},
        {"Calibri Light", false},  {"Monotype Corsiva", false}, {"Century Gothic", true},
        {"Trebuchet MS", true},    {"Segoe UI", false},         {"DejaVu Sans", true},
        {"DejaVu Sans Mono", false}, {"DejaVu Serif", false},   {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsOfferedFontFamily(c.family), c.offered) << c.family;
}

// Entry 0 is a non-checkable default with an empty name; each later slot is either null with an
// empty name or an action whose text is its family and which passes the filter, so the menu holds
// 2 items plus one per family.
TEST_F(StyleMenus, FontFamiliesAreOfferedAndChosen)
{
    HDRMainWindow window(0, QString(), QString());
    const auto& actions = window.fontFamilyActions();
    const auto& names = window.fontFamilyNameList();
    ASSERT_NE(actions[0], nullptr);
    EXPECT_EQ(actions[0]->text(), "Defaultfont");
    EXPECT_TRUE(names[0].isEmpty());
    EXPECT_FALSE(actions[0]->isCheckable());
    // The default entry, a separator, then at most 99 families, all in "Ansicht".
    EXPECT_TRUE(window.menuView()->actions().contains(window.menuFontFamily()->menuAction()));
    const QList<QAction*> items = window.menuFontFamily()->actions();
    ASSERT_GE(items.size(), 2);
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_LE(items.size(), 2 + 99);
    int families = 0;
    for (int k = 1; k < HDRMainWindow::FontFamilyEntryCount; ++k) {
        if (!actions[k]) {
            EXPECT_TRUE(names[k].isEmpty());
            continue;
        }
        ++families;
        EXPECT_EQ(actions[k]->text(), names[k]);
        EXPECT_TRUE(IsOfferedFontFamily(names[k])) << names[k].toStdString();
    }
    EXPECT_EQ(items.size(), 2 + families);

    // The default entry, then an installed family when one is offered here.
    const int chosen = families > 0 ? 1 : 0;
    window.styleSheetAction(1)->trigger();
    // chosen is 1 when at least one family was offered and 0 otherwise; preset 1 was set first so
    // the family entry can be seen keeping code 1 while turning the border on.
    actions[chosen]->trigger();
    EXPECT_EQ(Stored().family, names[chosen]);
    EXPECT_EQ(Stored().code, 1);
    EXPECT_TRUE(Stored().border); // a family entry rounds the corners
    // For the default entry names[0] is empty, so the sheet must then contain font-family: "".
    EXPECT_TRUE(window.styleSheet().contains("font-family: \"" + names[chosen] + "\""));
    if (families > 0) {
        EXPECT_EQ(window.menuFontFamily()->title(), "Font... (" + names[1] + ")");
        actions[0]->trigger();
        EXPECT_EQ(Stored().family, QString());
    }
    // Both paths end on the default entry, whose menu title carries no name in parentheses.
    EXPECT_EQ(window.menuFontFamily()->title(), "Font...");
}

// Closing the dialog, or discarding after a pick, must leave file, sheet and check marks untouched
// even after the field was clicked and the border toggled.
TEST_F(StyleMenus, FreeColourDialogClosedWithoutConfirmingKeepsTheLook)
{
    Store({2, 0x676767, false, 1, ""});
    HDRMainWindow window(0, QString(), QString());
    MarkSheet(window);
    ChooseFreeColour(window, [](HDRStyleSelectWindow* dialog) {
        EXPECT_EQ(dialog->resultColor(), 0x676767);
        // 0x67 is 103 and 3 × 103 = 309, under 384, so the bright box starts unchecked.
        EXPECT_FALSE(dialog->brightCheckBox()->isChecked()) << "0x67 three times is below 384";
        EXPECT_FALSE(dialog->borderCheckBox()->isChecked());
        ClickField(dialog, 0.8f, 0.3f);
        dialog->borderCheckBox()->click();
        // The window is closed rather than left through a button, so the close path must also
        // count as not confirmed.
        dialog->close();
    });
    const SStored s = Stored();
    EXPECT_EQ(s.code, 2);
    EXPECT_EQ(s.color, 0x676767);
    EXPECT_FALSE(s.border);
    EXPECT_FALSE(Refreshed(window));
    EXPECT_FALSE(window.styleSheetFreeAction()->isChecked());
    EXPECT_TRUE(window.styleSheetAction(2)->isChecked());

    ChooseFreeColour(window, [](HDRStyleSelectWindow* dialog) {
        ClickField(dialog, 0.8f, 0.3f);
        // The click must have moved the pending colour, otherwise the discard below would prove
        // nothing.
        EXPECT_NE(dialog->pendingColor(), 0x676767);
        QTest::mouseClick(dialog->discardButton(), Qt::LeftButton);
    });
    EXPECT_EQ(Stored().color, 0x676767);
    EXPECT_EQ(Stored().code, 2);
}

// Confirming a colour other than the preset's turns the look into code 99 with that colour; the
// border stays off and the free entry becomes the checked one.
TEST_F(StyleMenus, FreeColourConfirmedWithAnotherColourBecomesCode99)
{
    HDRMainWindow window(0, QString(), QString());
    window.styleSheetAction(0)->trigger(); // code 0, colour 0x635F67
    MarkSheet(window);
    int marked = -1;
    ChooseFreeColour(window, [&marked](HDRStyleSelectWindow* dialog) {
        EXPECT_EQ(dialog->resultColor(), 0x635F67);
        ClickField(dialog, 0.6f, 0.8f);
        marked = dialog->pendingColor();
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
    });
    // The premise of the test: had the click at (0.6, 0.8) landed on the start colour, code 99
    // would not be expected.
    ASSERT_NE(marked, 0x635F67);
    const SStored s = Stored();
    EXPECT_EQ(s.code, 99);
    EXPECT_EQ(s.color, marked);
    EXPECT_FALSE(s.border);
    EXPECT_TRUE(Refreshed(window));
    EXPECT_EQ(window.menuStyles()->title(), "Styles... (StyleSheet free)");
    EXPECT_TRUE(window.styleSheetFreeAction()->isChecked());
}

// Preset 3's grey confirmed unchanged keeps code 3; confirming again with only the border toggled
// yields code 99 with rounded corners.
TEST_F(StyleMenus, FreeColourConfirmedWithoutAMoveKeepsThePreset)
{
    HDRMainWindow window(0, QString(), QString());
    window.styleSheetAction(3)->trigger();
    MarkSheet(window);
    // The marker sits where the field comes nearest to the preset's grey;
    // confirming without a pick keeps the grey itself.
    int marked = -1;
    ChooseFreeColour(window, [&marked](HDRStyleSelectWindow* dialog) {
        EXPECT_EQ(dialog->resultColor(), 0xBFBFBF);
        // 0xBF is 191 and 3 × 191 = 573, not below 384, so the bright box starts checked.
        EXPECT_TRUE(dialog->brightCheckBox()->isChecked());
        marked = dialog->pendingColor();
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
    });
    EXPECT_EQ(marked, 0xBFBFBF);
    const SStored s = Stored();
    EXPECT_EQ(s.color, 0xBFBFBF);
    EXPECT_EQ(s.code, 3);
    EXPECT_FALSE(s.border);

    // Only the corners changed: a free colour, rounded.
    ChooseFreeColour(window, [&marked](HDRStyleSelectWindow* dialog) {
        marked = dialog->pendingColor();
        dialog->borderCheckBox()->click();
        QTest::mouseClick(dialog->confirmButton(), Qt::LeftButton);
    });
    EXPECT_EQ(Stored().code, 99);
    // The free look stores whatever colour was pending when the dialog was confirmed.
    EXPECT_EQ(Stored().color, marked);
    EXPECT_TRUE(Stored().border);
}

// updateStyleMenu reads the global code: a preset code checks only its entry and sets title and
// icon, while an unknown code such as 42 unchecks every entry and leaves title and icon as they
// were.
TEST_F(StyleMenus, StyleMenuTitleFollowsTheCode)
{
    HDRMainWindow window(0, QString(), QString());
    GUI::StyleTheme().m_iStyleCode = 3;
    window.updateStyleMenu();
    EXPECT_EQ(window.menuStyles()->title(), "Styles... (StyleSheet 4)");
    // The icons are compared as 16×16 images rendered from the themed icon StyleSheet4.
    const QImage icon4 = QIcon::fromTheme("StyleSheet4").pixmap(16, 16).toImage();
    EXPECT_EQ(window.menuStyles()->icon().pixmap(16, 16).toImage(), icon4);
    for (int i = 0; i < HDRMainWindow::StylePresetCount; ++i)
        EXPECT_EQ(window.styleSheetAction(i)->isChecked(), i == 3) << i;
    EXPECT_FALSE(window.styleSheetFreeAction()->isChecked());

    GUI::StyleTheme().m_iStyleCode = 42;
    window.updateStyleMenu();
    EXPECT_EQ(window.menuStyles()->title(), "Styles... (StyleSheet 4)");
    EXPECT_EQ(window.menuStyles()->icon().pixmap(16, 16).toImage(), icon4);
    for (int i = 0; i < HDRMainWindow::StylePresetCount; ++i)
        EXPECT_FALSE(window.styleSheetAction(i)->isChecked()) << i;
    EXPECT_FALSE(window.styleSheetFreeAction()->isChecked());

    GUI::StyleTheme().m_iFontSizeLevel = 9;
    window.updateFontSizeMenu();
    for (int j = 0; j < HDRMainWindow::FontSizeCount; ++j)
        EXPECT_FALSE(window.fontSizeAction(j)->isChecked()) << j;
}

// The start page opens with a body whose bgcolor is the engine background in lowercase hex
// (0x0C1824 becomes #0c1824), and its img source must load from the application folder as a
// picture wider than 100 pixels.
TEST_F(StyleMenus, StartPageShowsItsPicture)
{
    HDRMainWindow window(0, QString(), QString());
    MP_UI_SetBackgroundColor(0x0C1824);
    window.createStartPageText();
    const QString page = window.startPageText();
    EXPECT_TRUE(page.startsWith("<html><body bgcolor=\"#0c1824\">")) << page.toStdString();
    // Capture group 1 is the src value up to the next double quote; without a match it is empty
    // and the endsWith check fails.
    const QString source = QRegularExpression("<img src=\"([^\"]*)\"").match(page).captured(1);
    EXPECT_TRUE(source.endsWith("zavaverudizback.png")) << source.toStdString();

    // The application folder is the current folder, as at run time.
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(build_paths::appFolder));
    QTextBrowser browser;
    browser.setHtml(page);
    const QVariant picture = browser.loadResource(QTextDocument::ImageResource, QUrl(source));
    // The folder is restored straight after the load, before any check that could end the test
    // early.
    QDir::setCurrent(saved);
    QImage image;
    // loadResource may return raw bytes or an already decoded image; both paths end in a QImage.
    if (picture.typeId() == QMetaType::QByteArray)
        image.loadFromData(picture.toByteArray());
    else
        image = picture.value<QImage>();
    EXPECT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 100);
}

// A key never saved reads as true and reports absent; once false is saved it is present and reads
// false.
TEST_F(StyleMenus, CollapsibleStatesGoThroughTheWindow)
{
    HDRMainWindow window(0, QString(), QString());
    EXPECT_TRUE(window.loadCollapsibleState("PostProcessingDock/Radar"));
    EXPECT_FALSE(window.hasCollapsibleState("PostProcessingDock/Radar"));
    window.saveCollapsibleState("PostProcessingDock/Radar", false);
    EXPECT_TRUE(window.hasCollapsibleState("PostProcessingDock/Radar"));
    EXPECT_FALSE(window.loadCollapsibleState("PostProcessingDock/Radar"));
}

// The last three of the twelve values end up as the background, the green and red styles carry
// fixed colours, the checkable style is read after setting the engine background, and a null
// button must be tolerated.
TEST_F(StyleMenus, ButtonStylesGoThroughTheWindow)
{
    HDRMainWindow window(0, QString(), QString());
    QPushButton button;
    window.setRGBButtonStyle(&button, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12);
    EXPECT_TRUE(button.styleSheet().startsWith("QPushButton { background-color: rgb(10, 11, 12);"));
    window.setGreenButtonStyle(&button);
    EXPECT_TRUE(button.styleSheet().contains("#6f8f6f"));
    window.setRedButtonStyle(&button);
    EXPECT_TRUE(button.styleSheet().contains("#8f6f6f"));
    MP_UI_SetBackgroundColor(0x232228);
    window.setCheckableButtonStyle(&button);
    EXPECT_TRUE(button.styleSheet().contains("rgb(61, 72, 64)"));
    window.setGreenButtonStyle(nullptr);
}

// A preset change must restyle the preview's scroll area with an expanded sheet, refill the two
// cleared button sheets, refresh the visible compare dock exactly once and give the start dock the
// current start page.
TEST_F(StyleMenus, AChangedLookReachesThePreviewTheDocksAndTheStartDock)
{
    HDRMainWindow window(0, QString(), QString());
    const QString frameBefore = window.m_pImagePreview->scrollArea()->styleSheet();
    // Clearing these sheets first means a non-empty sheet afterwards proves that the change
    // reached them.
    window.m_pHDROperatorDock->cancelButton()->setStyleSheet(QString());
    window.m_pPostProcessingDockWidget->categoryButtons()[0]->setStyleSheet(QString());
    window.m_pHDROperatorDock->show();
    window.m_pCompareDock->show();
    window.show();
    // Cleared after construction and show, so the log check below sees only output from the preset
    // change.
    m_log.Clear();

    window.styleSheetAction(3)->trigger();
    EXPECT_NE(window.m_pImagePreview->scrollArea()->styleSheet(), frameBefore);
    EXPECT_FALSE(window.m_pImagePreview->scrollArea()->styleSheet().contains("STYLE_"));
    EXPECT_FALSE(window.m_pHDROperatorDock->cancelButton()->styleSheet().isEmpty());
    EXPECT_FALSE(window.m_pPostProcessingDockWidget->categoryButtons()[0]->styleSheet().isEmpty());
    EXPECT_EQ(window.m_pCompareDock->refreshCount(), 1);
    EXPECT_NE(m_log.Text().find("m_pCompareDock->Refresh()\n"), std::string::npos);
    EXPECT_EQ(window.m_pInfoDockWidgetStart->m_strCurrentText, window.startPageText());
    EXPECT_TRUE(window.startPageText().contains("bgcolor=\"#"));
}
