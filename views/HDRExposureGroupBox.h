#pragma once
// The box of one exposure in the exposure dock: the file name as title, a
// check box in the title that switches the exposure on and off, the picture
// and the weight map as selectable thumbnails, and the global-weight and
// exposure-value sliders. Every user action becomes a signal; the main window
// changes the exposure and recomputes.
#include "toolkit/HDRProgress.h"

#include <QGroupBox>

class CExposure;
class HDRExposureDockWidget;
class HDRExposureLabel;
class HDRSlider;
class QCheckBox;
class QLabel;
class QPushButton;

class HDRExposureGroupBox : public QGroupBox
{
    Q_OBJECT
public:
    HDRExposureGroupBox(HDRExposureDockWidget* dock, QWidget* parent);

    // Fills the box from the exposure, or empties and hides it for null;
    // imagesOnly refreshes the two thumbnails only.
    void setExposure(CExposure* pExposure, bool imagesOnly);
    void setLabelHighlights(bool colour, bool weightMap);
    CExposure* exposure() const { return m_pExposure; }

    QLabel* m_pMasterLabel = nullptr;
    QCheckBox* m_pSyntheticCheckBox = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
    HDRExposureLabel* m_pColorLabel = nullptr;
    HDRExposureLabel* m_pWeightmapLabel = nullptr;
    HDRSlider* m_pWeightSlider = nullptr;
    HDRSlider* m_pExposureValueSlider = nullptr;
    QWidget* m_pSpacer = nullptr;

signals:
    void activateExposure(CExposure* pExposure, bool bActive);
    void syntheticExposure(CExposure* pExposure);
    void deleteExposure(CExposure* pExposure);
    void displayExposureColour(CExposure* pExposure);
    void displayExposureWeightmap(CExposure* pExposure);
    void selectWeightColor();
    void globalWeightChanged(CExposure* pExposure, f32 fGlobalWeight);
    void synExposureValueChanged(CExposure* pExposure, f32 fExposureValue);

public slots:
    void activateClicked(bool checked);
    void setMasterClicked();
    void syntheticClicked();
    void deleteClicked();
    void labelClicked();
    void upButtonClicked();
    void downButtonClicked();
    void sliderWeightValueChanged();
    void sliderSynExposureValueChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void enableControls(bool enabled);
    void swapWith(int offset);

    HDRExposureDockWidget* m_pDock = nullptr;
    CExposure* m_pExposure = nullptr; // not owned
    bool m_bShownOnce = false;
};
