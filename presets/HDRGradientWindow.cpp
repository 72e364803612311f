/*
 * Shows the 56 gradient pictures in rows of eight. Clicking one records its index as the selection
 * and closes the window; the extra close button below closes it with the selection still at -1.
 */
#include "HDRGradientWindow.h"

#include "PresetUsage.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
SPictureChooserContent GradientWindowContent()
{
    SPictureChooserContent content;
    // With 8 per row, the 56 buttons fill seven rows, and their icons run from Gradient01 to
    // Gradient56.
    content.count = 56;
    content.perRow = 8;
    content.buttonSize = QSize(72, 72);
    content.iconFormat = "Gradient%02d";
    // A single tooltip is shared by every button.
    content.toolTips = QStringList{HDRGradientWindow::tr("Tooltip GradientButtonPreset auswählen")};
    return content;
}
} // namespace

HDRGradientWindow::HDRGradientWindow(QWidget* parent)
    : HDRPictureChooserWindow(parent, tr("Select a Gradient Preset"), GradientWindowContent())
{
    for (QPushButton* button : widgets().buttons)
        connect(button, &QPushButton::clicked, this, &HDRGradientWindow::gradientButtonClicked);

    auto* closeRow = new QHBoxLayout;
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(106, 34);
    m_pCloseButton->setToolTip(PresetUsage::ToolTip(tr("Fenster schließen")));
    connect(m_pCloseButton, &QPushButton::clicked, this, &HDRGradientWindow::confirmClicked);
    closeRow->addWidget(m_pCloseButton);
    widgets().layout->addLayout(closeRow);
}

void HDRGradientWindow::gradientButtonClicked()
{
    chooseClickedPicture();
}
