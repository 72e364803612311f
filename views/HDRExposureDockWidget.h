#pragma once
// The exposure dock: the images of the current series. A project participant.
#include "toolkit/HDRDockWidget.h"
#include "model/IProject.h"

class HDRExposureDockWidget : public HDRDockWidget, public IProject
{
    Q_OBJECT
public:
    HDRExposureDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRExposureDockWidget() override;

    void infoText(QString& text) override;

    void SaveProject(QSettings& settings, const QString& dataPath) override;
    void LoadProject(QSettings& settings, const QString& dataPath) override;
};
