#pragma once
// The about window; a hidden dialog until its command opens it.
#include <QDialog>

class HDRAboutWindow : public QDialog
{
    Q_OBJECT
public:
    explicit HDRAboutWindow(QWidget* parent);
};
