#pragma once
// The benchmark window; a hidden dialog until its command opens it.
#include <QDialog>

class HDRBenchmarkWindow : public QDialog
{
    Q_OBJECT
public:
    explicit HDRBenchmarkWindow(QWidget* parent);

public slots:
    // Leaves the benchmark: the window closes.
    void exitClicked();
};
