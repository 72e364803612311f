#pragma once
// The modal warning with one "Ok" button that several main-window commands
// show: the Part-given button style follows the screen width.
#include <QMessageBox>
#include <QString>

class QWidget;

void ShowOkWarning(QWidget* parent, const QString& text);
// The same box with any icon, title and text format.
void ShowOkBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
               Qt::TextFormat format = Qt::AutoText);
