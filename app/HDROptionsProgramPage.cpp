// The program page (folders, gamma, language, OpenCL, tool tips, progress
// display, project compression, undo, preview size) and the page of the
// export and external-editor settings, which belongs to no tab.
#include "HDROptionsWindow.h"

#include "HDROptionsWidgets.h"

#include "engine/core/MP_State.h"
#include "toolkit/CProgramState.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_LineEdit.h"
#include "toolkit/GUI_SpinBox.h"
#include "toolkit/HDRSlider.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

#include <cmath>

using OptionsWidgets::AddGroup;
using OptionsWidgets::BeginContent;
using OptionsWidgets::BySize;
using OptionsWidgets::MakeCombo;
using OptionsWidgets::MakeLabel;
using OptionsWidgets::MakeLineEdit;
using OptionsWidgets::MakePage;
using OptionsWidgets::MakeSlider;
using OptionsWidgets::MakeSpinBox;
using OptionsWidgets::SetTip;

namespace {
// A horizontal row with spacing 10 and no margin, as the path and editor rows have.
QHBoxLayout* OptionsTightRow()
{
    // Each call returns a new layout, since every row needs its own. The caller adds it to a
    // parent layout, which takes ownership.
    auto* row = new QHBoxLayout();
    row->setSpacing(10);
    row->setContentsMargins(0, 0, 0, 0);
    return row;
}

// Program-page groups other than the paths and the tool tips get these margins.
void OptionsProgramMargins(QBoxLayout* content)
{
    // Called after BeginContent, so these margins replace any that BeginContent set.
    content->setContentsMargins(12, 4, 12, 4);
}

} // namespace

// The call order is the top-to-bottom order of the groups on the page.
void HDROptionsWindow::buildProgramPage()
{
    QVBoxLayout* page = nullptr;
    m_pProgramPage = MakePage("properties_program", &page);
    buildProgramPathGroup(page);
    buildProgramGammaGroup(page);
    buildProgramLanguageGroup(page);
    buildProgramSwitchGroups(page);
    buildProgramUndoGroup(page);
    buildProgramPreviewGroup(page);
}

void HDROptionsWindow::buildProgramPathGroup(QVBoxLayout* page)
{
    // Builds one row per path slot: a label, a line edit and a "..." button, with 25 pixels of
    // space right of the rows.
    m_pPathGroup = AddGroup(m_pProgramPage, page, tr("Standardpfade"));
    auto* content = new QHBoxLayout(m_pPathGroup);
    BeginContent(content);
    auto* rows = new QVBoxLayout();
    content->addLayout(rows);
    content->addSpacing(25);

    // The five initializers require kPathCount to be at least five, and the tips below address
    // indexes 0 to 4. m_pPathLabel, m_pPathLineEdit and m_pPathButton are indexed up to kPathCount
    // - 1.
    const QString labels[kPathCount] = {tr("Projekte"), tr("Belichtungsreihen"), tr("Einzelbilder"),
                                        tr("Ergebnisvideos"), tr("Voreinstellungen")};
    for (int i = 0; i < kPathCount; ++i) {
        QHBoxLayout* row = OptionsTightRow();
        rows->addLayout(row);
        m_pPathLabel[i] = MakeLabel(m_pProgramPage, labels[i], BySize(160, 240));
        row->addWidget(m_pPathLabel[i]);
        m_pPathLineEdit[i] = MakeLineEdit(m_pProgramPage);
        m_pPathLineEdit[i]->setFixedSize(BySize(400, 500), BySize(24, 32));
        row->addWidget(m_pPathLineEdit[i]);
        // Every line edit shares anythingChanged and every button shares selectPathClicked. The
        // connection passes no row, so that slot must find out by other means which row was
        // clicked.
        connect(m_pPathLineEdit[i], &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
        m_pPathButton[i] = new QPushButton("...", m_pProgramPage);
        m_pPathButton[i]->setFixedSize(64, BySize(24, 32));
        SetTip(m_pPathButton[i], tr("Pfad auswählen"));
        row->addWidget(m_pPathButton[i], 0, Qt::AlignRight | Qt::AlignVCenter);
        connect(m_pPathButton[i], &QPushButton::clicked, this, &HDROptionsWindow::selectPathClicked);
    }
    // Rows 1, 2 and 4 are hidden, leaving only the project and result-video rows visible. The
    // hidden widgets keep their connections.
    for (int i : {1, 2, 4}) {
        m_pPathLabel[i]->setVisible(false);
        m_pPathLineEdit[i]->setVisible(false);
        m_pPathButton[i]->setVisible(false);
    }
    // Tips are set on all five edits, the hidden ones included.
    SetTip(m_pPathLineEdit[0], tr("PATH_PROJECTS"));
    SetTip(m_pPathLineEdit[1], tr("PATH_SERIES"));
    SetTip(m_pPathLineEdit[2], tr("PATH_SINGLE"));
    SetTip(m_pPathLineEdit[3], tr("PATH_RESULTVIDEOS"));
    SetTip(m_pPathLineEdit[4], tr("PATH_PRESETS"));
}

void HDROptionsWindow::buildProgramGammaGroup(QVBoxLayout* page)
{
    QGroupBox* group = AddGroup(m_pProgramPage, page, tr("Gamma Optionen"));
    auto* content = new QHBoxLayout(group);
    BeginContent(content);
    OptionsProgramMargins(content);
    content->addWidget(MakeLabel(m_pProgramPage, tr("HDR Gamma-Wert"), 160));
    m_pGammaSpinBox = MakeSpinBox(m_pProgramPage, 65, 1, 0.1, 9.9, 0.1, QString());
    SetTip(m_pGammaSpinBox, tr("Tooltip HDR Gamma Wert"));
    content->addWidget(m_pGammaSpinBox);
    connect(m_pGammaSpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
    content->addSpacing(110);
    content->addWidget(new QLabel(tr("Wird nur bei Fließkomma-Bildformaten genutzt."), m_pProgramPage));
    m_pGammaViewCheckBox = new QCheckBox(tr("HDR-Gamma in der Bildanzeige"), m_pProgramPage);
    SetTip(m_pGammaViewCheckBox, tr("Tooltip HDR Gamma View"));
    content->addWidget(m_pGammaViewCheckBox);
    connect(m_pGammaViewCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
    // The view checkbox is hidden, and then the whole gamma group, so the spin box is built and
    // connected but never shown.
    m_pGammaViewCheckBox->setVisible(false);
    group->setVisible(false);
}

void HDROptionsWindow::buildProgramLanguageGroup(QVBoxLayout* page)
{
    m_pLanguageGroup = AddGroup(m_pProgramPage, page, tr("Sprache"));
    auto* content = new QHBoxLayout(m_pLanguageGroup);
    BeginContent(content);
    OptionsProgramMargins(content);
    m_pLanguageLabel = MakeLabel(m_pProgramPage, tr("Anzeigesprache"), 160);
    content->addWidget(m_pLanguageLabel);
    m_pLanguageComboBox = MakeCombo(m_pProgramPage, 150);
    content->addWidget(m_pLanguageComboBox);

    // codes and names are parallel arrays: entry i of one pairs with entry i of the other. Both
    // hold eight entries to match the loop bound.
    const QString codes[] = {"de_DE", "en_GB", "en_US", "fr_FR", "it_IT", "es_ES", "jp_JP", "ru_RU"};
    const QString names[] = {tr("Deutsch"), tr("English GB"), tr("English US"), tr("French"),
                             tr("Italian"), tr("Espanol"),    tr("Japanese"),   tr("Russian")};
    const CProgramState* state = CProgramState::Instance();
    // Only languages with a translation get an item, and each item's data is its language code.
    for (int i = 0; i < 8; ++i)
        if (state->hasTranslation(codes[i]))
            m_pLanguageComboBox->addItem(names[i], codes[i]);
    // If no translation was found, English GB is added anyway, so the combo is never empty.
    if (m_pLanguageComboBox->count() == 0)
        m_pLanguageComboBox->addItem(names[1], codes[1]);
    // selectCurrentLanguage runs before the connect, so picking the current language here does not
    // emit anythingChanged.
    selectCurrentLanguage();
    connect(m_pLanguageComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);

    content->addSpacing(10);
    m_pLanguageRestartLabel = new QLabel(tr("Erfordert einen Neustart des Programms."), m_pProgramPage);
    content->addWidget(m_pLanguageRestartLabel);
}

void HDROptionsWindow::buildProgramSwitchGroups(QVBoxLayout* page)
{
    m_pOpenCLGroup = AddGroup(m_pProgramPage, page, tr("GPU Beschleunigung"));
    auto* openCL = new QHBoxLayout(m_pOpenCLGroup);
    BeginContent(openCL);
    OptionsProgramMargins(openCL);
    m_pOpenCLCheckBox = new QCheckBox(tr("OpenCL verwenden"), m_pProgramPage);
    // The box is enabled only when MP_UI_GetCalcForceMode() returns 0. Any other value disables
    // it.
    m_pOpenCLCheckBox->setEnabled(MP_UI_GetCalcForceMode() == 0);
    SetTip(m_pOpenCLCheckBox, tr("OpenCL aktivieren/deaktivieren"));
    openCL->addWidget(m_pOpenCLCheckBox);
    connect(m_pOpenCLCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
    // When the box is disabled, the group title gains a note and the group is hidden.
    if (!m_pOpenCLCheckBox->isEnabled()) {
        m_pOpenCLGroup->setTitle(m_pOpenCLGroup->title() + " (" + tr("OpenCL nicht verfügbar") + ")");
        m_pOpenCLGroup->setVisible(false);
    }

    QGroupBox* toolTips = AddGroup(m_pProgramPage, page, tr("Groupbox ToolTips"));
    auto* toolTipsContent = new QHBoxLayout(toolTips);
    BeginContent(toolTipsContent);
    m_pToolTipsCheckBox = new QCheckBox(tr("ToolTips Aktivieren"), m_pProgramPage);
    // The box is checked before the connect, so this default does not emit anythingChanged.
    m_pToolTipsCheckBox->setChecked(true);
    SetTip(m_pToolTipsCheckBox, tr("ToolTips aktivieren/deaktivieren"));
    toolTipsContent->addWidget(m_pToolTipsCheckBox);
    connect(m_pToolTipsCheckBox, &QCheckBox::toggled, this, &HDROptionsWindow::anythingChanged);
    toolTips->setVisible(true);

    QGroupBox* progress = AddGroup(m_pProgramPage, page, tr("Fortschrittsanzeige"));
    auto* progressContent = new QVBoxLayout(progress);
    BeginContent(progressContent);
    OptionsProgramMargins(progressContent);
    auto* progressRow = new QHBoxLayout();
    progressContent->addLayout(progressRow);
    m_pProgressBarLabel = MakeLabel(m_pProgramPage, tr("Fortschrittsbalken:"), 160);
    progressRow->addWidget(m_pProgressBarLabel);
    m_pProgressBarComboBox = MakeCombo(m_pProgramPage, 250);
    SetTip(m_pProgressBarComboBox, tr("tooltip ProgressBar ComboBox"));
    m_pProgressBarComboBox->addItems({tr("ProgressBar Nie"), tr("ProgressBar nach 1/2 Sekunden"),
                                      tr("ProgressBar nach 1 Sekunden"), tr("ProgressBar Immer")});
    // Index 3 is the default, and it is set before the connect, so it does not emit
    // anythingChanged.
    m_pProgressBarComboBox->setCurrentIndex(3);
    progressRow->addWidget(m_pProgressBarComboBox);
    connect(m_pProgressBarComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);

    QGroupBox* projects = AddGroup(m_pProgramPage, page, tr("Projekte"));
    auto* projectsContent = new QVBoxLayout(projects);
    BeginContent(projectsContent);
    OptionsProgramMargins(projectsContent);
    auto* projectsRow = new QHBoxLayout();
    projectsRow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    projectsContent->addLayout(projectsRow);
    projectsRow->addWidget(MakeLabel(m_pProgramPage, tr("Kompression"), 160));
    m_pCompressionSlider = MakeSlider(m_pProgramPage, tr("Stufe"), tr("aus"), tr("hoch"), " ", 0, 5, 1,
                                      "stop:0 #2f2f2f, stop:0.5 #7f7f7f, stop:1 #dfdfdf", 2);
    SetTip(m_pCompressionSlider, tr("Tooltip Projektkompression"));
    projectsRow->addWidget(m_pCompressionSlider);
    connect(m_pCompressionSlider, &HDRSlider::valueUpdated, this, &HDROptionsWindow::CompressionLevelChanged);
    // An empty label 40 pixels wide works as a fixed gap before the checkbox.
    projectsRow->addWidget(MakeLabel(m_pProgramPage, QString(), 40));
    m_pMultithreadCompressionCheckBox = new QCheckBox(tr("alle Prozessorkerne nutzen"), m_pProgramPage);
    SetTip(m_pMultithreadCompressionCheckBox, tr("Tooltip MultithreadCompressionCheckBox"));
    projectsRow->addWidget(m_pMultithreadCompressionCheckBox);
    // clicked, unlike toggled, is emitted only for user clicks, not for setChecked. Loading a
    // stored state into this box does not emit anythingChanged.
    connect(m_pMultithreadCompressionCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::anythingChanged);
    projectsRow->addSpacing(110);
    // The project group is built and connected but hidden.
    projects->setVisible(false);
}

void HDROptionsWindow::buildProgramUndoGroup(QVBoxLayout* page)
{
    QGroupBox* group = AddGroup(m_pProgramPage, page, tr("Undo"));
    auto* content = new QVBoxLayout(group);
    BeginContent(content);
    OptionsProgramMargins(content);

    auto* first = new QHBoxLayout();
    first->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    content->addLayout(first);
    first->addWidget(MakeLabel(m_pProgramPage, tr("Undo-Speicherung"), 160));
    m_pUndoSaveCheckBox = new QCheckBox(tr("Undo Stufen in Projekten speichern"), m_pProgramPage);
    SetTip(m_pUndoSaveCheckBox, tr("Tooltip Undo in Projekten speichern"));
    m_pUndoSaveCheckBox->setChecked(true);
    first->addWidget(m_pUndoSaveCheckBox);
    // The same clicked rule applies here: the default set above and any later setChecked stay
    // silent, and only user clicks reach UndoSaveChanged.
    connect(m_pUndoSaveCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::UndoSaveChanged);
    first->addSpacing(110);

    auto* second = new QHBoxLayout();
    second->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    content->addLayout(second);
    second->addWidget(MakeLabel(m_pProgramPage, QString(), 160));
    second->addWidget(MakeLabel(m_pProgramPage, tr("maximale Undo-Stufen"), BySize(140, 180)));
    m_pUndoMaxAmount = MakeCombo(m_pProgramPage, BySize(100, 140));
    // These items carry no data, so the stored choice is the index. 0 means 1 step, 4 means 50,
    // and 5 is the last, unnumbered choice.
    m_pUndoMaxAmount->addItems({tr("1"), tr("5"), tr("10"), tr("20"), tr("50"), tr("beliebig")});
    SetTip(m_pUndoMaxAmount, tr("tooltip m_pUndoMaxAmount"));
    second->addWidget(m_pUndoMaxAmount);
    connect(m_pUndoMaxAmount, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    second->addWidget(MakeLabel(m_pProgramPage, QString(), 20));
    second->addWidget(MakeLabel(m_pProgramPage, tr("minimal freier Speicherplatz"), BySize(147, 227)));
    m_pUndoSafetySpinBox = MakeSpinBox(m_pProgramPage, 75, 0, 1.0, 1.0, 1.0, tr(" GB"));
    SetTip(m_pUndoSafetySpinBox, tr("Tooltip UndoSafetySpeicherplatz"));
    second->addWidget(m_pUndoSafetySpinBox);

    // The range and the default come from the total drive size in GB. For 476.9 the range becomes
    // 1 to 476 and the value 47. For 8.5 it becomes 1 to 8, and trunc(0.85) = 0 is clamped up to
    // 1.
    const double total = OptionsWidgets::UserDriveTotalGB();
    const double whole = std::trunc(total);
    // setRange replaces whatever range MakeSpinBox set. With a total below 1 the maximum falls
    // under the minimum, and QDoubleSpinBox then keeps 1 as its only value.
    m_pUndoSafetySpinBox->setRange(1.0, whole);
    // With a total of zero or less, the value is left as MakeSpinBox set it, clamped into that
    // collapsed range.
    if (total > 0.0)
        m_pUndoSafetySpinBox->setValue(std::trunc(total / 10.0));
    // Connected after the value is set, so this default does not emit anythingChanged.
    connect(m_pUndoSafetySpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
}

// Two checkable buttons share previewSizeClicked. No exclusive button group is made here, so
// checking one does not by itself uncheck the other.
void HDROptionsWindow::buildProgramPreviewGroup(QVBoxLayout* page)
{
    QGroupBox* group = AddGroup(m_pProgramPage, page, tr("Groupbox Previewgröße"));
    auto* content = new QHBoxLayout(group);
    BeginContent(content);
    OptionsProgramMargins(content);
    content->addWidget(MakeLabel(m_pProgramPage, tr("Previewgröße"), 160));
    const QSize buttonSize(BySize(120, 150), BySize(18, 26));
    m_pPreviewFullButton = new QPushButton(tr("1:1 Pixel"), m_pProgramPage);
    m_pPreviewFullButton->setCheckable(true);
    m_pPreviewFullButton->setFixedSize(buttonSize);
    SetTip(m_pPreviewFullButton, tr("Tooltip 1:1 Pixel"));
    content->addWidget(m_pPreviewFullButton);
    connect(m_pPreviewFullButton, &QPushButton::clicked, this, &HDROptionsWindow::previewSizeClicked);
    m_pPreviewFastButton = new QPushButton(tr("schnell"), m_pProgramPage);
    m_pPreviewFastButton->setCheckable(true);
    m_pPreviewFastButton->setFixedSize(buttonSize);
    SetTip(m_pPreviewFastButton, tr("Tooltip Schnell"));
    content->addWidget(m_pPreviewFastButton);
    connect(m_pPreviewFastButton, &QPushButton::clicked, this, &HDROptionsWindow::previewSizeClicked);
    content->addSpacing(30);
    content->addWidget(new QLabel(m_pProgramPage));
    m_pPreviewSizeSpinBox = MakeSpinBox(m_pProgramPage, 150, 2, 0.3, 8.3, 0.1, " " + tr("Megapixel"));
    SetTip(m_pPreviewSizeSpinBox, tr("Tooltip HDR Preview Size"));
    content->addWidget(m_pPreviewSizeSpinBox);
    connect(m_pPreviewSizeSpinBox, &QDoubleSpinBox::valueChanged, this, &HDROptionsWindow::anythingChanged);
    // The preview group is built and connected but hidden.
    group->setVisible(false);
}

// Builds one hidden group: an export-format row, a prefix and suffix row, and one row per external
// slot. Each slot row has a checkbox, a rename button, a path edit and a "..." button.
void HDROptionsWindow::buildExternalPage()
{
    QVBoxLayout* page = nullptr;
    m_pExternalPage = MakePage("properties_program", &page);
    QGroupBox* group = AddGroup(m_pExternalPage, page, tr("Externe Programme"));
    auto* content = new QHBoxLayout(group);
    BeginContent(content);
    auto* column = new QVBoxLayout();
    content->addLayout(column);
    content->addSpacing(25);

    auto* exportRow = new QHBoxLayout();
    exportRow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    column->addLayout(exportRow);
    m_pExportFormatLabel = MakeLabel(m_pExternalPage, tr("Exportformat:"), BySize(164, 214));
    exportRow->addWidget(m_pExportFormatLabel);
    m_pExportFormatComboBox = MakeCombo(m_pExternalPage, BySize(130, 180));
    // Item data holds the file extension. The order .tif, .jpg, .tiff matches the 0, 1 and other
    // cases of externalSaveFormat. Index 2 is the default, as 2 is the default stored save format.
    m_pExportFormatComboBox->addItem(tr("TIF 8-Bit (*.tif)"), ".tif");
    m_pExportFormatComboBox->addItem(tr("Jpeg 8-Bit (*.jpg)"), ".jpg");
    m_pExportFormatComboBox->addItem(tr("TIFF 16-Bit (*.tiff)"), ".tiff");
    m_pExportFormatComboBox->setCurrentIndex(2);
    SetTip(m_pExportFormatComboBox, tr("tooltip Exportformat"));
    exportRow->addWidget(m_pExportFormatComboBox);
    connect(m_pExportFormatComboBox, &QComboBox::currentIndexChanged, this, &HDROptionsWindow::anythingChanged);
    // The expanding spacer pushes the original-path checkbox to the right end of the row.
    exportRow->addItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    m_pUseOriginalPathCheckBox = new QCheckBox(tr("Exportdateien im Originalpfad speichern"), m_pExternalPage);
    SetTip(m_pUseOriginalPathCheckBox, tr("Tooltip im Originalpfad speichern"));
    exportRow->addWidget(m_pUseOriginalPathCheckBox);
    connect(m_pUseOriginalPathCheckBox, &QCheckBox::clicked, this, &HDROptionsWindow::anythingChanged);
    column->addSpacing(10);

    auto* nameRow = new QHBoxLayout();
    nameRow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    column->addLayout(nameRow);
    const QSize nameSize(BySize(110, 150), BySize(24, 32));
    m_pExportPrefixLabel = MakeLabel(m_pExternalPage, tr("Datei-Prefix:"), BySize(70, 110));
    nameRow->addWidget(m_pExportPrefixLabel);
    m_pExportPrefixLineEdit = MakeLineEdit(m_pExternalPage);
    m_pExportPrefixLineEdit->setFixedSize(nameSize);
    SetTip(m_pExportPrefixLineEdit, tr("Prefix eingeben"));
    // The prefix is preset to "Export" before the connect, so this does not emit anythingChanged.
    // The suffix edit starts empty.
    m_pExportPrefixLineEdit->setText("Export");
    nameRow->addWidget(m_pExportPrefixLineEdit);
    connect(m_pExportPrefixLineEdit, &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
    nameRow->addSpacing(20);
    m_pExportSuffixLabel = MakeLabel(m_pExternalPage, tr("Datei-Suffix:"), BySize(70, 110));
    nameRow->addWidget(m_pExportSuffixLabel);
    m_pExportSuffixLineEdit = MakeLineEdit(m_pExternalPage);
    m_pExportSuffixLineEdit->setFixedSize(nameSize);
    SetTip(m_pExportSuffixLineEdit, tr("Suffix eingeben"));
    nameRow->addWidget(m_pExportSuffixLineEdit);
    connect(m_pExportSuffixLineEdit, &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);
    nameRow->addSpacing(20);
    // An empty label that carries only a tip.
    m_pExportSuffixInfoLabel = MakeLabel(m_pExternalPage, QString(), 210);
    SetTip(m_pExportSuffixInfoLabel, tr("Suffix Extend on FileExist"));
    nameRow->addWidget(m_pExportSuffixInfoLabel);
    column->addSpacing(10);

    // Must run before the loop, because each checkbox copies its text from m_strExternalName[i]
    // when it is created. A later rename needs setText on the box.
    setDefaultExternalNames();
    for (int i = 0; i < kExternalCount; ++i) {
        QHBoxLayout* row = OptionsTightRow();
        column->addLayout(row);
        m_pExternalCheckBox[i] = new QCheckBox(m_strExternalName[i], m_pExternalPage);
        m_pExternalCheckBox[i]->setFixedWidth(BySize(160, 240));
        row->addWidget(m_pExternalCheckBox[i]);
        // Each kind of row widget shares one slot across all rows. selectExternalClicked stores
        // the chosen program under m_iExternalIndex, not under the row whose button was pressed.
        connect(m_pExternalCheckBox[i], &QCheckBox::clicked, this, &HDROptionsWindow::selectExternalCheckboxClicked);

        m_pExternalRenameButton[i] = new QPushButton(m_pExternalPage);
        m_pExternalRenameButton[i]->setFixedSize(BySize(24, 32), BySize(24, 32));
        // Slots 1 to 3 keep fixed names. Their rename button gets the other icon and tip and is
        // disabled.
        const bool fixedName = i >= 1 && i <= 3;
        m_pExternalRenameButton[i]->setIcon(
            QIcon::fromTheme(fixedName ? "RenameExternalEditorNo" : "RenameExternalEditor"));
        m_pExternalRenameButton[i]->setEnabled(!fixedName);
        SetTip(m_pExternalRenameButton[i], fixedName ? tr("tooltip Externe Anwendung kann nicht umbenannt werden")
                                                     : tr("tooltip Externe Anwendung umbenennen"));
        row->addWidget(m_pExternalRenameButton[i], 0, Qt::AlignLeft | Qt::AlignVCenter);
        connect(m_pExternalRenameButton[i], &QPushButton::clicked, this,
                &HDROptionsWindow::selectRenameExternalClicked);

        m_pExternalPathLineEdit[i] = MakeLineEdit(m_pExternalPage);
        m_pExternalPathLineEdit[i]->setFixedSize(BySize(376, 466), BySize(24, 32));
        row->addWidget(m_pExternalPathLineEdit[i]);
        connect(m_pExternalPathLineEdit[i], &QLineEdit::textChanged, this, &HDROptionsWindow::anythingChanged);

        m_pExternalSelectButton[i] = new QPushButton("...", m_pExternalPage);
        m_pExternalSelectButton[i]->setFixedSize(64, BySize(24, 32));
        SetTip(m_pExternalSelectButton[i], tr("Programm auswählen"));
        row->addWidget(m_pExternalSelectButton[i], 0, Qt::AlignRight | Qt::AlignVCenter);
        connect(m_pExternalSelectButton[i], &QPushButton::clicked, this, &HDROptionsWindow::selectExternalClicked);

        // From slot 1 on, the checkbox, the path edit and the select button are hidden, but they
        // stay connected.
        if (i >= 1) {
            m_pExternalCheckBox[i]->setVisible(false);
            m_pExternalPathLineEdit[i]->setVisible(false);
            m_pExternalSelectButton[i]->setVisible(false);
        }
    }
    // Only slot 0's path edit gets a tip.
    SetTip(m_pExternalPathLineEdit[0], tr("EXTERNAL_EDITOR"));
    group->setVisible(false);
}

void HDROptionsWindow::setDefaultExternalNames()
{
    m_strExternalName[0] = tr("Bildbearbeiter");
    m_strExternalName[1] = tr("Bildbearbeiter CS6");
    m_strExternalName[2] = tr("Bildbearbeiter LR4");
    m_strExternalName[3] = tr("Bildbearbeiter ELE11");
    // Slots from 4 on are all named "---". Slots 0 to 3 get the translated names above.
    for (int i = 4; i < kExternalCount; ++i)
        m_strExternalName[i] = "---";
}
