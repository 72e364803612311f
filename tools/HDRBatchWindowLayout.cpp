// The batch window's controls: built once by the constructor with their
// texts, tool tips, sizes and connections; the modes and the defaults only
// show, hide, fill and reset them.
#include "HDRBatchWindow.h"

#include "mainwindow/HDRMainWindow.h"
#include "raw/HDRRAWDevelopmentWindow.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_LineEdit.h"
#include "toolkit/GUI_TextFit.h"
#include "views/HDROperatorDockWidget.h"

#include "engine/core/MP_State.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

// Defined here and created by the constructor; both stay null until a window was built.
QLabel* g_pBatchZoomLabel = nullptr;
QLabel* g_pBatchZoomSource = nullptr;

namespace {
// The wide layout applies when the reported screen width is at least 3840 pixels; it enlarges
// fields, combos and buttons.
bool BatchLayoutWide()
{
    return MP_UI_GetScreenWidth() >= 3840;
}

// Height of fields, browse buttons and the progress bar: 32 pixels in the wide layout, 24
// otherwise.
int BatchControlHeight()
{
    return BatchLayoutWide() ? 32 : 24;
}

QString BatchToolTip(const QString& key)
{
    // Every tool tip is rich text: the key as a heading paragraph followed by an empty paragraph.
    return "<H4><p>" + key + "</p></H4><p></p>";
}

QHBoxLayout* BatchRow(QVBoxLayout* box)
{
    // The row is left-aligned and belongs to the box once added; the caller fills it.
    auto* row = new QHBoxLayout();
    row->setAlignment(Qt::AlignLeft);
    box->addLayout(row);
    return row;
}

QLabel* BatchRowLabel(QWidget* parent, QHBoxLayout* row, const QString& text)
{
    // The fixed 100-pixel label forms the first column, so the fields after it line up across rows
    // and across the source and output groups.
    auto* label = new QLabel(text, parent);
    label->setFixedWidth(100);
    row->addWidget(label);
    return label;
}

GUI::CLineEdit* BatchLineEdit(QWidget* parent, QHBoxLayout* row)
{
    auto* edit = new GUI::CLineEdit(1, QString(), parent);
    // Both folder fields and the name mask field are 200 pixels wide, so the browse and mask
    // buttons line up behind them.
    edit->setFixedWidth(200);
    edit->setFixedHeight(BatchControlHeight());
    row->addWidget(edit);
    return edit;
}

GUI::CComboBox* BatchCombo(QWidget* parent, int width, const QString& toolTip)
{
    auto* combo = new GUI::CComboBox(parent, false);
    combo->setFixedWidth(width);
    // Only the wide layout fixes the combo height; otherwise the style's height applies. The
    // caller places the combo in a row itself.
    if (BatchLayoutWide())
        combo->setFixedHeight(32);
    combo->setToolTip(BatchToolTip(toolTip));
    return combo;
}

QPushButton* BatchBrowseButton(QWidget* parent, QHBoxLayout* row, const QString& toolTip)
{
    // The 64-pixel "..." button has the same height as the field beside it.
    auto* button = new QPushButton("...", parent);
    button->setFixedSize(64, BatchControlHeight());
    button->setToolTip(BatchToolTip(toolTip));
    row->addWidget(button);
    return button;
}

// A check box behind a blank label that keeps the second column aligned.
QCheckBox* BatchCheckRow(QWidget* parent, QVBoxLayout* box, QLabel** spacer, const QString& text, const QString& toolTip)
{
    // When the caller passes a spacer pointer it receives the blank label, so it can hide the
    // label together with the check box (the resort row is hidden this way).
    QHBoxLayout* row = BatchRow(box);
    QLabel* label = BatchRowLabel(parent, row, " ");
    if (spacer)
        *spacer = label;
    auto* check = new QCheckBox(text, parent);
    // An empty tool tip text leaves the check box without a tool tip instead of an empty heading.
    if (!toolTip.isEmpty())
        check->setToolTip(BatchToolTip(toolTip));
    row->addWidget(check, 0, Qt::AlignHCenter);
    return check;
}

QPushButton* BatchSeriesButton(QWidget* parent, QHBoxLayout* row, const QString& text, const QString& toolTip)
{
    auto* button = new QPushButton(text, parent);
    // Series list buttons are 250 x 26 in the wide layout and 200 x 18 otherwise.
    if (BatchLayoutWide())
        button->setFixedSize(250, 26);
    else
        button->setFixedSize(200, 18);
    button->setToolTip(BatchToolTip(toolTip));
    row->addWidget(button);
    return button;
}

void SetBatchBottomButtonSize(QPushButton* button)
{
    // Cancel, start and close buttons share one size: 116 x 42 wide, 76 x 34 otherwise.
    if (BatchLayoutWide())
        button->setFixedSize(116, 42);
    else
        button->setFixedSize(76, 34);
}
} // namespace

HDRBatchWindow::HDRBatchWindow(QWidget* parent, HDROperatorDockWidget* operatorDock,
                               HDRPresetsDockWidget* presetsDock)
    : HDRInfoDialog(parent), m_pOperatorDock(operatorDock), m_pPresetsDock(presetsDock)
{
    // The QVarLengthArray holds 256 pointers inline; reserving 4096 moves it to the heap up front,
    // so adding up to 4096 series widgets never reallocates.
    m_vSeriesWidgets.reserve(4096);
    // The title must be set before buildSeriesGroup, which reads it for the group box.
    m_sSeriesGroupTitle = tr("Belichtungsreihen");
    setWindowIcon(QIcon::fromTheme("batch"));
    setWindowTitle(tr("Stapelverarbeitung"));
    setAttribute(Qt::WA_MouseTracking, true);

    auto* layout = new QVBoxLayout();
    mainLayout()->addLayout(layout);
    // The window's controls sit in one nested layout, centred and pinned to the top of the
    // dialog's main layout.
    mainLayout()->setAlignment(layout, Qt::AlignHCenter | Qt::AlignTop);
    auto* topRow = new QHBoxLayout();
    layout->addLayout(topRow);
    // The build order is the visual order: source and output groups side by side, then processing,
    // series list, status, progress bar and the bottom buttons.
    buildSourceGroup(topRow);
    buildOutputGroup(topRow);
    buildProcessingGroup(layout);
    buildSeriesGroup(layout);
    layout->addSpacing(4);
    m_pStatusLabel = new QLabel(this);
    layout->addWidget(m_pStatusLabel);
    m_pProgressBar = new QProgressBar(this);
    m_pProgressBar->setTextVisible(true);
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
    // The bar runs from 0 to 100 and stays disabled until something enables it.
    m_pProgressBar->setEnabled(false);
    m_pProgressBar->setFixedHeight(BatchControlHeight());
    layout->addWidget(m_pProgressBar);
    buildBottomRow(layout);

    // The connection is made only if the main window and its raw development window exist when
    // this window is built.
    if (g_pMainWindow && g_pMainWindow->m_pRawDevelopmentWindow)
        connect(g_pMainWindow->m_pRawDevelopmentWindow, &HDRRAWDevelopmentWindow::closed, this,
                &HDRBatchWindow::rawDevelopmentClosed);

    // The zoom label has no parent, so it is its own top-level window; the splash-screen and
    // stay-on-top flags let it float above the series list.
    g_pBatchZoomLabel = new QLabel(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    g_pBatchZoomLabel->setFixedSize(300, 300);
    g_pBatchZoomLabel->hide();
    g_pBatchZoomSource = nullptr;

    // The info panel comes after every control, and the text fitting comes last so it covers all
    // texts set above.
    createInfoPanel();
    GUI::LetTextsFit(this);
}

QVBoxLayout* HDRBatchWindow::addFolderGroup(QGroupBox* group, QHBoxLayout* topRow, const QString& label,
                                            const QString& toolTip, GUI::CLineEdit*& edit, QPushButton*& button)
{
    // The box is returned so the caller can append more rows below the folder row.
    auto* box = new QVBoxLayout(group);
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    topRow->addWidget(group);
    QHBoxLayout* row = BatchRow(box);
    BatchRowLabel(this, row, label);
    edit = BatchLineEdit(this, row);
    // Both folder fields report to pathChanged; ChooseBatchFolder empties a field before setting
    // it, so this slot also runs when the same folder is chosen again.
    connect(edit, &QLineEdit::textChanged, this, &HDRBatchWindow::pathChanged);
    // The edit and the button are handed back through the reference parameters, which are the
    // caller's member pointers.
    button = BatchBrowseButton(this, row, toolTip);
    return box;
}

void HDRBatchWindow::buildSourceGroup(QHBoxLayout* topRow)
{
    QVBoxLayout* box = addFolderGroup(new QGroupBox(tr("Quelldaten"), this), topRow, tr("Quellordner:"),
                                      tr("Tooltip Quellpfad auswählen"), m_pSourcePathEdit, m_pSourceButton);
    connect(m_pSourceButton, &QPushButton::clicked, this, &HDRBatchWindow::selectSource);

    QHBoxLayout* row = BatchRow(box);
    BatchRowLabel(this, row, tr("Zuordnung:"));
    m_pMatchModeCombo = BatchCombo(this, 200, tr("Zuordnungsverfahren wählen"));
    // The item data equals the combo index: 0 automatic, 1 single images, then 2 to 9 for fixed
    // group sizes. For example, i = 2 adds "4-Bilder Gruppierung" at index 4 with data 4.
    m_pMatchModeCombo->addItem(tr("Automatische Zuordnung"), 0);
    m_pMatchModeCombo->addItem(tr("Einzelbilder"), 1);
    // QT_TR_NOOP only marks the texts; tr() translates them when they are added.
    static const char* const groupSizes[] = {
        QT_TR_NOOP("2-Bilder Gruppierung"), QT_TR_NOOP("3-Bilder Gruppierung"), QT_TR_NOOP("4-Bilder Gruppierung"),
        QT_TR_NOOP("5-Bilder Gruppierung"), QT_TR_NOOP("6-Bilder Gruppierung"), QT_TR_NOOP("7-Bilder Gruppierung"),
        QT_TR_NOOP("8-Bilder Gruppierung"), QT_TR_NOOP("9-Bilder Gruppierung")};
    // The bound 8 matches the eight entries of groupSizes.
    for (int i = 0; i < 8; ++i)
        m_pMatchModeCombo->addItem(tr(groupSizes[i]), i + 2);
    row->addWidget(m_pMatchModeCombo);
    // The connection comes after the items were added, so filling the combo does not call
    // matchModeSelected.
    connect(m_pMatchModeCombo, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::matchModeSelected);

    m_pRecursiveCheckBox =
        BatchCheckRow(this, box, nullptr, tr("Unterverzeichnisse einbeziehen"), tr("Checkbox rekursiv"));
    // clicked fires only on user clicks, not on setChecked, so resetting the box in code does not
    // trigger the slot.
    connect(m_pRecursiveCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::recursiveClicked);
}

void HDRBatchWindow::buildOutputGroup(QHBoxLayout* topRow)
{
    m_pOutputGroup = new QGroupBox(tr("Ausgabedaten"), this);
    QVBoxLayout* box = addFolderGroup(m_pOutputGroup, topRow, tr("Zielordner:"), tr("Tooltip Ausgabepfad auswählen"),
                                      m_pTargetPathEdit, m_pTargetButton);
    connect(m_pTargetButton, &QPushButton::clicked, this, &HDRBatchWindow::selectTarget);

    QHBoxLayout* row = BatchRow(box);
    m_pFormatLabel = BatchRowLabel(this, row, tr("Zielformat:"));
    m_pFormatCombo = BatchCombo(this, 200, tr("Speicherformat wählen"));
    // The combo is placed before the fill, so FillFormatCombo already works on a laid-out widget.
    row->addWidget(m_pFormatCombo);
    // Filled before the connection, so the first fill stores nothing.
    FillFormatCombo();
    // Connected only after the first fill, so restoring the remembered index at construction
    // stores nothing.
    connect(m_pFormatCombo, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::formatComboBoxIndexChanged);

    m_pResortCheckBox = BatchCheckRow(this, box, &m_pResortSpacerLabel, tr("Dateien auf Festplatte umsortieren"),
                                      tr("tooltip Dateien auf Festplatte umsortieren"));
    // The resort label and check box are hidden together; the kept spacer pointer is what allows
    // hiding the label.
    m_pResortSpacerLabel->hide();
    m_pResortCheckBox->hide();
    connect(m_pResortCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::resortOnlyClicked);

    row = BatchRow(box);
    m_pNameMaskLabel = BatchRowLabel(this, row, tr("Namensmaske:"));
    m_pNameMaskEdit = BatchLineEdit(this, row);
    m_pNameMaskEdit->setToolTip(BatchToolTip(tr("tooltip Namensmaske LineEdit")));
    // SigEditingFinished instead of textChanged, so the mask is handled once editing ends rather
    // than on every keystroke.
    connect(m_pNameMaskEdit, &GUI::CLineEdit::SigEditingFinished, this,
            &HDRBatchWindow::resortMaskLineEditTextChanged);
    // The icon-only, flat button is sized to match the field height of the layout.
    m_pNameMaskDefaultButton = new QPushButton(QIcon::fromTheme("BatchMaskDefault"), QString(), this);
    m_pNameMaskDefaultButton->setFlat(true);
    m_pNameMaskDefaultButton->setFixedSize(BatchLayoutWide() ? QSize(24, 24) : QSize(18, 18));
    m_pNameMaskDefaultButton->setToolTip(BatchToolTip(tr("Tooltip RenameMask Default Button")));
    row->addWidget(m_pNameMaskDefaultButton);
    connect(m_pNameMaskDefaultButton, &QPushButton::clicked, this, &HDRBatchWindow::resortMaskDefaultButtonClicked);

    m_pDeleteOriginalsCheckBox = BatchCheckRow(this, box, &m_pDeleteOriginalsSpacerLabel,
                                               tr("Originaldateien löschen"), tr("tooltip Originaldateien löschen"));
    m_pSubfolderCheckBox = BatchCheckRow(this, box, &m_pSubfolderSpacerLabel,
                                         tr("Unterverzeichnis pro Sequenz anlegen"), tr("tooltip Unterverzeichnis anlegen"));
    // The subfolder option starts checked when the window is built.
    m_pSubfolderCheckBox->setChecked(true);
}

void HDRBatchWindow::buildProcessingGroup(QVBoxLayout* mainLayout)
{
    m_pProcessingGroup = new QGroupBox(tr("Verarbeitung"), this);
    auto* box = new QVBoxLayout(m_pProcessingGroup);
    mainLayout->addWidget(m_pProcessingGroup);

    QHBoxLayout* row = BatchRow(box);
    // The HDR and post-processing presets each get a nested row, so both pairs sit side by side in
    // one row of the group.
    auto* hdrRow = new QHBoxLayout();
    hdrRow->setAlignment(Qt::AlignLeft);
    row->addLayout(hdrRow);
    auto* hdrLabel = new QLabel(tr("HDR Voreinstellung:"), this);
    hdrLabel->setFixedWidth(100);
    hdrLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    hdrRow->addWidget(hdrLabel);
    m_pHDRPresetCombo = BatchCombo(this, 250, tr("Batch HDR Preset"));
    m_pHDRPresetCombo->setMaxVisibleItems(15);
    // A copy of the dock's list as it is now; later changes to it do not reach here.
    if (m_pOperatorDock && m_pOperatorDock->presetComboBox()) {
        // Only the item texts are copied, so this combo's indices match the dock's list as it was
        // at construction.
        const GUI::CComboBox* dockCombo = m_pOperatorDock->presetComboBox();
        for (int i = 0; i < dockCombo->count(); ++i)
            m_pHDRPresetCombo->addItem(dockCombo->itemText(i));
    }
    hdrRow->addWidget(m_pHDRPresetCombo);
    // Connected after the copy, so filling the list does not call operatorSelected.
    connect(m_pHDRPresetCombo, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::operatorSelected);

    auto* ppRow = new QHBoxLayout();
    ppRow->setAlignment(Qt::AlignLeft);
    row->addLayout(ppRow);
    m_pPPPresetLabel = new QLabel(tr("PP Voreinstellung ZAVAVERudiz:"), this);
    // Unlike the fixed 100-pixel row labels, this label has only a minimum width and can grow with
    // its text.
    m_pPPPresetLabel->setMinimumWidth(55);
    m_pPPPresetLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ppRow->addWidget(m_pPPPresetLabel);
    // Left empty here; fillPostProcessingPresets provides its entries.
    m_pPPPresetCombo = BatchCombo(this, 195, tr("Batch PostProcessing Preset"));
    m_pPPPresetCombo->setMaxVisibleItems(15);
    ppRow->addWidget(m_pPPPresetCombo);
    // Connected while the combo is still empty, so a later fill can reach presetSelected unless it
    // blocks signals.
    connect(m_pPPPresetCombo, &QComboBox::currentIndexChanged, this, &HDRBatchWindow::presetSelected);

    row = BatchRow(box);
    m_pPanoramaCheckBox = new QCheckBox(tr("360 Grad Panorama mode"), this);
    m_pPanoramaCheckBox->setToolTip(BatchToolTip(tr("tooltip 360 Grad Panorama mode")));
    connect(m_pPanoramaCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::panoramaModeClicked);
    row->addWidget(m_pPanoramaCheckBox);
    m_pOptimizerCheckBox = new QCheckBox(tr("automatische Bildoptimierung"), this);
    m_pOptimizerCheckBox->setToolTip(BatchToolTip(tr("tooltip automatische Bildoptimierung")));
    connect(m_pOptimizerCheckBox, &QCheckBox::clicked, this, &HDRBatchWindow::optimizerModeClicked);
    row->addWidget(m_pOptimizerCheckBox);
    // Both options start hidden.
    m_pPanoramaCheckBox->hide();
    m_pOptimizerCheckBox->hide();
    box->addSpacing(6);
}

void HDRBatchWindow::buildSeriesGroup(QVBoxLayout* mainLayout)
{
    m_pSeriesGroup = new QGroupBox(m_sSeriesGroupTitle, this);
    m_pSeriesGroup->setToolTip(BatchToolTip(tr("Batch Belichtungsreihenbereich")));
    auto* box = new QVBoxLayout(m_pSeriesGroup);
    mainLayout->addWidget(m_pSeriesGroup);

    auto* buttons = new QHBoxLayout();
    buttons->setAlignment(Qt::AlignHCenter);
    buttons->setSpacing(40);
    box->addLayout(buttons);
    m_pAllActiveButton =
        BatchSeriesButton(this, buttons, tr("Button alle Reihen aktivieren"), tr("alle Reihen aktivieren"));
    connect(m_pAllActiveButton, &QPushButton::clicked, this, &HDRBatchWindow::allActiveClicked);
    m_pAllInactiveButton =
        BatchSeriesButton(this, buttons, tr("Button alle Reihen deaktivieren"), tr("alle Reihen deaktivieren"));
    connect(m_pAllInactiveButton, &QPushButton::clicked, this, &HDRBatchWindow::allInactiveClicked);
    m_pOnePicSeriesButton =
        BatchSeriesButton(this, buttons, tr("Button 1-Bild Reihen entfernen"), tr("1-Bild Reihen entfernen"));
    connect(m_pOnePicSeriesButton, &QPushButton::clicked, this, &HDRBatchWindow::onepicSeriesClicked);

    m_pSeriesScrollArea = new QScrollArea(this);
    m_pSeriesScrollArea->setAlignment(Qt::AlignTop);
    // The horizontal scroll bar is always off, so the series list scrolls only vertically within
    // the fixed 405-pixel height.
    m_pSeriesScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Right-clicking the vertical scroll bar shows no menu.
    m_pSeriesScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pSeriesScrollArea->setMinimumWidth(802);
    m_pSeriesScrollArea->setFixedHeight(405);
    m_pSeriesWidget = new QWidget(m_pSeriesScrollArea);
    m_pSeriesLayout = new QVBoxLayout(m_pSeriesWidget);
    m_pSeriesLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // SetFixedSize makes the inner widget as large as its contents, so the scroll area can scroll
    // over every series.
    m_pSeriesLayout->setSizeConstraint(QLayout::SetFixedSize);
    // The series added first stands at the bottom.
    m_pSeriesLayout->setDirection(QBoxLayout::BottomToTop);
    // The inner widget is handed over only after its layout is complete.
    m_pSeriesScrollArea->setWidget(m_pSeriesWidget);
    box->addWidget(m_pSeriesScrollArea);
}

void HDRBatchWindow::buildBottomRow(QVBoxLayout* mainLayout)
{
    auto* row = new QHBoxLayout();
    mainLayout->addLayout(row);

    // The icon-only default button sits at the bottom left of the row.
    m_pDefaultButton = new QPushButton(QIcon::fromTheme("SetDefault"), QString(), this);
    m_pDefaultButton->setFixedSize(BatchLayoutWide() ? QSize(42, 42) : QSize(34, 34));
    m_pDefaultButton->setToolTip(BatchToolTip(tr("Stapelverarbeitung auf Standardwerte zurücksetzen")));
    row->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDRBatchWindow::defaultClicked);

    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    SetBatchBottomButtonSize(m_pCancelButton);
    m_pCancelButton->setToolTip(BatchToolTip(tr("Stapelverarbeitung Abbrechen")));
    if (g_pMainWindow)
        g_pMainWindow->setRedButtonStyle(m_pCancelButton);
    row->addWidget(m_pCancelButton);
    // The cancel button and the browser close button both call cancelClicked.
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDRBatchWindow::cancelClicked);

    // No text until the defaults give it one.
    m_pStartButton = new QPushButton(this);
    SetBatchBottomButtonSize(m_pStartButton);
    m_pStartButton->setToolTip(BatchToolTip(tr("Stapelverarbeitung starten")));
    if (g_pMainWindow)
        g_pMainWindow->setGreenButtonStyle(m_pStartButton);
    row->addWidget(m_pStartButton);
    connect(m_pStartButton, &QPushButton::clicked, this, &HDRBatchWindow::startClicked);

    m_pCloseBrowserButton = new QPushButton(tr("Batchbutton Beenden"), this);
    SetBatchBottomButtonSize(m_pCloseBrowserButton);
    m_pCloseBrowserButton->setToolTip(BatchToolTip(tr("Browser beenden")));
    row->addWidget(m_pCloseBrowserButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pCloseBrowserButton, &QPushButton::clicked, this, &HDRBatchWindow::cancelClicked);
    // The close button starts hidden and shows only when a mode displays it.
    m_pCloseBrowserButton->hide();
}
