#pragma once
// The gradient window; a hidden dialog until its command opens it.
#include <QDialog>

class HDRGradientWindow : public QDialog
{
    Q_OBJECT
public:
    explicit HDRGradientWindow(QWidget* parent);
};
