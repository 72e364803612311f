#pragma once
// The modal warning with one "Ok" button that several main-window commands
// show: the Part-given button style follows the screen width.
#include <QString>

class QWidget;

void ShowOkWarning(QWidget* parent, const QString& text);
