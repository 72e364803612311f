#pragma once
// The EXIF dock: the EXIF data of the current series.
#include "toolkit/HDRDockWidget.h"

class HDRExifDockwidget : public HDRDockWidget
{
    Q_OBJECT
public:
    HDRExifDockwidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRExifDockwidget() override;

    void infoText(QString& text) override;

signals:
    void closeClicked();
};
