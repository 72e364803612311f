/*
 * Checks the main style sheet in four ways: it expands fully for several themes and styles a
 * window of real widgets without Qt warnings, its raw text holds the expected rules with no
 * literal colours and with pictures that load, the icon theme supplies every listed name, and a
 * checked menu entry with an icon paints differently from an unchecked one. Themes are set through
 * the global GUI::StyleTheme(). The first test saves that global before its loop and restores it
 * afterwards, so the other tests see the original theme.
 */
#include "toolkit/GUI_Appearance.h"

#include "toolkit/GUI_StyleTheme.h"

#include "tests/common/EngineScreen.h"
#include "tests/common/QtPrinters.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/WarningCollector.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {
// A window with one widget of every class the main style sheet styles.
void FillWithStyledWidgets(QMainWindow& window)
{
    window.menuBar()->addMenu("Menü")->addAction("Eintrag");
    window.addToolBar("Werkzeuge")->addAction("Werkzeug");
    window.addDockWidget(Qt::RightDockWidgetArea, new QDockWidget("Dock", &window));
    auto* central = new QWidget(&window);
    auto* layout = new QVBoxLayout(central);
    auto* group = new QGroupBox("Gruppe", central);
    group->setCheckable(true);
    layout->addWidget(group);
    layout->addWidget(new QLabel("Text", central));
    layout->addWidget(new QCheckBox("Prüfen", central));
    layout->addWidget(new QPushButton("Knopf", central));
    layout->addWidget(new QToolButton(central));
    layout->addWidget(new QSpinBox(central));
    layout->addWidget(new QDoubleSpinBox(central));
    auto* combo = new QComboBox(central);
    combo->addItems({"a", "b"});
    layout->addWidget(combo);
    layout->addWidget(new QLineEdit(central));
    layout->addWidget(new QSlider(Qt::Horizontal, central));
    layout->addWidget(new QScrollBar(Qt::Vertical, central));
    layout->addWidget(new QProgressBar(central));
    layout->addWidget(new QListView(central));
    auto* tabs = new QTabWidget(central);
    tabs->setObjectName("options_programm_tab");
    tabs->addTab(new QWidget(tabs), "Seite");
    layout->addWidget(tabs);
    layout->addWidget(new QScrollArea(central));
    layout->addWidget(new QTextBrowser(central));
    window.setCentralWidget(central);
}

// Resource paths that the stripped sheet must reference as url(path), and that must each load as a
// non-null QPixmap.
const char* const kPictures[] = {
    ":/checkbox_checked.png",          ":/checkbox_checked_disabled.png",   ":/checkbox_checked_hover.png",
    ":/checkbox_checked_pressed.png",  ":/checkbox_unchecked.png",          ":/checkbox_unchecked_disabled.png",
    ":/checkbox_unchecked_hover.png",  ":/checkbox_unchecked_pressed.png",  ":/combobox_downarrow.png",
    ":/combobox_downarrow_disabled.png", ":/combobox_downarrow_on.png", ":/combobox_downarrow_on_disabled.png",
    // Spin boxes draw their arrows from pictures: a styled button has none of its own.
    ":/spinbox_uparrow.png", ":/spinbox_uparrow_disabled.png", ":/spinbox_downarrow.png",
    ":/spinbox_downarrow_disabled.png",
};
} // namespace

TEST(MainStyleSheet, EveryThemeExpandsFullyAndParsesWithoutWarnings)
{
    EnsureQtApp();
    EngineScreen screen;
    const QString sheet = GUI::MainStyleSheetText();
    ASSERT_FALSE(sheet.isNull());
    // Copied before the loop and assigned back at the end, because each row overwrites the global
    // theme.
    const GUI::CStyleTheme saved = GUI::StyleTheme();
    // Light and dark presets, the free colour with both corner styles, every font size.
    const struct
    {
        // One row per theme. Code 99 pairs with an explicit colour value; the other rows leave it
        // 0.
        int code, color;
        bool border;
        int fontSize;
        const char* family;
    } themes[] = {{0, 0, false, 0, ""}, {3, 0, false, 4, "DejaVu Serif"}, {99, 0x0C1824, true, 2, ""},
                  {99, 0xF0F0F0, false, 1, ""}, {6, 0, true, 3, ""}};
    for (const auto& t : themes) {
        // Reset to a default theme first, so no field set by an earlier row carries into this one.
        GUI::StyleTheme() = GUI::CStyleTheme();
        GUI::StyleTheme().m_iStyleCode = t.code;
        GUI::StyleTheme().m_iStyleColor = t.color;
        GUI::StyleTheme().m_bBorder = t.border;
        GUI::StyleTheme().m_iFontSizeLevel = t.fontSize;
        GUI::StyleTheme().m_strFontFamily = t.family;
        const QString expanded = GUI::StyleTheme().applyStylePlaceholders(sheet, GUI::eSTYLE_ALLGROUPS);
        // Any remaining "STYLE_" text is a placeholder the theme did not expand.
        EXPECT_FALSE(expanded.contains("STYLE_")) << t.code;

        QStringList warnings;
        {
            // The block ends the window's and the collector's lifetimes before the next row, so
            // each theme is judged only on its own warnings.
            WarningCollector collector;
            QMainWindow window;
            FillWithStyledWidgets(window);
            window.setStyleSheet(expanded);
            window.show();
            (void)QTest::qWaitForWindowExposed(&window);
            window.grab(); // paints every widget through the sheet
            // Copied out inside the block, while the collector still exists.
            warnings = collector.Text();
        }
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
    }
    GUI::StyleTheme() = saved;
}

TEST(MainStyleSheet, HoldsItsRulesAndThePicturesLoad)
{
    EnsureQtApp();
    QString sheet = GUI::MainStyleSheetText();
    sheet.remove(QRegularExpression("/\\*.*?\\*/", QRegularExpression::DotMatchesEverythingOption));
    // 140 opening braces means 140 rule blocks; the next check demands that every one is closed.
    EXPECT_EQ(sheet.count('{'), 140);
    EXPECT_EQ(sheet.count('{'), sheet.count('}'));
    // The placeholders that serve single widgets only stay out of it.
    for (const char* unused :
         {"STYLE_BORDERCOLOR+2", "STYLE_BOXCOLOR-1", "STYLE_TEXTCOLOR-8", "STYLE_TEXTCOLOR+2", "STYLE_SELECTCOLOR"})
        EXPECT_FALSE(sheet.contains(unused)) << unused;
    // Nothing but placeholders gives a colour.
    EXPECT_FALSE(sheet.contains(QRegularExpression("#[0-9a-fA-F]{3,6}\\b"))) << "a fixed colour";
    // Catches rgb( or rgba( followed by a digit, meaning a numeric colour; a placeholder after the
    // parenthesis starts with a letter and does not match.
    EXPECT_FALSE(sheet.contains(QRegularExpression("rgba?\\(\\s*\\d")));
    for (const char* picture : kPictures) {
        EXPECT_TRUE(sheet.contains(QString("url(") + picture + ")")) << picture;
        EXPECT_FALSE(QPixmap(picture).isNull()) << picture;
    }
}

TEST(IconTheme, EveryNameOfTheToolkitAndTheStyleMenusHasAPicture)
{
    EnsureQtApp();
    // Selects the "silk" theme; QIcon::fromTheme below looks names up in it.
    GUI::SelectIconTheme();
    EXPECT_EQ(QIcon::themeName(), "silk");
    const char* const names[] = {
        "StyleSheet1", "StyleSheet2", "StyleSheet3", "StyleSheet4", "StyleSheet5", "StyleSheet6", "StyleSheet7",
        "StyleSheetFree", "FontSize1", "FontSize2", "FontSize3", "FontSize4", "FontSize5", "StyleMenu",
        "FontFamilyMenu", "FontFamilyMenu_Reset", "FontFamilyMenu_Entry", "FontMenu", "CollapsableArrowUp",
        "CollapsableArrowDown", "CollapsableArrowUp_Changed", "CollapsableArrowDown_Changed", "help",
        "ProgressContinue", "ProgressStop", "ProgressWait",
    };
    for (const char* name : names) {
        const QIcon icon = QIcon::fromTheme(name);
        EXPECT_FALSE(icon.isNull()) << name;
        // A non-null QIcon can still yield an empty pixmap, so the 16 x 16 rendering is checked as
        // well.
        EXPECT_FALSE(icon.pixmap(16, 16).isNull()) << name;
    }
    // Unknown names give a null icon, which shows the non-null checks above are meaningful.
    EXPECT_TRUE(QIcon::fromTheme("NoSuchIconName").isNull());
    // The arrows differ from one another.
    EXPECT_NE(QIcon::fromTheme("CollapsableArrowUp").pixmap(16, 16).toImage(),
              QIcon::fromTheme("CollapsableArrowDown").pixmap(16, 16).toImage());
}

TEST(MainStyleSheet, ACheckedMenuEntryWithAnIconLooksChecked)
{
    EnsureQtApp();
    EngineScreen screen;
    GUI::SelectIconTheme();
    QMainWindow window;
    window.setStyleSheet(GUI::StyleTheme().applyStylePlaceholders(GUI::MainStyleSheetText(), GUI::eSTYLE_ALLGROUPS));
    QMenu* menu = window.menuBar()->addMenu("Styles...");
    QAction* entry = menu->addAction(QIcon::fromTheme("StyleSheet1"), "StyleSheet 1");
    entry->setCheckable(true);
    // Polished and sized first, so both grabs render the fully styled menu at the same size.
    menu->ensurePolished();
    menu->adjustSize();
    const QImage unchecked = menu->grab().toImage();
    entry->setChecked(true);
    // Checking the entry must visibly change the menu even though the entry also shows an icon.
    EXPECT_NE(menu->grab().toImage(), unchecked);
}
