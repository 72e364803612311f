/*
 * Builds a fixed-size, read-only browser above a right-aligned exit button. The report text is not
 * set here but in showEvent, so each opening shows the counters of that moment. Widgets are larger
 * on screens at least 3840 wide.
 */
#include "HDRStatisticWindow.h"

#include "app/HDRStatistic.h"
#include "mainwindow/HDRMainWindow.h"

#include "engine/core/MP_State.h"

#include "toolkit/GUI_TextFit.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

HDRStatisticWindow::HDRStatisticWindow(QWidget* parent) : HDRInfoDialog(parent)
{
    // 3840 and wider takes the larger browser and button sizes.
    const bool wide = MP_UI_GetScreenWidth() >= 3840;
    setWindowTitle(tr("Statistic Window Title"));
    auto* column = new QVBoxLayout();
    mainLayout()->addLayout(column);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    m_pTextBrowser = new QTextBrowser(this);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    m_pTextBrowser->setOpenExternalLinks(true);
    m_pTextBrowser->setFixedSize(wide ? QSize(800, 800) : QSize(600, 600));
    column->addWidget(m_pTextBrowser);

    auto* row = new QHBoxLayout();
    column->addLayout(row);
    m_pExitButton = new QPushButton(tr("Statistic Exit"), this);
    m_pExitButton->setFixedSize(wide ? QSize(106, 42) : QSize(76, 34));
    m_pExitButton->setToolTip("<H4><p>" + tr("tooltip StatistikWindow verlassen") + "</p></H4><p></p>");
    row->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRStatisticWindow::exitClicked);
    // The sizes above are least sizes: a longer translation widens its widget.
    GUI::LetTextsFit(this);
}

HDRStatisticWindow::~HDRStatisticWindow() = default;

void HDRStatisticWindow::exitClicked()
{
    close();
}

void HDRStatisticWindow::done(int r)
{
    QDialog::done(r); // NOLINT(bugprone-parent-virtual-call): the help panel is not stored here
}

void HDRStatisticWindow::showEvent(QShowEvent* event)
{
    // Without a main window or its statistic object, the browser keeps what it showed before,
    // which is empty on the first show.
    HDRStatistic* statistic = g_pMainWindow ? g_pMainWindow->m_pHDRStatistic : nullptr;
    if (statistic)
        m_pTextBrowser->setHtml(statistic->ToHtml());
    QDialog::showEvent(event); // NOLINT(bugprone-parent-virtual-call): no centring or help panel
}
