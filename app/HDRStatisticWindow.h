#pragma once
// The statistic window; a hidden dialog until its command opens it.
#include <QDialog>

class HDRStatisticWindow : public QDialog
{
    Q_OBJECT
public:
    explicit HDRStatisticWindow(QWidget* parent);
};
