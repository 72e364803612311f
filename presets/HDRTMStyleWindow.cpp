/*
 * Fills the picture chooser with five tone-mapping style pictures, three per row, named by
 * translated texts and numbered by the icon format. Every button's click is routed to the base
 * class's choice.
 */
#include "HDRTMStyleWindow.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
SPictureChooserContent TMStyleWindowContent()
{
    SPictureChooserContent content;
    content.question = HDRTMStyleWindow::tr("Welchen HDR-Stil bevorzugen Sie?");
    content.questionFontPx[0] = 16;
    content.questionFontPx[1] = 24;
    content.count = 5;
    content.perRow = 3;
    content.buttonSize = QSize(370, 250);
    content.iconFormat = "TMStyle%02d";
    content.names = QStringList{HDRTMStyleWindow::tr("TMStyle 1 Name"), HDRTMStyleWindow::tr("TMStyle 2 Name"),
                                HDRTMStyleWindow::tr("TMStyle 3 Name"), HDRTMStyleWindow::tr("TMStyle 4 Name"),
                                HDRTMStyleWindow::tr("TMStyle 5 Name")};
    content.nameFontPx[0] = 14;
    content.nameFontPx[1] = 20;
    // Only one tool tip text is listed against the five names.
    content.toolTips = QStringList{HDRTMStyleWindow::tr("Tooltip TMStyleButtonPreset auswählen")};
    return content;
}
} // namespace

HDRTMStyleWindow::HDRTMStyleWindow(QWidget* parent)
    : HDRPictureChooserWindow(parent, tr("Select a TMStyle Preset"), TMStyleWindowContent())
{
    // Every picture button is connected to one slot, which leaves finding the clicked picture to
    // chooseClickedPicture.
    for (QPushButton* button : widgets().buttons)
        connect(button, &QPushButton::clicked, this, &HDRTMStyleWindow::tmstyleButtonClicked);
}

void HDRTMStyleWindow::tmstyleButtonClicked()
{
    chooseClickedPicture();
}
