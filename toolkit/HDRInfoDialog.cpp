/*
 * Holds the base behaviour of the tool dialogs. The constructor makes a window-modal dialog whose
 * fixed-size layout decides its size. createInfoPanel is optional: it adds a separator, a hidden
 * checkable help button and a 300-pixel text browser, and it links showInfo to the parent's slot.
 * When the dialog is shown, the button copies the main window's info action, the browser takes the
 * info dock's HTML, the info dock is hidden and the dialog is sized and centred. done writes the
 * button state back to the main window.
 */
#include "HDRInfoDialog.h"

#include "GUI_AppLinks.h"
#include "GUI_ChildSignals.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>

HDRInfoDialog::~HDRInfoDialog()
{
    GUI::DisconnectChildSignals(this);
}

HDRInfoDialog::HDRInfoDialog(QWidget* parent) : QDialog(parent)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_pMainLayout = new QHBoxLayout(this);
    m_pMainLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The dialog takes its layout's size hint and the user cannot resize it, so adding or hiding
    // content changes the dialog's size.
    m_pMainLayout->setSizeConstraint(QLayout::SetFixedSize);
}

void HDRInfoDialog::createInfoPanel()
{
    auto* separator = new QWidget(this);
    separator->setFixedWidth(2);
    separator->setStyleSheet("border: 2px solid black;");
    m_pMainLayout->addWidget(separator);

    m_pInfoLayout = new QVBoxLayout();
    m_pMainLayout->addLayout(m_pInfoLayout);
    m_pMainLayout->setAlignment(m_pInfoLayout, Qt::AlignLeft | Qt::AlignTop);

    m_pInfoButton = new QPushButton(this);
    m_pInfoButton->setIcon(QIcon::fromTheme("help"));
    m_pInfoButton->setFixedSize(34, 34);
    m_pInfoButton->setCheckable(true);
    m_pInfoButton->setToolTip("<H4><p>" + tr("Informationen") + "</p></H4><p></p>");
    connect(m_pInfoButton, &QPushButton::clicked, this, &HDRInfoDialog::infoButtonClicked);
    m_pInfoLayout->addWidget(m_pInfoButton);
    // The toggle only mirrors the main window's info action.
    m_pInfoButton->hide();

    m_pInfoBrowser = new QTextBrowser(this);
    m_pInfoBrowser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pInfoBrowser->setFixedWidth(300);
    m_pInfoBrowser->setOpenExternalLinks(true);
    m_pInfoLayout->addWidget(m_pInfoBrowser);

    // The parent is the main window, whose slot of this name sets its info action.
    QObject* target = parent();
    // The string connection is made only when the slot exists; with any other parent, showInfo
    // stays unconnected.
    if (target && target->metaObject()->indexOfSlot("showInfoClickedExternal(bool)") >= 0)
        connect(this, SIGNAL(showInfo(bool)), target, SLOT(showInfoClickedExternal(bool)));
}

void HDRInfoDialog::centerOnMainWindow()
{
    GUI::IMainWindowLink* mainWindow = GUI::MainWindowLink();
    if (!mainWindow)
        return;
    // The frame geometry includes the window frame, so the whole framed dialog is centred on the
    // main window.
    QRect frame = frameGeometry();
    frame.moveCenter(mainWindow->mainWindowGeometry().center());
    move(frame.topLeft());
}

void HDRInfoDialog::adjustSizeAndCenter(bool center)
{
    adjustSize();
    // Without centring, the size is fitted once and the position is left alone.
    if (!center)
        return;
    adjustSize();
    centerOnMainWindow();
}

void HDRInfoDialog::showEvent(QShowEvent* event)
{
    GUI::IMainWindowLink* mainWindow = GUI::MainWindowLink();
    GUI::IInfoDock* dock = GUI::InfoDock();
    // Without a main window the info counts as off and the browser is hidden.
    const bool infoShown = mainWindow && mainWindow->infoActionChecked();
    if (m_pInfoButton)
        m_pInfoButton->setChecked(infoShown);
    if (m_pInfoBrowser) {
        if (dock)
            m_pInfoBrowser->setHtml(dock->infoHtml());
        m_pInfoBrowser->setVisible(infoShown);
    }
    // The panel takes over from the info dock while the dialog is shown.
    if (dock && dock->infoDockWidget())
        dock->infoDockWidget()->hide();
    adjustSize();
    adjustSize();
    centerOnMainWindow();
    // The base handling runs last, after the size and position are set.
    QDialog::showEvent(event);
}

void HDRInfoDialog::done(int r)
{
    GUI::IMainWindowLink* mainWindow = GUI::MainWindowLink();
    if (mainWindow && m_pInfoButton)
        mainWindow->setInfoWindowChecked(m_pInfoButton->isChecked());
    QDialog::done(r);
}

void HDRInfoDialog::infoButtonClicked()
{
    if (!m_pInfoButton)
        return;
    const bool checked = m_pInfoButton->isChecked();
    if (m_pInfoBrowser)
        m_pInfoBrowser->setVisible(checked);
    emit showInfo(checked);
    // With the fixed-size layout, this grows or shrinks the dialog by the width of the browser.
    adjustSize();
}
