#pragma once
// The panorama viewer: the current image as an equirectangular 360 degree
// panorama seen from inside, redrawn by a timer from a yaw, a pitch and a zoom
// that move with simple physics (drag speeds with friction, zoom easing, an
// automatic path). Every motion step is scaled by the frame time, so the view
// moves at the same speed whatever the render time. The mouse invert buttons
// are kept in "panorama.ini" in the per-user folder. Time is read only through
// GUI::NowMs, so tests can step it.
#include "toolkit/HDRInfoDialog.h"

class panoviewQLabel;
class panoviewQScrollArea;
class QPushButton;
class QTimer;

class HDRPanoramaView : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRPanoramaView(QWidget* parent);

    // Reads the invert flags from "panorama.ini" when it exists and checks the buttons.
    void loadMouseSettings();
    // Writes both invert flags to "panorama.ini"; false when it could not be written.
    bool saveMouseSettings();

    // The window's state; the tests read and set it.
    panoviewQScrollArea* m_pView = nullptr;
    panoviewQLabel* m_pPictureLabel = nullptr;
    QPushButton* m_pResetButton = nullptr;
    QPushButton* m_pVertikalInvertButton = nullptr;
    QPushButton* m_pHorizontalInvertButton = nullptr;
    QPushButton* m_pAutoButton = nullptr;
    QPushButton* m_pExitButton = nullptr;
    QTimer* m_pTimer = nullptr;
    int m_iViewWidth = 0;
    int m_iViewHeight = 0;
    float m_fYaw = 0.0f;        // radians
    float m_fPitch = 0.0f;      // radians, -pi/2 .. pi/2
    float m_fYawSpeed = 0.0f;   // radians per 30 ms
    float m_fPitchSpeed = 0.0f; // radians per 30 ms
    float m_fZoom = 1.0f;
    float m_fZoomTarget = 1.0f; // 0.5 .. 5
    bool m_bForceRender = true;
    bool m_bAutomatic = false;
    int m_iFrameCounter = 0;
    bool m_bMouseVertikalInvert = false;
    bool m_bMouseHorizontalInvert = false;
    float m_fFrameTime = 1.0f; // e: the timer interval in milliseconds

public slots:
    // One frame: motion, then the view rendered unless it is idle.
    void calcView();
    // The view back to its start angles, speed and zoom; not automatic.
    void resetClicked();
    void mouseVertikalInvertClicked();
    void mouseHorizontalInvertClicked();
    void autoClicked();
    void exitClicked();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    // Stops the frame timer before the dialog ends.
    void done(int r) override;

protected:
    // Renders a first frame, derives the frame time from it and starts the timer.
    void showEvent(QShowEvent* event) override;

private:
    void setResetState();
    void buildButtons();
    void renderFrame();
};
