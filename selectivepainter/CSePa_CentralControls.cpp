/*
 * Stacks the painting view, the texture selector and the colour wheel in one QStackedWidget.
 * Because of the order they are added, the page indices match EPage. Opening the selector or the
 * wheel loads its state, switches the page, then emits SigStopPainting and SigUpdate(0). Either
 * child's SigClose, or the back button, returns to the view with SigUpdate(0). ShowPage enables
 * the back button only away from the view.
 */
#include "CSePa_CentralControls.h"

#include "CSePa_ColorWheel.h"
#include "CSePa_Selector.h"

#include <QVBoxLayout>

#include <iostream>

CSePa_CentralControls::CSePa_CentralControls(QWidget* view, QWidget* parent) : QFrame(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pStack = new QStackedWidget(this);
    // The order of these addWidget calls fixes the indices 0, 1 and 2 used by EPage.
    m_pStack->addWidget(view);
    m_pSelector = new CSePa_Selector(m_pStack);
    m_pStack->addWidget(m_pSelector);
    m_pColorWheel = new CSePa_ColorWheel(m_pStack);
    m_pStack->addWidget(m_pColorWheel);
    m_pBack = new QPushButton(tr("Zurück zum Bild"), this);
    // The button starts disabled because page 0, the view, is shown first.
    m_pBack->setEnabled(false);
    layout->addWidget(m_pStack, 1);
    layout->addWidget(m_pBack, 0, Qt::AlignLeft);
    // Leaving the selector without a pick keeps the mask's texture.
    connect(m_pBack, &QPushButton::clicked, this, [this] {
        // On the selector page the selector is closed through its own OnClose. From the colour
        // wheel the button returns straight to the view.
        if (CurrentPage() == ePAGE_SELECTOR)
            m_pSelector->OnClose();
        else
            OnCloseCentralControls();
    });
    connect(m_pSelector, &CSePa_Selector::SigClose, this, &CSePa_CentralControls::OnCloseCentralControls);
    connect(m_pColorWheel, &CSePa_ColorWheel::SigClose, this, &CSePa_CentralControls::OnCloseCentralControls);
}

void CSePa_CentralControls::ShowPage(int page)
{
    // Out-of-range pages are ignored, leaving the page and the button as they were.
    if (page < ePAGE_VIEW || page > ePAGE_COLORWHEEL)
        return;
    m_pBack->setEnabled(page != ePAGE_VIEW);
    m_pStack->setCurrentIndex(page);
}

void CSePa_CentralControls::OnOpenColorWheel(int iColorId, QColor colCurrent)
{
    // The colour is loaded before the page is shown.
    m_pColorWheel->SetColor(iColorId, colCurrent);
    ShowPage(ePAGE_COLORWHEEL);
    emit SigStopPainting();
    emit SigUpdate(0);
}

void CSePa_CentralControls::OnCloseCentralControls()
{
    ShowPage(ePAGE_VIEW);
    emit SigUpdate(0);
}

void CSePa_CentralControls::OnOpenSelector(int iSelectedTextureIdx)
{
    // The texture index is set before Refresh, so the refreshed selector shows it as selected.
    m_pSelector->SetSelectedTextureId(iSelectedTextureIdx);
    m_pSelector->Refresh();
    ShowPage(ePAGE_SELECTOR);
    emit SigStopPainting();
    emit SigUpdate(0);
}

void CSePa_CentralControls::OnResetSelector()
{
    std::cout << "CSePa_CentralControls::OnResetSelector()" << std::endl;
    // This closes only the thumbnail menus; the page shown stays the same.
    m_pSelector->CloseThumbnailMenus();
}
