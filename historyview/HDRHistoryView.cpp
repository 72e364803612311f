// The history view's window: frame size, layout, controls, showing and ending.
#include "HDRHistoryView.h"

#include "historyviewWidgets.h"

#include "engine/core/MP_State.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_LineEdit.h"
#include "toolkit/GUI_PushButton.h"
#include "toolkit/GUI_TextFit.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The frames take 0.7 of the screen width at 16:9, and at most 0.7 of the
// screen height, so the controls fit below them.
QSize HistoryFrameSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the size is taken from a 1080-high area at least 640 wide.
    const QRect geometry = screen ? screen->geometry() : QRect(0, 0, std::max(640, MP_UI_GetScreenWidth()), 1080);
    int width = int(geometry.width() * 0.7);
    // Example: a 2560 x 1080 screen gives 1792 x 1008, over the 756 limit, so 1344 x 756; a 1920 x
    // 1080 screen gives 1344 x 756 directly.
    int height = width * 9 / 16;
    const int maxHeight = int(geometry.height() * 0.7);
    if (height > maxHeight) {
        height = maxHeight;
        width = height * 16 / 9;
    }
    // Very small screens still get at least 320 x 180.
    return {std::max(320, width), std::max(180, height)};
}

QString HistoryToolTip(const QString& text)
{
    // The text as a level-4 heading paragraph followed by an empty paragraph, so the tooltip is
    // rich text.
    return "<H4><p>" + text + "</p></H4><p></p>";
}
} // namespace

HDRHistoryView::HDRHistoryView(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowTitle(tr("History"));
    setWindowIcon(QIcon::fromTheme("History"));
    // Must run before the layout below, which places the widgets it creates.
    buildControls();

    const QSize frame = HistoryFrameSize();
    m_pView = new historyviewQScrollArea(this);
    m_pView->setFixedSize(frame);
    // Without a frame the viewport is the whole area, so mouse positions are
    // frame positions.
    m_pView->setFrameShape(QFrame::NoFrame);
    m_pView->setStyleSheet("QScrollArea { border: none; }");
    m_pView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The label is kept at the viewport's size; its resized signal reaches renderSizeChanged once
    // connectControls has run.
    m_pView->setWidgetResizable(true);
    // Tracking on the area, its viewport and the label lets move events arrive without a pressed
    // button, whichever of them is under the cursor.
    m_pView->setMouseTracking(true);
    m_pView->viewport()->setMouseTracking(true);
    m_pFrameLabel = new historyviewQLabel(m_pView);
    m_pFrameLabel->setMouseTracking(true);
    m_pView->setWidget(m_pFrameLabel);

    auto* column = new QVBoxLayout();
    mainLayout()->addLayout(column);
    auto* top = new QHBoxLayout();
    top->addWidget(m_pSearchEdit, 1);
    top->addWidget(m_pImageButton);
    top->addWidget(m_pProjectButton);
    top->addWidget(m_pDaysBackCombo);
    column->addLayout(top);
    column->addWidget(m_pView);
    auto* bottom = new QHBoxLayout();
    for (QPushButton* button : {m_pToStartButton, m_pPreviousPageButton, m_pToPrevButton, m_pToNextButton,
                                m_pNextPageButton, m_pToEndButton, m_pAutoPlayButton})
        bottom->addWidget(button);
    // The stretch pushes the clear and exit buttons to the right end of the row.
    bottom->addStretch(1);
    bottom->addWidget(m_pClearButton);
    bottom->addWidget(m_pExitButton);
    column->addLayout(bottom);

    // Sets the render size before the first frame, so calcView has the frame's size even if no
    // resize follows.
    renderSizeChanged(frame);
    connectControls();
    GUI::LetTextsFit(this);

    // The full lists are read first; filtering then fills the lists calcView and the navigation
    // use.
    loadEntryLists();
    filterEntryLists();
}

HDRHistoryView::~HDRHistoryView() = default;

void HDRHistoryView::buildControls()
{
    // Screens 3840 or more wide get 42-pixel buttons and a 300-pixel search field instead of 34
    // and 220.
    const bool large = MP_UI_GetScreenWidth() >= 3840;
    const int height = large ? 42 : 34;
    // Each button is at least height x height; an empty icon name leaves it without an icon, as
    // for the exit button.
    auto make = [this, height](const QString& icon, const QString& text, const QString& toolTip, bool checkable) {
        auto* button = new QPushButton(this);
        button->setMinimumHeight(height);
        button->setMinimumWidth(height);
        button->setCheckable(checkable);
        if (!icon.isEmpty())
            button->setIcon(QIcon::fromTheme(icon));
        button->setText(text);
        button->setToolTip(HistoryToolTip(toolTip));
        GUI::SetButtonStyle(button);
        return button;
    };

    m_pSearchEdit = new GUI::CLineEdit(GUI::CLineEdit::ClearButtonBit, "LineeditSearch", this);
    m_pSearchEdit->setPlaceholderText(tr("Suchen"));
    m_pSearchEdit->setToolTip(HistoryToolTip(tr("Zeigt nur Einträge, deren Bildpfad den Suchtext enthält.")));
    m_pSearchEdit->setMinimumWidth(large ? 300 : 220);
    m_pImageButton = make("HistoryImages", tr("Bilder"), tr("Zeigt die Bilder der History."), true);
    // The image button starts checked and the project button unchecked.
    m_pImageButton->setChecked(true);
    m_pProjectButton = make("HistoryProjects", tr("Projekte"), tr("Zeigt die Projekte der History."), true);

    m_pDaysBackCombo = new GUI::CComboBox(this);
    m_pDaysBackCombo->setMinimumHeight(height);
    m_pDaysBackCombo->setToolTip(HistoryToolTip(tr("Zeigt nur Einträge der gewählten Anzahl letzter Tage.")));
    const char* const icons[] = {"HistoryDays_1", "HistoryDays_7", "HistoryDays_30",
                                 "HistoryDays_90", "HistoryDays_365", "HistoryDays_all"};
    const QString texts[] = {tr("Heute"),         tr("Letzte 7 Tage"),   tr("Letzte 30 Tage"),
                             tr("Letzte 90 Tage"), tr("Letzte 365 Tage"), tr("Alle Einträge")};
    // DaysBack, icons and texts are indexed together, so each has six entries and a new choice
    // needs all three extended.
    for (int i = 0; i < int(DaysBack.size()); ++i)
        m_pDaysBackCombo->addItem(QIcon::fromTheme(icons[i]), texts[i]);
    // Starts on the last choice, all entries; connectControls runs later, so this selection
    // reaches no daysBackIndexChanged.
    m_pDaysBackCombo->SetCurrentIndex(int(DaysBack.size()) - 1, true);

    m_pToStartButton = make("HistoryToStart", QString(), tr("Zum ersten Eintrag"), false);
    m_pPreviousPageButton = make("HistoryPreviousPage", QString(), tr("Drei Einträge zurück"), false);
    m_pToPrevButton = make("HistoryToPrev", QString(), tr("Ein Eintrag zurück"), false);
    m_pToNextButton = make("HistoryToNext", QString(), tr("Ein Eintrag vor"), false);
    m_pNextPageButton = make("HistoryNextPage", QString(), tr("Drei Einträge vor"), false);
    m_pToEndButton = make("HistoryToEnd", QString(), tr("Zum letzten Eintrag"), false);
    // No slot is connected to this button; calcView reads its checked state on every frame.
    m_pAutoPlayButton =
        make("HistoryAutoPlay", tr("Automatisch"), tr("Läuft von selbst durch alle Einträge und zurück."), true);
    m_pClearButton = make("HistoryClear", tr("History löschen"), tr("Löscht alle Einträge der History."), false);
    m_pExitButton = make(QString(), tr("Schließen"), tr("Schließt die History."), false);
}

// Needs every widget from buildControls and the constructor to exist before it runs.
void HDRHistoryView::connectControls()
{
    connect(m_pView, &historyviewQScrollArea::doubleClick, this, &HDRHistoryView::doubleClick);
    connect(m_pView, &historyviewQScrollArea::wheelZoom, this, &HDRHistoryView::wheelZoom);
    connect(m_pView, &historyviewQScrollArea::cursorDrag, this, &HDRHistoryView::cursorDrag);
    connect(m_pView, &historyviewQScrollArea::mousePressed, this, &HDRHistoryView::mousePressed);
    connect(m_pFrameLabel, &historyviewQLabel::resized, this, &HDRHistoryView::renderSizeChanged);
    connect(m_pSearchEdit, &QLineEdit::textChanged, this, &HDRHistoryView::filterEntryLists);
    connect(m_pImageButton, &QPushButton::clicked, this, &HDRHistoryView::imageButtonClicked);
    connect(m_pProjectButton, &QPushButton::clicked, this, &HDRHistoryView::projectButtonClicked);
    connect(m_pDaysBackCombo, &QComboBox::currentIndexChanged, this, &HDRHistoryView::daysBackIndexChanged);
    connect(m_pToStartButton, &QPushButton::clicked, this, &HDRHistoryView::toStart);
    connect(m_pPreviousPageButton, &QPushButton::clicked, this, &HDRHistoryView::previousPage);
    connect(m_pToPrevButton, &QPushButton::clicked, this, &HDRHistoryView::toPrev);
    connect(m_pToNextButton, &QPushButton::clicked, this, &HDRHistoryView::toNext);
    connect(m_pNextPageButton, &QPushButton::clicked, this, &HDRHistoryView::nextPage);
    connect(m_pToEndButton, &QPushButton::clicked, this, &HDRHistoryView::toEnd);
    connect(m_pClearButton, &QPushButton::clicked, this, &HDRHistoryView::clearClicked);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRHistoryView::exitClicked);
}

void HDRHistoryView::renderSizeChanged(QSize size)
{
    // The background runs over half the height, so a frame is at least 2 high.
    m_iRenderWidth = std::max(1, size.width());
    // With H = 2 the background's half height h2 is 1, so its divisions by h2 never see zero;
    // width 1 keeps the buffer non-empty.
    m_iRenderHeight = std::max(2, size.height());
}

void HDRHistoryView::showEvent(QShowEvent* event)
{
    // A second showing without an end in between must not leave a timer behind.
    delete m_pTimer;
    // The timer belongs to the dialog; its interval is m_fFrameInterval truncated to whole
    // milliseconds, 30 by default.
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &HDRHistoryView::calcView);
    m_pTimer->start(int(m_fFrameInterval));
    // The base class sees the show only after the timer is running.
    HDRInfoDialog::showEvent(event);
}

void HDRHistoryView::done(int r)
{
    // Nulling the pointer keeps a later showEvent from deleting the same timer again.
    delete m_pTimer;
    m_pTimer = nullptr;
    HDRInfoDialog::done(r);
}

void HDRHistoryView::exitClicked()
{
    close();
}
