/*
 * Shows the shortcut list as HTML built from three fixed tables of commands, whose descriptions
 * and category titles are translation keys in the window's context. buildHtml asks the
 * ShortcutRegistry how many sequences each command has, turns each one into portable text and
 * passes it through the replacement table to get readable, translated key names; commands without
 * a sequence are left out. The text browser is sized from the primary screen, and the browser
 * button writes the same HTML, with non-ASCII characters as numeric references, to shortcuts.html
 * in the user folder and hands it to the system.
 */
#include "HDRShortcutWindow.h"

#include "HDRLastSettings.h"
#include "ProgramIdentity.h"

#include "engine/core/MP_State.h"
#include "toolkit/GUI_TextFit.h"
#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/ShortcutRegistry.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <iterator>

namespace {
// The translation context for every key in these tables, used by translated().
constexpr char kContext[] = "HDRShortcutWindow";

// One command: the name the registry knows it by and its description key.
struct SCommand
{
    const char* name;
    const char* descriptionKey;
};

// A category points to its command table with an element count, taken from std::size in
// kCategories.
struct SCategory
{
    const char* titleKey;
    const char* group;
    const SCommand* commands;
    size_t count;
};

// The description key of a command is its bracketed group and its name; only
// the new-project command keeps a key of its own spelling.
constexpr SCommand kMenuCommands[] = {
    {"helpAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]helpAct")},
    {"htmlhelpAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]htmlhelpAct")},
    {"loadImageAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]loadImageAct")},
    {"saveResultImageAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]saveResultImageAct")},
    {"newProjectAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]newprojectact")},
    {"openProjectAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]openProjectAct")},
    {"saveProjectAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]saveProjectAct")},
    {"saveProjectAsAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]saveProjectAsAct")},
    {"loadVideoAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]loadVideoAct")},
    {"saveResultVideoAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]saveResultVideoAct")},
    {"sendResultImageToAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]sendResultImageToAct")},
    {"exportExposureSeriesAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]exportExposureSeriesAct")},
    {"setUndoAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]setUndoAct")},
    {"getUndoAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]getUndoAct")},
    {"timelineWindowAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]timelineWindowAct")},
    {"exitAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]exitAct")},
    {"postProcessingAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]postProcessingAct")},
    {"rawDevelopmentAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]rawDevelopmentAct")},
    {"restoreDefaultWindowStateAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]restoreDefaultWindowStateAct")},
    {"propertiesAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]propertiesAct")},
    {"homepageAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]homepageAct")},
    {"aboutAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]aboutAct")},
    {"showHistogramMenuAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]showHistogramMenuAct")},
    {"showFullscreenAct", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Menu]showFullscreenAct")},
};

// Zoom and magnifier commands, looked up under the registry group "Other".
constexpr SCommand kOtherCommands[] = {
    {"zoomIn", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomIn")},
    {"zoomOut", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomOut")},
    {"zoomFitToScreen", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomFitToScreen")},
    {"zoomActualSize", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]zoomActualSize")},
    {"magnifierLock", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[Other]magnifierLock")},
};

// The HDRAlgorithmBrowser commands; zoomIn and zoomOut also exist in kOtherCommands but belong to
// a different group.
constexpr SCommand kBrowserCommands[] = {
    {"zoomIn", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]zoomIn")},
    {"zoomOut", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]zoomOut")},
    {"moveLeft", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveLeft")},
    {"moveRight", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveRight")},
    {"moveUp", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveUp")},
    {"moveDown", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]moveDown")},
    {"toStart", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]toStart")},
    {"toCenter", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]toCenter")},
    {"select", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]select")},
    {"delete", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]delete")},
    {"compress", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]compress")},
    {"reset", QT_TRANSLATE_NOOP("HDRShortcutWindow", "[HDRAlgorithmBrowser]reset")},
};

// The page lists the categories in this order, and group is the name passed to the registry for
// each command.
const SCategory kCategories[] = {
    {QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [Menu]"), "Menu", kMenuCommands, std::size(kMenuCommands)},
    {QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [Other]"), "Other", kOtherCommands, std::size(kOtherCommands)},
    {QT_TRANSLATE_NOOP("HDRShortcutWindow", "Category [HDRAlgorithmBrowser]"), "HDRAlgorithmBrowser",
     kBrowserCommands, std::size(kBrowserCommands)},
};

// One search-and-replace step; the steps run in array order.
struct SReplacement
{
    const char* search;
    const char* replacement;
    bool translated; // the replacement is a key whose translation is put in
};

// Key names become markers first and are translated afterwards, so "PgUp" and
// "PgDown" are not caught by the replacements of "Up" and "Down". Every
// replacement ignores case.
constexpr SReplacement kReplacements[] = {
    {"Ctrl+", "Ctrl ", false},
    {"Shift+", "Shift ", false},
    {"Alt+", "Alt ", false},
    {"Cmd+", "Cmd ", false},
    {"PgUp", "KEY_PgU", false},
    {"PgDown", "KEY_PgD", false},
    {"Up", "KEY_Up", false},
    {"Down", "KEY_Down", false},
    {"Left", "KEY_Left", false},
    {"Right", "KEY_Right", false},
    {"KEY_PgU", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_PgU"), true},
    {"KEY_PgD", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_PgD"), true},
    {"KEY_Up", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Up"), true},
    {"KEY_Down", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Down"), true},
    {"KEY_Left", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Left"), true},
    {"KEY_Right", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Right"), true},
    {"Shift", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Shift"), true},
    {"Alt", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Alt"), true},
    {"Ctrl", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Ctrl"), true},
    {"Del", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Del"), true},
    {"Space", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Space"), true},
    {"Enter", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Enter"), true},
    {"Home", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_Home"), true},
    {"End", QT_TRANSLATE_NOOP("HDRShortcutWindow", "KEY_End"), true},
};

// Looks the key up in the kContext context; a key with no translation comes back unchanged.
QString translated(const char* key)
{
    return QCoreApplication::translate(kContext, key);
}

// Characters outside ASCII as numeric references: the browser shows the page
// right whatever encoding it guesses for a local file without a header.
QString asciiHtml(const QString& html)
{
    // Reserved at the input length, the size when everything is ASCII; references only make the
    // result longer.
    QString result;
    result.reserve(html.size());
    // Converting to UCS-4 first joins surrogate pairs, so a character outside the BMP becomes one
    // reference, e.g. U+1F600 gives "&#128512;" and "ö" gives "&#246;".
    for (const char32_t codePoint : html.toUcs4()) {
        if (codePoint < 128)
            result += QChar(char16_t(codePoint));
        else
            result += QString("&#%1;").arg(uint(codePoint));
    }
    return result;
}

int browserButtonWidth()
{
    // Screens at least 3840 pixels wide get 206 x 40 buttons, others 126 x 34.
    return MP_UI_GetScreenWidth() >= 3840 ? 206 : 126;
}

int browserButtonHeight()
{
    return MP_UI_GetScreenWidth() >= 3840 ? 40 : 34;
}
} // namespace

HDRShortcutWindow::HDRShortcutWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Shortcut Window Title"));

    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen an empty size is passed, which yields a 0 x 0 browser.
    const QSize browserSize = browserSizeForScreen(screen ? screen->geometry().size() : QSize());
    m_iBrowserWidth = browserSize.width();
    m_iBrowserHeight = browserSize.height();

    auto* layout = new QVBoxLayout();
    mainLayout()->addLayout(layout);
    mainLayout()->setAlignment(layout, Qt::AlignTop | Qt::AlignHCenter);

    m_pTextBrowser = new QTextBrowser(this);
    m_pTextBrowser->setReadOnly(true);
    // The text browser keeps this size; the window does not resize it.
    m_pTextBrowser->setFixedSize(m_iBrowserWidth, m_iBrowserHeight);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    // The context menus are switched off on the text area and on both scroll bars.
    m_pTextBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    layout->addWidget(m_pTextBrowser);

    auto* buttons = new QHBoxLayout();
    layout->addLayout(buttons);

    m_pBrowserButton = new QPushButton(tr("im Browser öffnen"), this);
    m_pBrowserButton->setFixedSize(browserButtonWidth(), browserButtonHeight());
    m_pBrowserButton->setToolTip("<H4><p>" + tr("Tooltip im Browser öffnen") + "</p></H4><p></p>");
    connect(m_pBrowserButton, &QPushButton::clicked, this, &HDRShortcutWindow::browserClicked);
    buttons->addWidget(m_pBrowserButton, 0, Qt::AlignLeft | Qt::AlignBottom);

    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(browserButtonWidth(), browserButtonHeight());
    m_pCloseButton->setToolTip("<H4><p>" + tr("Shortcut Window verlassen") + "</p></H4><p></p>");
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRShortcutWindow::confirmClicked);
    buttons->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
    // Called after both buttons are made, so their texts are included.
    GUI::LetTextsFit(this);
}

// Takes the widest factor whose half-width height stays below the screen height; 1920 x 1080 gives
// 1344 x 672 at 0.70. If no factor fits, the 0.10 size from the last pass is returned.
QSize HDRShortcutWindow::browserSizeForScreen(const QSize& screen)
{
    // Thirteen factors from 0.70 down to 0.10, stepped in float.
    constexpr int factorCount = 13;
    float factor = 0.70f;
    QSize size;
    for (int i = 0; i < factorCount; ++i, factor -= 0.05f) {
        const float width = float(screen.width()) * factor;
        size = QSize(int(width), int(width * 0.5f));
        // Strictly below: a height equal to the screen's moves on to the next factor.
        if (size.height() < screen.height())
            break;
    }
    return size;
}

// Example: "Ctrl+PgUp" becomes "Ctrl PgUp", then "Ctrl KEY_PgU", then the translation of KEY_PgU,
// and finally "Ctrl" is replaced by the translation of KEY_Ctrl.
QString HDRShortcutWindow::sequenceText(const QString& portableText)
{
    QString text = portableText;
    for (const SReplacement& step : kReplacements) {
        // Literal steps keep their text; translated steps look their key up first.
        const QString replacement = step.translated ? translated(step.replacement) : QString(step.replacement);
        text.replace(QLatin1String(step.search), replacement, Qt::CaseInsensitive);
    }
    return text;
}

void HDRShortcutWindow::buildHtml(const ShortcutRegistry* registry)
{
    m_strHtml.clear();
    // A null registry gives an empty page, with no title.
    if (registry) {
        m_strHtml += "<center><p><font size=6><b>" + tr("Shortcut Title") + "</b></font></p></center>";
        const QString nameLine = QCoreApplication::translate("Program", "VERSION_NAME_NEUTRAL ZAVAVERUDIZ") + " - " +
                                 Program::VersionLabel();
        m_strHtml += "<center><p><font size=5>" + nameLine + "</font></p></center>";
        for (const SCategory& category : kCategories) {
            m_strHtml +=
                "<br><center><p><font size=6><u>" + translated(category.titleKey) + "</u></font></p></center>";
            for (size_t i = 0; i < category.count; ++i) {
                const SCommand& command = category.commands[i];
                // Every command is passed to formatShortcut, which adds nothing when the command
                // has no sequence.
                formatShortcut(category.group, command.name, translated(command.descriptionKey), registry);
            }
        }
        // Closes the page with a blank line.
        m_strHtml += "<br>";
    }
    m_pTextBrowser->setHtml(m_strHtml);
}

void HDRShortcutWindow::formatShortcut(const QString& group, const QString& command, const QString& description,
                                       const ShortcutRegistry* registry)
{
    // Zero or a negative count, or a null registry, adds nothing, not even the description.
    const int count = registry ? registry->sequenceCount(group, command) : 0;
    if (count <= 0)
        return;
    QStringList sequences;
    for (int i = 0; i < count; ++i)
        sequences << sequenceText(
            registry->recordedSequence(group, command, i).toString(QKeySequence::PortableText));
    m_strHtml += "<center>";
    m_strHtml += "<p>";
    m_strHtml += "<font size=5>" + description + "</font><br>";
    m_strHtml += "<font size=4><b>";
    // A command with several sequences shows them on one line, separated by commas.
    m_strHtml += sequences.join(", ");
    m_strHtml += "</b></font>";
    m_strHtml += "</p>";
    m_strHtml += "</center>";
}

void HDRShortcutWindow::browserClicked()
{
    // Written beside and swapped in, so a failed write keeps the earlier file.
    const QString path = HDRLastSettings::userFolder() + "shortcuts.html";
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    // After asciiHtml every character is below 128, so the Latin-1 conversion loses nothing.
    const QByteArray page = asciiHtml("<font face=Arial,Verdana>" + m_strHtml + "\n").toLatin1();
    // A buffered write fails only when it is flushed, and commit() does not
    // report such a failure: flush first, and drop the file if it fails.
    if (file.write(page) != page.size() || !file.flush())
        file.cancelWriting();
    // After cancelWriting commit() fails, so the browser is not opened with a partial file.
    if (!file.commit())
        return;
    // The URL refers to the file that commit() has just put in place.
    GUI::OpenUrl(QUrl::fromLocalFile(path));
}

void HDRShortcutWindow::confirmClicked()
{
    // Closes through done() below, which passes straight to QDialog.
    close();
}

void HDRShortcutWindow::done(int r)
{
    // Ends the dialog as a plain dialog: this window has no information panel.
    QDialog::done(r);
}
