/*
 * Builds the bar under the controls panel with an apply button on the left and a close button on
 * the right. The clicks are connected straight to the window's OnFinish and OnClose slots. The
 * apply button's style is set again each time the bar is shown.
 */
#include "CRawModuleLowerControls.h"

#include "CRawModule.h"
#include "CRawModuleValueControls.h"

#include "toolkit/GUI_PushButton.h"
#include "toolkit/GUI_Screen.h"

#include <QHBoxLayout>

CRawModuleLowerControls::CRawModuleLowerControls(CRawModule* parent)
    : GUI::CGlobalSectionFrame(parent), m_pWindow(parent)
{
    // The width is the screen-class value plus 370, for example 420 when the first value applies.
    setFixedWidth(GUI::PerScreenClass(50, 100, 150) + 370);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(this);
    // Both buttons share one size: twice 76 wide and 34 high, both scaled to the screen.
    const QSize buttonSize(2 * GUI::ScaleToScreen(76, 1.0f), GUI::ScaleToScreen(34, 1.0f));

    m_pApplyButton = new GUI::CPushButton(tr("Anwenden"), this);
    m_pApplyButton->setFixedSize(buttonSize);
    m_pApplyButton->setToolTip(RawModuleToolTip(tr("tooltip Raw Adjust Window Anwenden")));
    // The stretch of 1 keeps the apply button on the left and pushes the close button to the right
    // edge.
    row->addWidget(m_pApplyButton, 1, Qt::AlignLeft);
    connect(m_pApplyButton, &QPushButton::clicked, parent, &CRawModule::OnFinish);

    m_pCloseButton = new GUI::CPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(buttonSize);
    m_pCloseButton->setToolTip(RawModuleToolTip(tr("tooltip Raw Adjust Window Schließen")));
    row->addWidget(m_pCloseButton, 0, Qt::AlignRight);
    connect(m_pCloseButton, &QPushButton::clicked, parent, &CRawModule::OnClose);
}

void CRawModuleLowerControls::showEvent(QShowEvent* event)
{
    // The style is applied before the base class handles the show event.
    GUI::SetButtonStyle(m_pApplyButton);
    GUI::CGlobalSectionFrame::showEvent(event);
}
