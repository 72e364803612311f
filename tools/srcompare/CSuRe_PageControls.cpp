/*
 * Builds a bottom bar of two right-aligned buttons wired straight to the compare window's
 * OnDiscard and OnAccept slots. Discard is created and connected but hidden, so only Accept shows
 * unless a caller shows it through discardButton().
 */
#include "CSuRe_PageControls.h"

#include "CSRCompareWindow.h"
#include "presets/PresetUsage.h"
#include "toolkit/GUI_Screen.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {
QPushButton* MakeSuRePageButton(QWidget* parent, const QString& text, const QString& tip)
{
    auto* button = new QPushButton(text, parent);
    // The width is twice the scaled 76 units and the height is the scaled 34 units.
    button->setFixedSize(2 * GUI::ScaleToScreen(76, 1.0f), GUI::ScaleToScreen(34, 1.0f));
    button->setToolTip(PresetUsage::ToolTip(tip));
    return button;
}
} // namespace

CSuRe_PageControls::CSuRe_PageControls(CSRCompareWindow* window) : QWidget(nullptr)
{
    auto* layout = new QHBoxLayout(this);
    // The leading stretch pushes both buttons to the right edge.
    layout->addStretch();
    m_pDiscard = MakeSuRePageButton(this, tr("Compare Window Discard"), tr("tooltip Compare Window Discard"));
    connect(m_pDiscard, &QPushButton::clicked, window, &CSRCompareWindow::OnDiscard);
    m_pDiscard->hide();
    layout->addWidget(m_pDiscard);
    m_pAccept = MakeSuRePageButton(this, tr("Compare Window Accept"), tr("tooltip Compare Window Accept"));
    connect(m_pAccept, &QPushButton::clicked, window, &CSRCompareWindow::OnAccept);
    layout->addWidget(m_pAccept);
}
