#pragma once
// The presets dock: the preset gallery. A project participant.
#include "toolkit/HDRDockWidget.h"
#include "model/IProject.h"

class HDRPresetsDockWidget : public HDRDockWidget, public IProject
{
    Q_OBJECT
public:
    HDRPresetsDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~HDRPresetsDockWidget() override;

    void infoText(QString& text) override;

    void SaveProject(QSettings& settings, const QString& dataPath) override;
    void LoadProject(QSettings& settings, const QString& dataPath) override;

signals:
    void combineClicked();
};
