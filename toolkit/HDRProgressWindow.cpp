/*
 * Builds the progress window as a top-level, always-on-top, application-modal widget: a hidden
 * log, rows for elapsed and remaining time, and the bar with a wait icon beside hidden continue
 * and stop buttons. receiveMessage appends coloured log lines, moves the bar, feeds the time
 * estimate and keeps the highest message type and the flag for warnings to be read, which the
 * finish reads. showErrorWait and enableCancel replace the wait icon with a button and can open
 * the log. The time labels are refreshed on every paint through TimeTexts. moveEvent stores the
 * position the user chose in shared rectangles, and placeWindow reuses it for later windows.
 */
#include "HDRProgressWindow.h"

#include "GUI_AppLinks.h"
#include "GUI_SharedObjects.h"
#include "GUI_StyleTheme.h"
#include "GUI_TimeSource.h"
#include "engine/core/MP_State.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
// Each style text holds theme placeholders that expand replaces for the current theme before use.
const char* const kLabelStyle = "QLabel { background-color: transparent; color: #STYLE_TEXTCOLOR-1; }";

const char* const kBarStyle =
    "QProgressBar { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND, stop: 0.50 "
    "#STYLE_BACKGROUND+1, stop: 1.0 #STYLE_BACKGROUND); border: 1px solid #STYLE_BORDERCOLOR; border-radius: "
    "STYLE_BORDERRADIUS; color: #STYLE_PROBARTEXTCOL; font: bold 11px; text-align: center; } QProgressBar::chunk { "
    "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-1, stop: 0.50 "
    "#STYLE_MAINCOLOR+3, stop: 1.0 #STYLE_MAINCOLOR-2);  border-radius: STYLE_BORDERRADIUS-2; margin:  2px;  color: "
    "#STYLE_PROBARTEXTCOL; }";

// Separate rules that joinRules turns into one style sheet.
const char* const kLogStyle[] = {
    "QTextEdit { border: 1px solid #STYLE_BORDERCOLOR; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
    "stop:0 #STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND+2) }",
    "QScrollBar:vertical { border: 1px solid #STYLE_BORDERCOLOR; background: qlineargradient(x1: 0, y1: 0, x2: 0, "
    "y2: 1, stop:0 #STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND+2); width: 11px; margin: 22px 0 22px 0; }",
    "QScrollBar::handle:vertical { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-2; "
    "background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 #STYLE_MAINCOLOR-2, stop: 0.5 #STYLE_MAINCOLOR, "
    "stop: 1 #STYLE_MAINCOLOR-1); min-height: 20px; }",
    "QScrollBar::handle:vertical:hover { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-2; "
    "background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 #STYLE_MAINCOLOR, stop: 0.5 "
    "#STYLE_MAINCOLOR+2, stop: 1 #STYLE_MAINCOLOR+1); min-height: 20px; }",
    "QScrollBar::add-line:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; border-radius: STYLE_BORDERRADIUS-2; "
    "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+6, stop:1 "
    "#STYLE_BACKGROUND+3); height: 20px; subcontrol-position: bottom; subcontrol-origin: margin; }",
    "QScrollBar::sub-line:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; border-radius: STYLE_BORDERRADIUS-2; "
    "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+3, stop:1 "
    "#STYLE_BACKGROUND+6); height: 20px; subcontrol-position: top; subcontrol-origin: margin; }",
    "QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; "
    "width: 3px; height: 3px; background: white; }",
    "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }",
};

const char* const kButtonStyle[] = {
    "QPushButton { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: "
    "1 #STYLE_BACKGROUND+2); border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-1;  color: "
    "#STYLE_TEXTCOLOR+1; }",
    "QPushButton:disabled { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_BACKGROUND+4, stop: 1 #STYLE_BACKGROUND+5); border: 1px solid #STYLE_BORDERCOLOR; border-radius: "
    "STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR-4; }",
    "QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, "
    "stop: 1 #STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR+3; border-radius: STYLE_BORDERRADIUS-1;  color: "
    "#STYLE_TEXTCOLOR+1; }",
    "QPushButton:hover:checked { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_MAINCOLOR+1, stop: 1 #STYLE_MAINCOLOR+3); border: 1px solid #STYLE_MAINCOLOR+3; border-radius: "
    "STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; }",
    "QPushButton:checked { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, "
    "stop: 1 #STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR; border-radius: STYLE_BORDERRADIUS-1;  color: "
    "#STYLE_TEXTCOLOR+1; }",
    "QPushButton:pressed { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-1); border: 1px solid #STYLE_BORDERCOLOR; border-radius: "
    "STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; }",
};

// N comes from the array itself, so adding a rule to an array needs no count.
template <size_t N>
QString joinRules(const char* const (&rules)[N])
{
    QStringList list;
    for (const char* rule : rules)
        list << QString::fromLatin1(rule);
    return list.join(QLatin1Char(' '));
}

QString expand(const QString& style)
{
    return GUI::StyleTheme().applyStylePlaceholders(style, GUI::eSTYLE_ALLGROUPS);
}

QString toolTip(const QString& text)
{
    // Rich-text tool tip with the text set as a heading.
    return "<H4><p>" + text + "</p></H4><p></p>";
}

QPushButton* iconButton(QWidget* parent, const char* icon, int side, const QString& tip)
{
    // Every button starts hidden; showErrorWait or enableCancel shows the one it needs.
    auto* button = new QPushButton(parent);
    button->setIcon(QIcon::fromTheme(icon));
    button->setFixedSize(side, side);
    button->setToolTip(toolTip(tip));
    button->hide();
    return button;
}

struct SDuration
{
    int days, hours, minutes, seconds;
};

SDuration split(float ms)
{
    // Each unit is the whole count modulo the next larger unit. Example: 3 723 000 ms gives 0
    // days, 1 hour, 2 minutes and 3 seconds.
    return {int(ms / 86400000.0f), int(ms / 3600000.0f) % 24, int(ms / 60000.0f) % 60, int(ms / 1000.0f) % 60};
}

QString part(int n, const char* one, const char* many)
{
    // Only exactly 1 takes the singular; 0 and every other count take the plural. tr looks the
    // name up at run time in the window's context.
    return QString::asprintf("%d", n) + " " + HDRProgressWindow::tr(n == 1 ? one : many);
}

QString compose(const SDuration& d, bool withDays, bool withHours)
{
    // The unit names are translated in the window's context.
    QStringList parts;
    // Days and hours appear only when asked for; minutes and seconds always appear.
    if (withDays)
        parts << part(d.days, QT_TRANSLATE_NOOP("HDRProgressWindow", "Tag"),
                      QT_TRANSLATE_NOOP("HDRProgressWindow", "Tage"));
    if (withHours)
        parts << part(d.hours, QT_TRANSLATE_NOOP("HDRProgressWindow", "Stunde"),
                      QT_TRANSLATE_NOOP("HDRProgressWindow", "Stunden"));
    parts << part(d.minutes, QT_TRANSLATE_NOOP("HDRProgressWindow", "Minute"),
                  QT_TRANSLATE_NOOP("HDRProgressWindow", "Minuten"));
    parts << part(d.seconds, QT_TRANSLATE_NOOP("HDRProgressWindow", "Sekunde"),
                  QT_TRANSLATE_NOOP("HDRProgressWindow", "Sekunden"));
    return parts.join(QLatin1Char(' '));
}
} // namespace

HDRProgressWindow::HDRProgressWindow() : QWidget(nullptr)
{
    // Screens at least 3840 px wide get a larger log, labels, bar and buttons.
    const bool wide = MP_UI_GetScreenWidth() >= 3840;
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    // While the window shows, input to the program's other windows is blocked.
    setWindowModality(Qt::ApplicationModal);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 5, 10, 5);

    auto* logRow = new QHBoxLayout();
    logRow->setContentsMargins(0, 0, 0, 0);
    m_pLog = new QTextEdit(this);
    m_pLog->setReadOnly(true);
    m_pLog->setFixedHeight(wide ? 300 : 200);
    m_pLog->hide();
    logRow->addWidget(m_pLog);
    layout->addLayout(logRow);

    const QSize titleSize = wide ? QSize(200, 18) : QSize(140, 18);
    const int valueHeight = wide ? 24 : 18;
    // Each row pairs a fixed-size title label with a value label that updateTimeTexts fills.
    auto makeRow = [&](const QString& title, QLabel*& titleLabel, QLabel*& valueLabel) {
        auto* row = new QHBoxLayout();
        titleLabel = new QLabel(title, this);
        titleLabel->setFixedSize(titleSize);
        valueLabel = new QLabel(this);
        valueLabel->setFixedHeight(valueHeight);
        row->addWidget(titleLabel);
        row->addWidget(valueLabel);
        layout->addLayout(row);
    };
    makeRow(tr("Time elapsed: "), m_pElapsedTitle, m_pElapsedLabel);
    makeRow(tr("Estimated time left: "), m_pRemainingTitle, m_pRemainingLabel);
    // Elapsed time and the estimate both count from the construction of the window.
    m_dStartTime = GUI::NowMs();
    m_Estimate = CProgressEstimate(m_dStartTime);

    auto* barRow = new QHBoxLayout();
    barRow->setContentsMargins(0, 0, 0, 0);
    m_pProgressBar = new QProgressBar(this);
    m_pProgressBar->setFixedSize(wide ? 600 : 400, wide ? 32 : 24);
    m_pProgressBar->setTextVisible(true);
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
    const int side = wide ? 42 : 34;
    m_pWaitLabel = new QLabel(this);
    m_pWaitLabel->setPixmap(QIcon::fromTheme("ProgressWait").pixmap(32));
    m_pWaitLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_pWaitLabel->setScaledContents(false);
    m_pWaitLabel->setFixedSize(side, side);
    m_pContinueButton = iconButton(this, "ProgressContinue", side, tr("Fortfahren"));
    m_pStopButton = iconButton(this, "ProgressStop", side, tr("Abbrechen"));
    // The stop button stays disabled until enableCancel.
    m_pStopButton->setEnabled(false);
    barRow->addWidget(m_pProgressBar);
    barRow->addWidget(m_pWaitLabel);
    barRow->addWidget(m_pContinueButton);
    barRow->addWidget(m_pStopButton);
    layout->addLayout(barRow);

    const QString labelStyle = expand(kLabelStyle);
    for (QLabel* label : {m_pElapsedTitle, m_pElapsedLabel, m_pRemainingTitle, m_pRemainingLabel})
        label->setStyleSheet(labelStyle);
    m_pProgressBar->setStyleSheet(expand(kBarStyle));
    m_pLog->setStyleSheet(expand(joinRules(kLogStyle)));
    const QString buttonStyle = expand(joinRules(kButtonStyle));
    m_pContinueButton->setStyleSheet(buttonStyle);
    m_pStopButton->setStyleSheet(buttonStyle);

    // The window is placed and measured with the log hidden and then fixed at that size; openLog
    // lifts the fixing when the log appears.
    placeWindow();
    setFixedSize(size());
}

void HDRProgressWindow::placeWindow()
{
    // adjustSize runs first, so the frame has its final size before it is moved or centred.
    adjustSize();
    QRect frame = frameGeometry();
    // A position the user chose by moving a window wins. Otherwise the window is centred on the
    // main window, or stays where it is when there is no main window.
    if (g_rectProgressWindowPosition.width() > 0)
        frame = g_rectProgressWindowPosition;
    else if (GUI::IMainWindowLink* mainWindow = GUI::MainWindowLink())
        frame.moveCenter(mainWindow->mainWindowGeometry().center());
    move(frame.topLeft());
}

// Returns the stop button, which the caller connects to its abort slot.
QPushButton* HDRProgressWindow::enableCancel(bool showLog)
{
    m_pWaitLabel->hide();
    m_pContinueButton->hide();
    m_pStopButton->setEnabled(true);
    m_pStopButton->show();
    if (showLog)
        openLog();
    // Placed again because the buttons and possibly the log changed the layout.
    placeWindow();
    return m_pStopButton;
}

void HDRProgressWindow::showErrorWait()
{
    // Marks the wait, so finish does not set it up a second time.
    m_bErrorWait = true;
    m_pWaitLabel->hide();
    m_pContinueButton->show();
    // Written straight into the log: as a step report it would reach the log
    // only for operations that registered step 0.
    if (m_uHighestType >= 2)
        appendLogLine(tr("Es ist ein Fehler aufgetreten, Protokoll oder fortfahren"), 2);
    else
        appendLogLine(tr("Es ist eine Warnung aufgetreten, Protokoll lesen oder fortfahren"), 1);
    openLog();
    placeWindow();
}

void HDRProgressWindow::openLog()
{
    m_pLog->show();
    // The size was fixed with the log hidden; let the window take the log in.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void HDRProgressWindow::appendLogLine(const QString& text, int type)
{
    // Warnings, errors and everything else each get their own colour; any type other than 1 or 2
    // takes the third colour.
    const QColor colour = type == 1 ? QColor(255, 255, 128, 255)
                                    : type == 2 ? QColor(255, 128, 128, 255) : QColor(128, 255, 128, 255);
    m_pLog->setTextColor(colour);
    m_pLog->append(text);
}

void HDRProgressWindow::receiveMessage(SMessage sMessage, f32 fOverallProgress)
{
    // A message with empty text only moves the bar and adds no log line.
    if (!sMessage.strText.isEmpty())
        appendLogLine(sMessage.strText, sMessage.iType);
    m_fOverall = fOverallProgress;
    // The bar and the estimate move only for fractions above 0. The bar takes the percentage by
    // truncation: 0.456 sets it to 45.
    if (fOverallProgress > 0.0f) {
        m_pProgressBar->setValue(int(fOverallProgress * 100.0f));
        m_Estimate.Report(GUI::NowMs(), fOverallProgress);
    }
    // Once set, the flag stays set for the window's life.
    m_bWarningToBeRead = m_bWarningToBeRead || sMessage.bToBeRead;
    // Keeps the highest type seen so far; finish waits once it reaches 2.
    if (static_cast<unsigned>(sMessage.iType) > m_uHighestType)
        m_uHighestType = static_cast<unsigned>(sMessage.iType);
}

void HDRProgressWindow::updateWindowTitle(QString WindowTitle)
{
    // The base title, then a space, then the title the operation sent.
    setWindowTitle(m_strBaseTitle + " " + WindowTitle);
}

bool HDRProgressWindow::TimeTexts(float overall, float elapsedMs, std::optional<double> remainingMs,
                                  QString* elapsed, QString* remaining)
{
    // While nothing is done yet, the texts stay untouched and the labels keep what they showed.
    if (overall <= 0.0f)
        return false;
    const SDuration e = split(elapsedMs);
    const SDuration r = split(float(remainingMs.value_or(0.0)));
    *elapsed = compose(e, e.days > 0 || r.days > 0, e.hours > 0 || r.hours > 0 || r.days > 0);
    if (!remainingMs)
        *remaining = tr("wird ermittelt") + "...";
    else
        *remaining = compose(r, r.days > 0, r.hours > 0 || r.days > 0);
    return true;
}

QString HDRProgressWindow::elapsedText() const { return m_pElapsedLabel->text(); }
QString HDRProgressWindow::remainingText() const { return m_pRemainingLabel->text(); }

void HDRProgressWindow::updateTimeTexts()
{
    const double now = GUI::NowMs();
    QString elapsed, remaining;
    if (TimeTexts(m_fOverall, float(now - m_dStartTime), m_Estimate.RemainingMs(now), &elapsed, &remaining)) {
        m_pElapsedLabel->setText(elapsed);
        m_pRemainingLabel->setText(remaining);
    }
}

void HDRProgressWindow::paintEvent(QPaintEvent* event)
{
    // The labels change only when the window repaints.
    updateTimeTexts();
    QWidget::paintEvent(event);
}

void HDRProgressWindow::moveEvent(QMoveEvent* event)
{
    const QRect frame = frameGeometry();
    // The first move records the first geometry, while the stored one has a negative width or
    // height. Each later move that ends elsewhere stores the user's position, which placeWindow
    // uses for the next window.
    if (g_rectProgressWindowFirstGeometry.width() < 0 || g_rectProgressWindowFirstGeometry.height() < 0)
        g_rectProgressWindowFirstGeometry = frame;
    if (frame != g_rectProgressWindowFirstGeometry)
        g_rectProgressWindowPosition = frame;
    QWidget::moveEvent(event);
}

void HDRProgressWindow::closeEvent(QCloseEvent* event)
{
    // Only the operation ends the window.
    event->ignore();
}

void HDRProgressWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
}
