/*
 * Builds the about dialog as a centred, top-aligned column of three group boxes, each holding a
 * read-only QTextBrowser with translated HTML, followed by an OK button that closes the window.
 * The group width, the browser height and the button size grow with the screen width the engine
 * reports. Each group and its browser are appended to the two lists in build order, so index i of
 * groups() and browsers() belongs to the same entry. done and showEvent call QDialog's versions
 * directly and skip the base dialog's own handling.
 */
#include "HDRAboutWindow.h"

#include "app/ProgramIdentity.h"
#include "mainwindow/HDRMainWindow.h"

#include "engine/core/MP_State.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {
// Screens at least 3840 pixels wide get 1030-pixel groups, those at least 2560 wide get 780, and
// all others get 730.
int AboutGroupWidth(int screenWidth)
{
    if (screenWidth >= 3840)
        return 680 + 150 + 200;
    if (screenWidth >= 2560)
        return 680 + 100;
    return 680 + 50;
}
} // namespace

HDRAboutWindow::HDRAboutWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    const int screenWidth = MP_UI_GetScreenWidth();
    const bool wide = screenWidth >= 3840;
    setWindowIcon(QIcon::fromTheme("About"));
    setWindowTitle(tr("Über dieses Programm"));

    auto* column = new QVBoxLayout();
    mainLayout()->addLayout(column);
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // Without a main window the address is empty, so the placeholder word is simply removed from
    // the notice.
    const QString address = g_pMainWindow ? g_pMainWindow->homepageUrl() : QString();
    const QString heading = "<H4>" + QCoreApplication::translate("Program", Program::NameNeutralKey) + " - " +
                            Program::VersionLabel() + " - ";
    const int groupWidth = AboutGroupWidth(screenWidth);
    const int browserHeight = wide ? 200 : 150;
    const struct
    {
        QString title;
        QString html;
    } contents[] = {
        {tr("About Groupbox Version"),
         heading + noticeWithHomepage(tr("NEUTRAL About copyright text & links"), address)},
        {tr("About Groupbox Credits"), tr("About credits Liste NEUTRAL")},
        {tr("About Groupbox License"), tr("About License Liste + Video") + tr("About License Liste")},
    };
    for (const auto& content : contents) {
        auto* group = new QGroupBox(content.title, this);
        auto* groupLayout = new QVBoxLayout(group);
        group->setFixedWidth(groupWidth);
        // The browser is created with the dialog as its parent, but adding it to the group's
        // layout reparents it into the group box.
        auto* browser = new QTextBrowser(this);
        groupLayout->addWidget(browser);
        browser->setReadOnly(true);
        browser->setFixedHeight(browserHeight);
        browser->setContextMenuPolicy(Qt::NoContextMenu);
        browser->setOpenExternalLinks(true);
        browser->setText(content.html);
        column->addWidget(group);
        m_groups.append(group);
        m_browsers.append(browser);
    }

    auto* row = new QHBoxLayout();
    column->addLayout(row);
    m_pOkButton = new QPushButton(tr("OK"), this);
    m_pOkButton->setFixedSize(wide ? QSize(126, 42) : QSize(76, 34));
    m_pOkButton->setToolTip("<H4><p>" + tr("About verlassen") + "</p></H4><p></p>");
    row->addWidget(m_pOkButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pOkButton, &QPushButton::clicked, this, &HDRAboutWindow::confirmClicked);
}

HDRAboutWindow::~HDRAboutWindow() = default;

QString HDRAboutWindow::noticeWithHomepage(QString notice, const QString& address)
{
    // The notice is taken by value, so replace() changes only this copy, and it matches the
    // placeholder in any letter case.
    return notice.replace("CODE_HOMEPAGEURL", address, Qt::CaseInsensitive);
}

void HDRAboutWindow::confirmClicked()
{
    close();
}

void HDRAboutWindow::done(int r)
{
    QDialog::done(r); // NOLINT(bugprone-parent-virtual-call): the info dock is not touched
}

void HDRAboutWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event); // NOLINT(bugprone-parent-virtual-call): no centring or help panel
}
