#pragma once
// The one-button critical message, the message of a caught exception and
// the text question. All run through the dialog seam.
#include <QString>

#include <exception>

class QWidget;

namespace GUI {
// Nothing when show is false; otherwise a modal critical box with one button.
void Critical(QWidget* parent, const QString& title, const QString& text, const QString& buttonText, bool show);
// "A system error has occurred: " followed by what(); not translated.
void SystemError(const std::exception& error);
// The entered text when accepted, otherwise a null string.
QString GetText(QWidget* parent, const QString& title, const QString& label, const QString& text,
                const QString& acceptText, const QString& cancelText);
} // namespace GUI
