/*
 * Checks the shortcut window: the size its text browser takes from the screen, its buttons and
 * tooltips, how key sequences are spelled, the HTML page it builds, and the file the browser
 * button writes and opens. Most tests install MapTranslator with kGerman, so translated texts can
 * be compared word for word. Without a translator the window shows its source texts, such as
 * "KEY_Ctrl". Page tests write an ini file into a temporary folder, build a ShortcutRegistry on it
 * and look commands up before calling buildHtml, because only looked-up commands reach the page.
 * TempHome and UrlRecorder hold the user folder and the opened URLs for the browser-button tests.
 */
#include "app/HDRShortcutWindow.h"

#include "app/ProgramIdentity.h"
#include "toolkit/ShortcutRegistry.h"

#include "tests/common/UnwritableFolder.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/QtPrinters.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"
#include "tests/common/UnwritableFolder.h"
#include "tests/common/UrlRecorder.h"

#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTranslator>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <map>
#include <memory>

namespace {
// Answers the window's texts from a table while it is installed.
class MapTranslator : public QTranslator
{
public:
    // The translator installs itself at once, so it must be built before the window whose texts it
    // should change. The destructor removes it again when the test's scope ends.
    explicit MapTranslator(std::map<QString, QString> entries) : m_entries(std::move(entries))
    {
        QCoreApplication::installTranslator(this);
    }
    ~MapTranslator() override { QCoreApplication::removeTranslator(this); }
    // Reporting non-empty keeps Qt from skipping this translator, which has no loaded file behind
    // it.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Keys look like "HDRShortcutWindow|KEY_Ctrl": the context, a bar, then the source text.
        // The disambiguation and the plural count are ignored.
        const QString key = QString::fromUtf8(context) + "|" + QString::fromUtf8(source);
        const auto it = m_entries.find(key);
        // An empty string means no translation here, so Qt falls back to the source text. The
        // tests rely on this for labels that have no entry.
        return it == m_entries.end() ? QString() : it->second;
    }

private:
    std::map<QString, QString> m_entries;
};

// Context|source keys and their German texts. The last entry gives the program name that Head()
// expects.
const std::map<QString, QString> kGerman = {
    {"HDRShortcutWindow|KEY_PgU", "Bild hoch"},
    {"HDRShortcutWindow|KEY_PgD", "Bild runter"},
    {"HDRShortcutWindow|KEY_Up", "Pfeil hoch"},
    {"HDRShortcutWindow|KEY_Down", "Pfeil runter"},
    {"HDRShortcutWindow|KEY_Left", "Pfeil links"},
    {"HDRShortcutWindow|KEY_Right", "Pfeil rechts"},
    {"HDRShortcutWindow|KEY_Shift", "Hochstelltaste"},
    {"HDRShortcutWindow|KEY_Alt", "Alt"},
    {"HDRShortcutWindow|KEY_Ctrl", "Strg"},
    {"HDRShortcutWindow|KEY_Del", "Entf"},
    {"HDRShortcutWindow|KEY_Space", "Leertaste"},
    {"HDRShortcutWindow|KEY_Enter", "Eingabe"},
    {"HDRShortcutWindow|KEY_Home", "Pos1"},
    {"HDRShortcutWindow|KEY_End", "Ende"},
    {"HDRShortcutWindow|Shortcut Title", "Tastenkürzel"},
    {"HDRShortcutWindow|Shortcut Window Title", "Tastenkürzel anzeigen"},
    {"HDRShortcutWindow|Category [Menu]", "Hauptmenü"},
    {"HDRShortcutWindow|Category [Other]", "Vorschau"},
    {"HDRShortcutWindow|Category [HDRAlgorithmBrowser]", "Algorithmen-Browser"},
    {"HDRShortcutWindow|[Menu]helpAct", "Hilfe"},
    {"HDRShortcutWindow|[Menu]newprojectact", "Neues Projekt"},
    {"HDRShortcutWindow|[Menu]saveProjectAct", "Projekt speichern"},
    {"HDRShortcutWindow|[Other]zoomIn", "Vergrößern"},
    {"HDRShortcutWindow|[HDRAlgorithmBrowser]moveLeft", "Nach links"},
    {"HDRShortcutWindow|Tooltip im Browser öffnen", "Als Seite öffnen"},
    {"Program|VERSION_NAME_NEUTRAL ZAVAVERUDIZ", "ZavaveRudiz"},
};

// Returns the path even if the file could not be opened, so a failed write shows up later as a
// registry without entries.
QString WriteShortcutFile(const QTemporaryDir& dir, const char* text)
{
    const QString path = dir.path() + "/shortcuts.ini";
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    return path;
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A shortcuts.html from an earlier click; returns its path.
QString WriteEarlierPage(const TempHome& home, const QByteArray& text)
{
    const QString path = home.UserFolder() + "shortcuts.html";
    QFile earlier(path);
    // Writes only when the user folder exists or could be made. Otherwise the returned path points
    // at no file, which the ASSERT after each call catches.
    if (home.MakeUserFolder() && earlier.open(QIODevice::WriteOnly))
        earlier.write(text);
    return path;
}

QPushButton* Button(const HDRShortcutWindow& window, const QString& text)
{
    // Returns the first child button whose text matches exactly, or nullptr, so callers that must
    // not crash check the result first.
    for (QPushButton* button : window.findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// The page's fixed head and the title of one category.
QString Head()
{
    // Built from the translated title and program name in kGerman, so only tests that install that
    // table can compare against it.
    return "<center><p><font size=6><b>Tastenkürzel</b></font></p></center>"
           "<center><p><font size=5>ZavaveRudiz - " +
           Program::VersionLabel() + "</font></p></center>";
}

QString CategoryTitle(const QString& title)
{
    return "<br><center><p><font size=6><u>" + title + "</u></font></p></center>";
}

// One command: its description in size 5 and its key texts bold in size 4, all centred.
QString Block(const QString& description, const QString& keys)
{
    return "<center><p><font size=5>" + description + "</font><br><font size=4><b>" + keys +
           "</b></font></p></center>";
}

class ShortcutWindow : public ::testing::Test
{
protected:
    void SetUp() override { EnsureQtApp(); }
    EngineScreen m_screen;
};
} // namespace

TEST(ShortcutWindowSize, BrowserFollowsTheScreen)
{
    // The factor is stepped in float, so 0.20 and 0.10 arrive a little low.
    const struct
    {
        QSize screen, browser;
    } cases[] = {
        {{1920, 1080}, {1344, 672}}, // 0.70
        {{1080, 1920}, {756, 378}},  // tall and narrow: the first factor fits
        {{3840, 2160}, {2688, 1344}},
        {{3840, 400}, {767, 383}}, // down to 0.20, the first factor whose height fits
        {{3840, 100}, {383, 191}}, // nothing fits: 0.10
    };
    for (const auto& c : cases)
        EXPECT_EQ(HDRShortcutWindow::browserSizeForScreen(c.screen), c.browser)
            << c.screen.width() << " x " << c.screen.height();
    // A height equal to the screen's does not fit: 0.70 gives exactly 350 here.
    EXPECT_EQ(HDRShortcutWindow::browserSizeForScreen({1000, 350}), QSize(650, 325));
}

// Buttons are 126 x 34 below a screen width of 3840 and 206 x 40 from 3840 on, as the cases at
// 3839 and 3840 pin down. The browser's fixed size is compared with browserSizeForScreen for
// whatever primary screen results.
TEST_F(ShortcutWindow, ConstructionSizesAndTexts)
{
    const struct
    {
        int screenWidth;
        QSize button;
    } cases[] = {{1920, {126, 34}}, {3839, {126, 34}}, {3840, {206, 40}}};
    for (const auto& c : cases) {
        m_screen.Set(c.screenWidth);
        HDRShortcutWindow window(nullptr);
        // With no translator installed, the title is the untranslated source text.
        EXPECT_EQ(window.windowTitle(), "Shortcut Window Title");
        auto* browser = window.findChild<QTextBrowser*>();
        ASSERT_NE(browser, nullptr);
        const QSize expected =
            HDRShortcutWindow::browserSizeForScreen(QGuiApplication::primaryScreen()->geometry().size());
        EXPECT_EQ(browser->minimumSize(), expected);
        EXPECT_EQ(browser->maximumSize(), expected);
        EXPECT_TRUE(browser->isReadOnly());
        EXPECT_EQ(browser->contextMenuPolicy(), Qt::NoContextMenu);
        EXPECT_EQ(browser->verticalScrollBar()->contextMenuPolicy(), Qt::NoContextMenu);
        EXPECT_EQ(browser->horizontalScrollBar()->contextMenuPolicy(), Qt::NoContextMenu);

        // These labels are matched verbatim and do not pass through the table, so they hold with
        // or without a translator.
        QPushButton* open = Button(window, "im Browser öffnen");
        QPushButton* close = Button(window, "Schließen");
        ASSERT_NE(open, nullptr);
        ASSERT_NE(close, nullptr);
        // At least their size; a text that needs more widens them.
        for (QPushButton* button : {open, close}) {
            EXPECT_EQ(button->minimumSize(), c.button) << c.screenWidth;
            EXPECT_EQ(button->maximumHeight(), c.button.height());
            EXPECT_EQ(button->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        }
        // Tooltips wrap the text in an H4 paragraph followed by an empty one. Here the text is
        // untranslated.
        EXPECT_EQ(open->toolTip(), "<H4><p>Tooltip im Browser öffnen</p></H4><p></p>");
        EXPECT_EQ(close->toolTip(), "<H4><p>Shortcut Window verlassen</p></H4><p></p>");
        // The browser's row lies above the buttons, the open button left of the close button.
        window.show();
        EXPECT_LT(browser->geometry().bottom(), open->geometry().top());
        EXPECT_LT(open->geometry().right(), close->geometry().left());
    }
}

TEST_F(ShortcutWindow, TextsAreTranslated)
{
    MapTranslator translator(kGerman);
    HDRShortcutWindow window(nullptr);
    // Because the translator exists before the window, construction already picks up the German
    // title and tooltip.
    EXPECT_EQ(window.windowTitle(), "Tastenkürzel anzeigen");
    ASSERT_NE(Button(window, "im Browser öffnen"), nullptr);
    EXPECT_EQ(Button(window, "im Browser öffnen")->toolTip(), "<H4><p>Als Seite öffnen</p></H4><p></p>");
}

TEST_F(ShortcutWindow, CloseButtonClosesTheWindow)
{
    HDRShortcutWindow window(nullptr);
    window.show();
    ASSERT_TRUE(window.isVisible());
    // Clicking close must hide a window that was shown.
    Button(window, "Schließen")->click();
    EXPECT_FALSE(window.isVisible());
}

// Each "+"-joined part of a portable sequence is shown as its translated key name, with the parts
// joined by spaces. For example, "Ctrl+Shift+Right" becomes "Strg Hochstelltaste Pfeil rechts".
// Keys without a table entry, such as "F11" or the letter "S", appear as they are.
TEST_F(ShortcutWindow, SequenceTexts)
{
    MapTranslator translator(kGerman);
    const struct
    {
        const char* portable;
        const char* shown;
    } cases[] = {
        {"Left", "Pfeil links"},
        {"Shift+Left", "Hochstelltaste Pfeil links"},
        {"Ctrl+Left", "Strg Pfeil links"},
        {"Ctrl+PgUp", "Strg Bild hoch"},
        {"Ctrl+PgDown", "Strg Bild runter"},
        {"Shift+Up", "Hochstelltaste Pfeil hoch"},
        {"Alt+Down", "Alt Pfeil runter"},
        {"Ctrl+Shift+Right", "Strg Hochstelltaste Pfeil rechts"},
        {"Alt+Enter", "Alt Eingabe"},
        {"Del", "Entf"},
        {"Home", "Pos1"},
        {"End", "Ende"},
        {"Space", "Leertaste"},
        {"F11", "F11"},
        {"Ctrl+S", "Strg S"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HDRShortcutWindow::sequenceText(c.portable), c.shown) << c.portable;
}

TEST_F(ShortcutWindow, PageListsWhatWasRecorded)
{
    MapTranslator translator(kGerman);
    QTemporaryDir dir;
    // The file uses two spellings, "Ctrl+N" and "Qt::Key_Left", and both must be read.
    ShortcutRegistry registry(WriteShortcutFile(dir, "[Menu]\n"
                                             "helpAct=F1\n"
                                             "newProjectAct=Ctrl+N\n"
                                             "saveProjectAct=Ctrl+S\n"
                                             "[Other]\n"
                                             "zoomIn=Ctrl+PgUp\n"
                                             "[HDRAlgorithmBrowser]\n"
                                             "moveLeft=Qt::Key_Left\n"));
    // As the windows do: the main window never looks helpAct up.
    registry.setGroup("Menu");
    // Each keySequence call marks that command as used in the current group. The returned sequence
    // is not needed here.
    for (const char* command : {"saveProjectAct", "newProjectAct"})
        registry.keySequence(command, 0);
    registry.setGroup("Other");
    registry.keySequence("zoomIn", 0);
    registry.setGroup("HDRAlgorithmBrowser");
    // Types 0, 1 and 2 give the plain, Shift and Ctrl forms of the same key, as the expected
    // "Pfeil links, Hochstelltaste Pfeil links, Strg Pfeil links" shows.
    for (int type : {0, 1, 2})
        registry.keySequence("moveLeft", type);

    HDRShortcutWindow window(nullptr);
    window.buildHtml(&registry);
    // The table's order, not the order of the lookups.
    const QString expected = Head() + CategoryTitle("Hauptmenü") + Block("Neues Projekt", "Strg N") +
                             Block("Projekt speichern", "Strg S") + CategoryTitle("Vorschau") +
                             Block("Vergrößern", "Strg Bild hoch") + CategoryTitle("Algorithmen-Browser") +
                             Block("Nach links", "Pfeil links, Hochstelltaste Pfeil links, Strg Pfeil links") + "<br>";
    // saveProjectAct was looked up first yet comes second. Each category title appears once, and a
    // single "<br>" closes the page.
    EXPECT_EQ(window.html(), expected);
    EXPECT_FALSE(window.html().contains("Hilfe"));
    EXPECT_FALSE(window.html().contains("F1"));
    // The same text must also reach the visible browser, not only the html() string.
    const QString shown = window.findChild<QTextBrowser*>()->toPlainText();
    EXPECT_TRUE(shown.contains("Pfeil links, Hochstelltaste Pfeil links, Strg Pfeil links")) << shown.toStdString();
}

TEST_F(ShortcutWindow, CategoriesWithoutRecordsShowOnlyTheirTitles)
{
    MapTranslator translator(kGerman);
    QTemporaryDir dir;
    // The file holds saveProjectAct, but no lookup is made, so no block is listed under any title.
    ShortcutRegistry registry(WriteShortcutFile(dir, "[Menu]\nsaveProjectAct=Ctrl+S\n"));
    HDRShortcutWindow window(nullptr);
    window.buildHtml(&registry);
    EXPECT_EQ(window.html(), Head() + CategoryTitle("Hauptmenü") + CategoryTitle("Vorschau") +
                                 CategoryTitle("Algorithmen-Browser") + "<br>");

    // Without a registry the page is empty, also after an earlier page.
    window.buildHtml(nullptr);
    EXPECT_EQ(window.html(), QString());
    EXPECT_TRUE(window.findChild<QTextBrowser*>()->toPlainText().isEmpty());
}

// Each of the first three calls misses one condition: the command is absent from the file, the
// group is not the one looked up, or no registry is given. None of them appends anything. Only the
// recorded command with a registry appends a block. With no translator installed, its keys read
// "KEY_Ctrl KEY_Up", since type 2 is the Ctrl form.
TEST_F(ShortcutWindow, FormatShortcutAppendsOnlyRecordedCommands)
{
    QTemporaryDir dir;
    ShortcutRegistry registry(WriteShortcutFile(dir, "[CropWindow]\nmoveUp=Qt::Key_Up\n"));
    registry.setGroup("CropWindow");
    registry.keySequence("moveUp", 2);
    HDRShortcutWindow window(nullptr);
    window.formatShortcut("CropWindow", "moveDown", "nach unten", &registry);
    window.formatShortcut("Menu", "moveUp", "nach oben", &registry);
    window.formatShortcut("CropWindow", "moveUp", "nach oben", nullptr);
    EXPECT_EQ(window.html(), QString());
    window.formatShortcut("CropWindow", "moveUp", "nach oben", &registry);
    EXPECT_EQ(window.html(), Block("nach oben", "KEY_Ctrl KEY_Up"));
}


// A click writes the page to shortcuts.html in the user folder, replacing the earlier file, and
// opens it as a local file URL.
TEST_F(ShortcutWindow, BrowserButtonWritesAndOpensThePage)
{
    TempHome home;
    const QString path = WriteEarlierPage(home, "an earlier page");
    ASSERT_EQ(ReadBytes(path), "an earlier page");
    MapTranslator translator(kGerman);
    QTemporaryDir dir;
    ShortcutRegistry registry(WriteShortcutFile(dir, "[Other]\nzoomIn=Ctrl+PgUp\n"));
    registry.setGroup("Other");
    registry.keySequence("zoomIn", 0);
    HDRShortcutWindow window(nullptr);
    window.buildHtml(&registry);

    UrlRecorder opened;
    Button(window, "im Browser öffnen")->click();
    const QByteArray written = ReadBytes(path);
    // The written file is the page wrapped in a font tag, ending in "<br>" and a newline.
    EXPECT_TRUE(written.startsWith("<font face=Arial,Verdana>"));
    EXPECT_TRUE(written.endsWith("<br>\n"));
    EXPECT_FALSE(written.contains("earlier"));
    // Letters outside ASCII are written as references, so any browser shows them.
    EXPECT_TRUE(written.contains("Vergr&#246;&#223;ern"));
    // Every byte stays below 128, so for example ö is written as &#246; and ß as &#223;.
    for (const char c : written)
        EXPECT_LT(static_cast<unsigned char>(c), 128u);
    ASSERT_EQ(opened.urls.size(), 1u);
    EXPECT_EQ(opened.urls[0], QUrl::fromLocalFile(path));

    // A second click writes the file again and records a second opened URL.
    Button(window, "im Browser öffnen")->click();
    EXPECT_EQ(opened.urls.size(), 2u);
    EXPECT_TRUE(ReadBytes(path).startsWith("<font face=Arial,Verdana>"));
}

// While the user folder is unwritable, the click must leave the earlier file as it was and open
// nothing.
TEST_F(ShortcutWindow, FailedWriteKeepsTheEarlierPageAndOpensNothing)
{
    TempHome home;
    const QString path = WriteEarlierPage(home, "earlier");
    ASSERT_EQ(ReadBytes(path), "earlier");
    QTemporaryDir dir;
    ShortcutRegistry registry(WriteShortcutFile(dir, "[Menu]\nsaveProjectAct=Ctrl+S\n"));
    HDRShortcutWindow window(nullptr);
    window.buildHtml(&registry);

    UrlRecorder opened;
    {
        UnwritableFolder readOnly(home.UserFolder());
        window.browserClicked();
    }
    EXPECT_EQ(ReadBytes(path), "earlier");
    EXPECT_TRUE(opened.urls.empty());
    // No other file may be left behind in the folder.
    EXPECT_EQ(QDir(home.UserFolder()).entryList(QDir::Files), QStringList{"shortcuts.html"});
}

// TempHome alone does not make the user folder here, since only WriteEarlierPage calls
// MakeUserFolder. The page therefore cannot be written, and no URL is opened.
TEST_F(ShortcutWindow, MissingUserFolderOpensNothing)
{
    TempHome home;
    HDRShortcutWindow window(nullptr);
    UrlRecorder opened;
    window.browserClicked();
    EXPECT_TRUE(opened.urls.empty());
}
