#pragma once
// The panorama view; a hidden window until its command opens it.
#include <QDialog>

class HDRPanoramaView : public QDialog
{
    Q_OBJECT
public:
    explicit HDRPanoramaView(QWidget* parent);

public slots:
    // The view back to its start angles and zoom.
    void resetClicked();
};
