/*
 * Builds the options dialog and keeps it in step with options.ini and the information dock. Five
 * pages are built, but only the program and automatics pages become tabs; the other three have no
 * parent until the destructor deletes them. After construction the dialog publishes itself through
 * g_pHDROptionsWindow and the toolkit registration, resets every page to its defaults, loads the
 * file and applies the result. Showing the dialog saves the dock's text and returns to the program
 * tab, and done() puts that saved text back. The toolkit queries read the automatics check boxes
 * and the progress combo box live.
 */
#include "HDROptionsWindow.h"

#include "HDROptionsWidgets.h"

#include "toolkit/GUI_TextFit.h"
#include "toolkit/GUI_ButtonStyles.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/Helper_UserFolder.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>

using OptionsWidgets::BySize;
using OptionsWidgets::SetTip;

// Set by the constructor before the defaults are set and the file is loaded, and cleared by the
// destructor only while it still points at that dialog.
HDROptionsWindow* g_pHDROptionsWindow = nullptr;

HDROptionsWindow::HDROptionsWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    setWindowIcon(QIcon::fromTheme("properties"));
    setWindowTitle(tr("Einstellungen"));

    auto* frame = new QVBoxLayout();
    mainLayout()->addLayout(frame);
    mainLayout()->setAlignment(frame, Qt::AlignHCenter | Qt::AlignTop);

    // Each builder fills one page member; the tab widget below takes only two of these pages.
    buildProgramPage();
    buildExternalPage();
    buildCalcPage();
    buildFileFormatPage();
    buildAutomaticsPage();

    m_pTabWidget = new QTabWidget(this);
    frame->addWidget(m_pTabWidget);
    // The external, calculation and file-format pages are never added here, so they keep no parent
    // and the destructor deletes them.
    m_pTabWidget->addTab(m_pProgramPage, tr("Programm") + "  ");
    m_pTabWidget->addTab(m_pAutomaticsPage, tr("Automatiken") + "  ");
    m_pTabWidget->setObjectName("options_programm_tab");
    // Screens at least 3840 pixels wide get a 24 px tab font.
    if (OptionsWidgets::WideScreen())
        m_pTabWidget->setStyleSheet("QTabBar { font: 24px; }");
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &HDROptionsWindow::tabChanged);

    buildButtonRow(frame);
    GUI::LetTextsFit(this);
    // Runs after the button row and the text fitting, so the path group width it copies is taken
    // from the finished program page.
    equaliseGroupWidths();

    g_pHDROptionsWindow = this;
    GUI::SetToolkitOptions(this);

    // One call per page, in page order, each with a single flag set.
    setPageDefaults(true, false, false, false, false);
    setPageDefaults(false, true, false, false, false);
    setPageDefaults(false, false, true, false, false);
    setPageDefaults(false, false, false, true, false);
    setPageDefaults(false, false, false, false, true);
    // Without options.ini the defaults are applied once before loading; after that the loaded
    // values are applied in either case.
    if (!QFileInfo::exists(OptionsFilePath()))
        applyClicked();
    loadOptions();
    applyClicked();

    m_pConfirmButton->setFocus(Qt::OtherFocusReason);
    createInfoPanel();
}

HDROptionsWindow::~HDROptionsWindow()
{
    // delete[] on a null buffer does nothing, so this is harmless when the buffer was never
    // allocated.
    delete[] m_pLuminanceColorBuffer;
    // The pages that are in no tab have no parent to take them along.
    for (QWidget* page : {m_pProgramPage, m_pExternalPage, m_pCalcPage, m_pFileFormatPage, m_pAutomaticsPage})
        if (page && !page->parent())
            delete page;
    // Undoes the GUI::SetToolkitOptions registration made in the constructor.
    GUI::ClearToolkitOptions(this);
    // A pointer to a destroyed dialog would be read as a live one.
    if (g_pHDROptionsWindow == this)
        g_pHDROptionsWindow = nullptr;
}

QString HDROptionsWindow::OptionsFilePath()
{
    // No separator is inserted, so this depends on UserFolder() ending with one.
    return Helper::UserFolder() + "options.ini";
}

void HDROptionsWindow::buildButtonRow(QVBoxLayout* frame)
{
    auto* row = new QHBoxLayout();
    frame->addLayout(row);
    // Normal screens get 76 x 34 text buttons and wide screens 126 x 42; the icon-only default
    // button is square at 34 or 42.
    const QSize textButton(BySize(76, 126), BySize(34, 42));

    m_pDefaultButton = new QPushButton(this);
    m_pDefaultButton->setIcon(QIcon::fromTheme("SetDefault"));
    m_pDefaultButton->setFixedSize(BySize(34, 42), BySize(34, 42));
    SetTip(m_pDefaultButton, tr("Einstellungen auf Standardwerte zurücksetzen"));
    row->addWidget(m_pDefaultButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDROptionsWindow::defaultClicked);

    m_pConfirmButton = new QPushButton(tr("OK"), this);
    m_pConfirmButton->setFixedSize(textButton);
    SetTip(m_pConfirmButton, tr("Einstellungen Bestätigen"));
    row->addWidget(m_pConfirmButton);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDROptionsWindow::confirmClicked);

    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    m_pCancelButton->setFixedSize(textButton);
    SetTip(m_pCancelButton, tr("Einstellungen Abbrechen"));
    // The red style for Cancel, like the green style for Apply below, is set only when
    // GUI::MainWindowLink() returns true.
    if (GUI::MainWindowLink())
        GUI::SetRedButtonStyle(m_pCancelButton);
    row->addWidget(m_pCancelButton);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDROptionsWindow::cancelClicked);

    m_pApplyButton = new QPushButton(tr("Übernehmen"), this);
    m_pApplyButton->setFixedSize(textButton);
    SetTip(m_pApplyButton, tr("Einstellungen Übernehmen"));
    if (GUI::MainWindowLink())
        GUI::SetGreenButtonStyle(m_pApplyButton);
    row->addWidget(m_pApplyButton);
    connect(m_pApplyButton, &QPushButton::clicked, this, &HDROptionsWindow::applyClicked);
}

void HDROptionsWindow::equaliseGroupWidths()
{
    // Adding the program page as the first tab showed it, so its fixed-size
    // layout has given "Standardpfade" its width; make sure it is current.
    m_pProgramPage->layout()->activate();
    // Every group listed below gets this value as its minimum width.
    const int width = m_pPathGroup->width();
    // At least that width: where a translated text makes the page wider,
    // they widen with it and stay in line with the other groups.
    for (QGroupBox* group : {m_pLanguageGroup, m_pOpenCLGroup, m_pQualityGroup, m_pHdrGroup, m_pLuminanceGroup})
        group->setMinimumWidth(width);
}

QString HDROptionsWindow::programInfoText() const
{
    // Three translated keys joined without separators; the same text is used on opening and on
    // either tab.
    return tr("HDROptionsWindow Programm MAC lumvexvideo") + tr("HDROptionsWindow ToolTips") +
           tr("HDROptionsWindow Undo");
}

void HDROptionsWindow::showProgramInfoText()
{
    GUI::IInfoDock* dock = GUI::InfoDock();
    // Without a dock there is no text to set, and the browser is left as it was.
    if (!dock)
        return;
    dock->setInfoText(programInfoText());
    if (infoBrowser())
        infoBrowser()->setHtml(dock->infoHtml());
}

void HDROptionsWindow::tabChanged(int index)
{
    GUI::IInfoDock* dock = GUI::InfoDock();
    if (!dock)
        return;
    // Both tabs show the program text: the automatics page explains itself.
    if (index == 0 || index == 1)
        dock->setInfoText(programInfoText());
    if (infoBrowser())
        infoBrowser()->setHtml(dock->infoHtml());
}

void HDROptionsWindow::showEvent(QShowEvent* event)
{
    // m_bApplied starts false again at every show.
    m_bApplied = false;
    if (GUI::IInfoDock* dock = GUI::InfoDock())
        dock->saveCurrentText();
    // Changing the index emits currentChanged, and tabChanged then shows the program text; when
    // tab 0 is already current no signal comes, so the text is shown directly.
    if (m_pTabWidget->currentIndex() != 0)
        m_pTabWidget->setCurrentIndex(0);
    else
        showProgramInfoText();
    // Apply starts disabled each time the dialog is shown.
    m_pApplyButton->setEnabled(false);
    HDRInfoDialog::showEvent(event);
}

void HDROptionsWindow::done(int r)
{
    // Restores the text saved in showEvent before the dialog closes with any result.
    if (GUI::IInfoDock* dock = GUI::InfoDock())
        dock->setInfoText(dock->savedText());
    HDRInfoDialog::done(r);
}

bool HDROptionsWindow::safetyQueriesShown() const
{
    return m_pAutoSafeBoxCheckBox->isChecked();
}

bool HDROptionsWindow::informationBoxesShown() const
{
    return m_pAutoInfoBoxCheckBox->isChecked();
}

std::optional<int> HDROptionsWindow::progressDisplayIndex() const
{
    if (!m_pProgressBarComboBox)
        return std::nullopt;
    // Index of the progress display entry; nullopt only while the combo box does not exist yet.
    return m_pProgressBarComboBox->currentIndex();
}
