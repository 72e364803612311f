#include "CSePa_CentralControls.h"

#include "CSePa_ColorWheel.h"

#include <QVBoxLayout>

CSePa_CentralControls::CSePa_CentralControls(QWidget* view, QWidget* parent) : QFrame(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pStack = new QStackedWidget(this);
    m_pStack->addWidget(view);
    m_pStack->addWidget(new QWidget(m_pStack));
    m_pColorWheel = new CSePa_ColorWheel(m_pStack);
    m_pStack->addWidget(m_pColorWheel);
    m_pBack = new QPushButton(tr("Zurück zum Bild"), this);
    m_pBack->setEnabled(false);
    layout->addWidget(m_pStack, 1);
    layout->addWidget(m_pBack, 0, Qt::AlignLeft);
    connect(m_pBack, &QPushButton::clicked, this, &CSePa_CentralControls::OnCloseCentralControls);
    connect(m_pColorWheel, &CSePa_ColorWheel::SigClose, this, &CSePa_CentralControls::OnCloseCentralControls);
}

void CSePa_CentralControls::ShowPage(int page)
{
    if (page < ePAGE_VIEW || page > ePAGE_COLORWHEEL)
        return;
    m_pBack->setEnabled(page != ePAGE_VIEW);
    m_pStack->setCurrentIndex(page);
}

void CSePa_CentralControls::OnOpenColorWheel(int iColorId, QColor colCurrent)
{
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
