/*
 * Asks which of two grain styles the user prefers: a question line, then two large named pictures
 * side by side. Each picture button records its index, 0 or 1, as the selection and closes the
 * window.
 */
#include "HDRGrainDefaultWindow.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
SPictureChooserContent GrainDefaultWindowContent()
{
    SPictureChooserContent content;
    content.question = HDRGrainDefaultWindow::tr("Welchen GrainDefault-Stil bevorzugen Sie?");
    // The question is drawn at 18 px below a screen width of 3840 and at 24 px from it; the name
    // labels follow the same rule with 15 and 20.
    content.questionFontPx[0] = 18;
    content.questionFontPx[1] = 24;
    content.count = 2;
    content.perRow = 2;
    content.buttonSize = QSize(504, 384);
    content.iconFormat = "graindefault_%02d";
    content.names =
        QStringList{HDRGrainDefaultWindow::tr("GrainDefault 1 Name"), HDRGrainDefaultWindow::tr("GrainDefault 2 Name")};
    content.nameFontPx[0] = 15;
    content.nameFontPx[1] = 20;
    // One tooltip per button, in button order, so the inactive style is index 0 and the active one
    // index 1.
    content.toolTips = QStringList{HDRGrainDefaultWindow::tr("Tooltip GrainDefaultButton inaktiv auswählen"),
                                   HDRGrainDefaultWindow::tr("Tooltip GrainDefaultButton aktiv auswählen")};
    return content;
}
} // namespace

HDRGrainDefaultWindow::HDRGrainDefaultWindow(QWidget* parent)
    : HDRPictureChooserWindow(parent, tr("Select a GrainDefault Preset"), GrainDefaultWindowContent())
{
    for (QPushButton* button : widgets().buttons)
        connect(button, &QPushButton::clicked, this, &HDRGrainDefaultWindow::graindefaultButtonClicked);
}

void HDRGrainDefaultWindow::graindefaultButtonClicked()
{
    chooseClickedPicture();
}
