/*
 * Implements the section frame's enabled rule and update forwarding, and the page section whose
 * row ends in a close button. The frame only stores the dialog pointer and the picking flag;
 * UpdateEnabled reads them whenever it is called, so it must be called again after picking starts
 * or stops.
 */
#include "CSectionFrame.h"

#include "CColorModule.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace ColorModule {

CSectionFrame::CSectionFrame(CColorModule* dialog, QWidget* parent, bool disableWhilePicking)
    : GUI::CGlobalSectionFrame(parent), m_pDialog(dialog), m_bDisableWhilePicking(disableWhilePicking)
{
}

void CSectionFrame::UpdateEnabled()
{
    // A null dialog counts as not picking, so such a frame stays enabled.
    setEnabled(!(m_bDisableWhilePicking && m_pDialog && m_pDialog->IsPicking()));
}

void CSectionFrame::OnUpdate(uint uiUpdateFlags) { emit SigUpdate(uiUpdateFlags); }

CPageControls::CPageControls(CColorModule* dialog, QWidget* parent, bool disableWhilePicking)
    : CSectionFrame(dialog, parent, disableWhilePicking)
{
    auto* layout = new QHBoxLayout(this);
    // The stretch ahead of the button pushes it to the right end of the row.
    layout->addStretch();
    auto* close = new QPushButton(tr("Schließen"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    layout->addWidget(close);
    // Without a dialog the button is still shown, but its click is connected to nothing.
    if (dialog)
        connect(close, &QPushButton::clicked, dialog, &CColorModule::OnClose);
}

} // namespace ColorModule
