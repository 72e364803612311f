/*
 * Sets up the frame of one collapsible information section of the RAW adjust window. The section
 * gets a fixed width from the screen class plus a fixed part. A transparent inner widget carries
 * the vertical layout that is handed back for the section's content.
 */
#include "CRawModuleAeraFrame.h"

#include "toolkit/GUI_Screen.h"
#include "toolkit/HDRCollapsible.h"

#include <QVBoxLayout>

#include <algorithm>

int RawModuleExtraWidth()
{
    return GUI::PerScreenClass(50, 100, 150);
}

QVBoxLayout* SetUpRawModuleAera(HDRCollapsible* aera, const QString& title)
{
    aera->setTitle(title);
    // With the middle screen class this is 100 + 370 = 470 pixels, the same sum the controls
    // column uses.
    aera->setFixedWidth(RawModuleExtraWidth() + 370);
    aera->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    aera->setStyleSheet("QGroupBox { padding-top: 0px; }");
    auto* inner = new QWidget(aera);
    // The section's own background shows through the inner widget.
    inner->setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QVBoxLayout(inner);
    layout->setContentsMargins(0, 0, 0, 0);
    aera->addWidget(inner);
    // A quarter of the scaled button side, kept in integers: if ScaleToScreen gives 26, the
    // spacing is 6.
    layout->addSpacing(GUI::ScaleToScreen(26, 1.0f) / 4);
    QMargins margins = aera->mainLayout()->contentsMargins();
    // The bottom margin shrinks by 2 but never goes below 0: a margin of 1 becomes 0, not -1.
    margins.setBottom(std::max(0, margins.bottom() - 2));
    aera->mainLayout()->setContentsMargins(margins);
    return layout;
}
