/*
 * Shows a modal message box with one translated "Ok" button, its button minimum size chosen by
 * screen width; ShowOkWarning fixes the warning icon and translated title.
 */
#include "OkWarningBox.h"

#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/HDRMessageBox.h"

#include "engine/core/MP_State.h"

#include <QCoreApplication>

void ShowOkWarning(QWidget* parent, const QString& text)
{
    ShowOkBox(parent, QMessageBox::Warning, QCoreApplication::translate("HDRMainWindow", "Warnung"), text);
}

void ShowOkBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
               Qt::TextFormat format)
{
    HDRMessageBox box(parent, icon, title, text, QString(), QCoreApplication::translate("HDRMainWindow", "Ok"));
    box.setTextFormat(format);
    // Screens narrower than 3840 pixels get 50 x 20 minimum buttons; wider ones get 80 x 30.
    box.setStyleSheet(MP_UI_GetScreenWidth() < 3840 ? "QPushButton{min-width:50px; min-height: 20px}"
                                                    : "QPushButton{min-width:80px; min-height: 30px}");
    GUI::ExecMessageBox(box);
}
