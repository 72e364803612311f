#pragma once
// The RAW development window: the settings a RAW series is developed with. It stays hidden until the main window asks for them.
#include <QDialog>

class HDRRAWDevelopmentWindow : public QDialog
{
    Q_OBJECT
public:
    explicit HDRRAWDevelopmentWindow(QWidget* parent);
};
