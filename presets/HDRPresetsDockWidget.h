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

    // The grey conversion and the film type for the stack of every preset
    // box; the dock keeps them until its preset boxes take them over.
    void setGreyScaleForAll(float hue, float intensity);
    void setFilmTypeForAll(int filmType);
    float greyScaleHueForAll() const { return m_fGreyScaleHue; }
    float greyScaleIntensityForAll() const { return m_fGreyScaleIntensity; }
    int filmTypeForAll() const { return m_iFilmType; }

signals:
    void combineClicked();

private:
    float m_fGreyScaleHue = 0.5f;
    float m_fGreyScaleIntensity = 0.0f;
    int m_iFilmType = 0;
};
