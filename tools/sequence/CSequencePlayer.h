#pragma once
// The sequence player: plays the exposures of the current series as an image
// sequence, blending the two neighbours of the position, with a film strip to
// seek in. It shows only; nothing outside it changes.
#include "toolkit/GUI_CDialog.h"

class CExposureSeries;
class CSequenceImageLabel;
class CSequenceTimelineLabel;
class CSePlTopControls;
class CSePlBottomControls;
class HDRSlider;
class QButtonGroup;
class QPushButton;
class QTimer;

enum ESequenceMode
{
    ePINGPONG = 0,
    eFORWARD = 1,
    eBACKWARD = 2,
};

struct SSequenceSettings
{
    ESequenceMode m_eMode = ePINGPONG;
    bool m_bBlend = true;
    float m_fSpeed = 0.0f;
    float m_fDirection = 1.0f;
    float m_fPosition = 0.0f;
    float m_fWeight = 0.75f;
    float m_fSpeedMin = 0.2f;
    float m_fSpeedMax = 500.0f;
    float m_fDefaultSpeed = 0.0f;
};

// Between two neighbouring exposures the position runs through 255 steps.
struct SSequencePosition
{
    int m_iFirst = 0;
    int m_iSecond = 0;
    float m_fFraction = 0.0f;
    float m_fStep = 0.0f;
    unsigned int m_uiTotalSteps = 0;
};

class CSequencePlayer : public GUI::CDialog
{
    Q_OBJECT
public:
    explicit CSequencePlayer(QWidget* parent);

    // Every setting to its default, playing off, the position record zero;
    // the widgets are left as they are.
    void Reset();

    // The speed range of a series of count exposures; fewer than two give
    // the defaults.
    void InitSettings(int count);
    float SpeedFraction(float speed) const;
    bool IsDefault() const;
    void UpdateControls();
    // The exposure pair and blend fraction of a position 0..1.
    void UpdatePosition(float position);

    // The series the views show: the main window's current one.
    CExposureSeries* Series() const;
    int ExposureCount() const;
    // The shown pair is first < second < exposure count.
    bool IsPairValid() const;
    // For tests: a series of their own instead of the main window's.
    void SetSeriesForTests(CExposureSeries* series) { m_pTestSeries = series; }

    SSequenceSettings m_Settings;
    SSequencePosition m_Position;
    bool m_bPlaying = false;

    // The widgets, for the views and for tests.
    CSequenceImageLabel* ImageView() const { return m_pImageView; }
    CSequenceTimelineLabel* Timeline() const { return m_pTimeline; }
    CSePlTopControls* TopControls() const { return m_pTopControls; }
    CSePlBottomControls* BottomControls() const { return m_pBottomControls; }
    QPushButton* PlayButton() const { return m_pPlayButton; }
    QPushButton* ModeButton(int mode) const { return m_pModeButtons[mode]; }
    HDRSlider* SpeedSlider() const { return m_pSpeedSlider; }
    QTimer* Timer() const { return m_pTimer; }

public slots:
    void OnUpdate(bool bUpdateControls);
    void OnTimer();
    void OnDefault();
    void OnFinish();
    void OnPlay();
    void OnModeChanged(int iButtonIdx);
    void OnSpeedUpdated();
    void OnSequencePosRel(float fPosRel);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void PrepareSequence();
    void Refresh(bool updateControls);

    int m_iWindowWidth = 0;
    int m_iWindowHeight = 0;
    double m_dLastTick = 0.0;
    float m_fRedrawAccumulator = 0.0f;
    QTimer* m_pTimer = nullptr;
    CSequenceImageLabel* m_pImageView = nullptr;
    CSequenceTimelineLabel* m_pTimeline = nullptr;
    QButtonGroup* m_pModeGroup = nullptr;
    QPushButton* m_pPlayButton = nullptr;
    QPushButton* m_pModeButtons[3] = {};
    HDRSlider* m_pSpeedSlider = nullptr;
    CSePlTopControls* m_pTopControls = nullptr;
    CSePlBottomControls* m_pBottomControls = nullptr;
    CExposureSeries* m_pTestSeries = nullptr;
};
