#pragma once
// The tone-mapping style window; a hidden dialog until its command opens it.
#include <QDialog>

class HDRTMStyleWindow : public QDialog
{
    Q_OBJECT
public:
    explicit HDRTMStyleWindow(QWidget* parent);
};
