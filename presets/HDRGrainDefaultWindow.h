#pragma once
// The window of the default film grain; a hidden dialog until its command opens it.
#include <QDialog>

class HDRGrainDefaultWindow : public QDialog
{
    Q_OBJECT
public:
    explicit HDRGrainDefaultWindow(QWidget* parent);
};
