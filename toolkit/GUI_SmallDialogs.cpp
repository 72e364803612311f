/*
 * Builds the themed critical box and the text-input dialog, and runs both modally through the
 * dialog seam's Exec functions. Button and field sizes are set by style sheet according to the
 * screen width.
 */
#include "GUI_SmallDialogs.h"

#include "GUI_DialogSeam.h"
#include "HDRInputDialog.h"
#include "HDRMessageBox.h"
#include "engine/core/MP_State.h"

namespace GUI {
namespace {
bool dialogOnWideScreen()
{
    // Screens at least 3840 pixels wide get the larger minimums below. For example, 3840 gives
    // critical buttons of 80x30, while 2560 gives 50x20.
    return MP_UI_GetScreenWidth() >= 3840;
}
} // namespace

void Critical(QWidget* parent, const QString& title, const QString& text, const QString& buttonText, bool show)
{
    if (!show)
        return;
    HDRMessageBox box(parent, QMessageBox::Critical, title, text, QString(), buttonText);
    box.setStyleSheet(dialogOnWideScreen() ? "QPushButton{min-width:80px; min-height: 30px}"
                                   : "QPushButton{min-width:50px; min-height: 20px}");
    ExecMessageBox(box);
}

void SystemError(const std::exception& error)
{
    // Passes no parent and always shows the box; what() is decoded as local 8-bit text.
    Critical(nullptr, "Critical Error", QString("A system error has occurred: %1").arg(QString::fromLocal8Bit(error.what())),
             "Ok", true);
}

QString GetText(QWidget* parent, const QString& title, const QString& label, const QString& text,
                const QString& acceptText, const QString& cancelText)
{
    HDRInputDialog dialog(parent, title, label, text, acceptText, cancelText);
    dialog.setStyleSheet(dialogOnWideScreen() ? "QPushButton{min-width:110px; min-height: 30px} QLineEdit{min-height: 30px};"
                                      : "QPushButton{min-width:80px; min-height: 25px} QLineEdit{min-height: 22px};");
    // Any result other than Accepted returns a null string without reading the entered text.
    if (ExecInputDialog(dialog) != QDialog::Accepted)
        return QString();
    return dialog.textValue();
}
} // namespace GUI
