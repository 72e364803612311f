/*
 * Runs the sequence player dialog: it lays out the views and controls, holds the play settings and
 * the current exposure pair, and drives playback from a repeating timer. Every change goes through
 * Refresh, which calls UpdatePosition to map the settings' position 0..1 to an exposure pair and a
 * blend fraction. Refresh then redraws the image and the film strip and, on request, sets the
 * controls from the settings. showEvent prepares the speed range and the step count for the
 * current series and starts the 10 ms timer, and hideEvent stops it. The timer advances the
 * position by the real time that has passed.
 */
#include "CSequencePlayer.h"

#include "CSePlControls.h"
#include "CSequenceViews.h"

#include "mainwindow/HDRMainWindow.h"
#include "model/series/CExposureSeries.h"
#include "toolkit/GUI_CSlider.h"
#include "toolkit/GUI_Screen.h"
#include "toolkit/GUI_TimeSource.h"
#include "toolkit/HDRSlider.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {
constexpr int kSequenceStepsPerPair = 255;
// The image is redrawn at most once per this many milliseconds of elapsed time, while the film
// strip repaints on every tick.
constexpr float kSequenceRedrawMs = 50.0f;
constexpr int kSequenceTickMs = 10;
constexpr float kSequenceDefaultWeight = 0.75f;

struct SSequenceModeButton
{
    const char* icon;
    const char* toolTip;
};
} // namespace

CSequencePlayer::CSequencePlayer(QWidget* parent) : GUI::CDialog(parent)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    m_iWindowWidth = int(float(screen.width()) * 0.8f);
    m_iWindowHeight = int(float(screen.height()) * 0.8f);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(m_iWindowWidth, m_iWindowHeight);
    setWindowTitle(tr("Sequence Player"));

    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pTimer = new QTimer(this);
    m_pTimer->setSingleShot(false);
    connect(m_pTimer, &QTimer::timeout, this, &CSequencePlayer::OnTimer);
    m_pTimer->stop();

    const int s34 = GUI::ScaleToScreen(34, 1.0f);
    m_pTopControls = new CSePlTopControls(this);
    connect(m_pTopControls, &CSePlTopControls::SigUpdate, this, &CSequencePlayer::OnUpdate);
    layout->addWidget(m_pTopControls);
    layout->addSpacing(s34 / 2);

    m_pImageView = new CSequenceImageLabel(this);
    m_pImageView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_pImageView);

    auto* controlRow = new QHBoxLayout;
    controlRow->addStretch(1);
    m_pModeGroup = new QButtonGroup(this);
    m_pModeGroup->setExclusive(true);
    // The order must match ESequenceMode: OnModeChanged takes the button id as the mode, and
    // UpdateControls takes the mode as the button index.
    static constexpr SSequenceModeButton kModes[] = {
        {"SequenceFlipFlop", QT_TR_NOOP("tooltip Sequence Player Window Mode PingPong")},
        {"SequenceForward", QT_TR_NOOP("tooltip Sequence Player Window Mode Forward")},
        {"SequenceBackward", QT_TR_NOOP("tooltip Sequence Player Window Mode Backward")},
    };
    for (int id = 0; id < 3; ++id) {
        auto* button = new QPushButton(this);
        button->setFixedSize(s34, s34);
        button->setCheckable(true);
        button->setChecked(false);
        button->setIcon(QIcon::fromTheme(kModes[id].icon));
        button->setToolTip(SequencePlayerToolTip(tr(kModes[id].toolTip)));
        m_pModeGroup->addButton(button, id);
        m_pModeButtons[id] = button;
        controlRow->addWidget(button);
    }
    connect(m_pModeGroup, &QButtonGroup::idPressed, this, &CSequencePlayer::OnModeChanged);
    controlRow->addSpacing(s34);
    m_pPlayButton = new QPushButton(this);
    m_pPlayButton->setFixedSize(2 * s34, s34);
    m_pPlayButton->setIcon(QIcon::fromTheme("SequencePlay"));
    m_pPlayButton->setToolTip(SequencePlayerToolTip(tr("tooltip Sequence Player Window Play Pause")));
    connect(m_pPlayButton, &QPushButton::clicked, this, &CSequencePlayer::OnPlay);
    controlRow->addWidget(m_pPlayButton);
    controlRow->addSpacing(s34);
    m_pSpeedSlider = new HDRSlider(this, tr("Geschwindigkeit"), tr("-"), tr("+"), false);
    m_pSpeedSlider->setGrooveGradient("stop:0 #3f3f3f, stop:1 #dfdfdf");
    m_pSpeedSlider->setFixedWidth(8 * s34);
    m_pSpeedSlider->setSpinBoxVisible(false);
    m_pSpeedSlider->m_bLiveUpdate = true;
    m_pSpeedSlider->setToolTip(SequencePlayerToolTip(tr("tooltip Sequence Player Window Speed")));
    connect(m_pSpeedSlider, &HDRSlider::valueUpdated, this, &CSequencePlayer::OnSpeedUpdated);
    controlRow->addWidget(m_pSpeedSlider);
    controlRow->addStretch(1);
    layout->addLayout(controlRow);

    m_pTimeline = new CSequenceTimelineLabel(this);
    m_pTimeline->setFixedHeight(m_iWindowHeight / 16);
    m_pTimeline->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    layout->addWidget(m_pTimeline);
    connect(m_pTopControls, &CSePlTopControls::SigUpdateTimeline, m_pTimeline,
            &CSequenceTimelineLabel::OnUpdateTimeline);
    layout->addSpacing(s34 / 2);
    m_pBottomControls = new CSePlBottomControls(this);
    layout->addWidget(m_pBottomControls);

    // Hovering the film strip shows the file name on the image view, and clicking or dragging the
    // strip seeks.
    connect(m_pTimeline, &CSequenceTimelineLabel::SigShowFileName, m_pImageView,
            &CSequenceImageLabel::OnShowFileName);
    connect(m_pTimeline, &CSequenceTimelineLabel::SigSequencePosRel, this, &CSequencePlayer::OnSequencePosRel);
}

void CSequencePlayer::Reset()
{
    m_Settings = SSequenceSettings();
    m_bPlaying = false;
    m_fRedrawAccumulator = 0.0f;
    m_Position = SSequencePosition();
}

CExposureSeries* CSequencePlayer::Series() const
{
    if (m_pTestSeries)
        return m_pTestSeries;
    if (const auto* window = qobject_cast<HDRMainWindow*>(parentWidget()))
        return window->m_pExposureSeries;
    return nullptr;
}

int CSequencePlayer::ExposureCount() const
{
    const CExposureSeries* series = Series();
    return series ? int(series->m_vExposures.size()) : 0;
}

bool CSequencePlayer::IsPairValid() const
{
    // Before PrepareSequence, or with fewer than two exposures, first and second are both 0, so
    // this is false and the views read no exposure.
    return m_Position.m_iFirst >= 0 && m_Position.m_iFirst < m_Position.m_iSecond &&
           m_Position.m_iSecond < ExposureCount();
}

void CSequencePlayer::InitSettings(int count)
{
    if (count < 2) {
        m_Settings = SSequenceSettings();
        return;
    }
    // Example with 5 exposures: b is 2, the range is 0.4..10 and the default speed is 2. A speed
    // still below 0.2, as after Reset, becomes 2, and a kept speed is clamped into the new range.
    const float b = float(count) / 2.5f;
    m_Settings.m_fSpeedMin = std::clamp(b * 0.2f, 0.2f, 1.0f);
    m_Settings.m_fSpeedMax = std::clamp(2.0f * float(count), 5.0f, 500.0f);
    m_Settings.m_fDefaultSpeed = std::clamp(b, m_Settings.m_fSpeedMin, m_Settings.m_fSpeedMax);
    if (m_Settings.m_fSpeed < 0.2f)
        m_Settings.m_fSpeed = m_Settings.m_fDefaultSpeed;
    m_Settings.m_fSpeed = std::clamp(m_Settings.m_fSpeed, m_Settings.m_fSpeedMin, m_Settings.m_fSpeedMax);
}

float CSequencePlayer::SpeedFraction(float speed) const
{
    const float range = m_Settings.m_fSpeedMax - m_Settings.m_fSpeedMin;
    // An empty range gives 0 instead of a division by zero. Example: speed 2 in 0.4..10 gives 1.6
    // / 9.6, about 0.17.
    if (range <= 0.0f)
        return 0.0f;
    const float clamped = std::clamp(speed, m_Settings.m_fSpeedMin, m_Settings.m_fSpeedMax);
    return std::clamp((clamped - m_Settings.m_fSpeedMin) / range, 0.0f, 1.0f);
}

bool CSequencePlayer::IsDefault() const
{
    const float range = m_Settings.m_fSpeedMax - m_Settings.m_fSpeedMin;
    // The speed counts as default within 1 % of the speed range, for example 0.096 for 0.4..10,
    // and the weight within 0.01 of 0.75.
    return m_Settings.m_eMode == ePINGPONG && m_Settings.m_bBlend &&
           std::fabs(m_Settings.m_fSpeed - m_Settings.m_fDefaultSpeed) <= range * 0.01f &&
           std::fabs(m_Settings.m_fWeight - kSequenceDefaultWeight) <= 0.01f;
}

void CSequencePlayer::UpdateControls()
{
    // The mode value serves as the button index; the group is exclusive, so checking one button
    // unchecks the others.
    if (QPushButton* mode = m_pModeButtons[std::clamp(int(m_Settings.m_eMode), 0, 2)])
        mode->setChecked(true);
    {
        // The blocker keeps the slider's signals from reaching OnSpeedUpdated while the slider is
        // set from the settings.
        const QSignalBlocker blocker(m_pSpeedSlider);
        m_pSpeedSlider->setValueFractionRounded(SpeedFraction(m_Settings.m_fSpeed));
    }
    {
        // Setting the button would emit toggled into OnEnableImageBlend, which would emit
        // SigUpdate and refresh once more.
        const QSignalBlocker blocker(m_pTopControls->BlendButton());
        m_pTopControls->BlendButton()->setChecked(m_Settings.m_bBlend);
    }
    m_pTopControls->WeightSlider()->SetValueFraction(m_Settings.m_fWeight, true);
    m_pBottomControls->DefaultsButton()->setEnabled(!IsDefault());
}

void CSequencePlayer::UpdatePosition(float position)
{
    const int count = ExposureCount();
    if (count < 2 || m_Position.m_uiTotalSteps == 0)
        return;
    const unsigned int total = m_Position.m_uiTotalSteps;
    // Example with 3 exposures and 511 steps: position 0.25 gives s = 127, the pair 0 and 1, and
    // fraction 127/256. Position 1 gives s = 511 and d = 2, so both indices clamp to 2 and the
    // else branch sets the pair 1 and 2 with fraction 1.
    const unsigned int s = std::min(total, unsigned(std::max(0.0f, position) * float(total)));
    const unsigned int d = s / kSequenceStepsPerPair;
    m_Position.m_iFirst = std::min(int(d), count - 1);
    m_Position.m_iSecond = std::min(int(d) + 1, count - 1);
    if (m_Position.m_iFirst < m_Position.m_iSecond) {
        m_Position.m_fFraction = float(s - kSequenceStepsPerPair * d) / 256.0f;
    } else {
        m_Position.m_iFirst = count - 2;
        m_Position.m_iSecond = count - 1;
        m_Position.m_fFraction = 1.0f;
    }
}

void CSequencePlayer::Refresh(bool updateControls)
{
    UpdatePosition(m_Settings.m_fPosition);
    m_pImageView->UpdateImage();
    m_pTimeline->UpdateTimeline();
    if (updateControls)
        UpdateControls();
}

void CSequencePlayer::OnUpdate(bool bUpdateControls)
{
    std::cout << "CSequencePlayer::OnUpdate: " << bUpdateControls << std::endl;
    Refresh(bUpdateControls);
}

void CSequencePlayer::OnTimer()
{
    if (!isVisible())
        return;
    // dt is the real time since the last tick, not the timer interval.
    const double now = GUI::NowMs();
    const float dt = float(now - m_dLastTick);
    m_dLastTick = now;
    SSequenceSettings& s = m_Settings;
    // While the strip is being dragged, the position is left to the mouse.
    if (m_bPlaying && !m_pTimeline->IsDragging()) {
        // Example with 5 exposures: the step is 0.0002, so at speed 2 a 10 ms tick moves the
        // position by 0.004, and one sweep over 0..1 takes about 2.5 s.
        const float p = m_Position.m_fStep * s.m_fSpeed * dt * s.m_fDirection + s.m_fPosition;
        if (p > 1.0f) {
            // Past an end, ping-pong turns round and stays at that end, while forward and backward
            // jump to the other end.
            if (s.m_eMode == ePINGPONG) {
                s.m_fDirection = -1.0f;
                s.m_fPosition = 1.0f;
            } else {
                s.m_fPosition = 0.0f;
            }
        } else if (p < 0.0f) {
            if (s.m_eMode == ePINGPONG) {
                s.m_fDirection = 1.0f;
                s.m_fPosition = 0.0f;
            } else {
                s.m_fPosition = 1.0f;
            }
        } else {
            s.m_fPosition = p;
        }
    }
    m_fRedrawAccumulator += dt;
    bool redraw = false;
    if (m_fRedrawAccumulator >= kSequenceRedrawMs) {
        // Subtracting the interval instead of zeroing the accumulator keeps the average redraw
        // rate when ticks come late.
        m_fRedrawAccumulator = std::max(0.0f, m_fRedrawAccumulator - kSequenceRedrawMs);
        redraw = true;
    }
    UpdatePosition(s.m_fPosition);
    if (redraw)
        m_pImageView->UpdateImage();
    m_pTimeline->UpdateTimeline();
}

void CSequencePlayer::OnPlay()
{
    m_bPlaying = !m_bPlaying;
    // The clock restarts here so that the first dt of play counts from the press.
    if (m_bPlaying)
        m_dLastTick = GUI::NowMs();
    Refresh(true);
}

void CSequencePlayer::OnModeChanged(int iButtonIdx)
{
    switch (iButtonIdx) {
    case 0:
        m_Settings.m_eMode = ePINGPONG;
        // Ping-pong keeps the current direction; only its sign is normalised to plus or minus 1.
        m_Settings.m_fDirection = m_Settings.m_fDirection >= 0.0f ? 1.0f : -1.0f;
        break;
    case 1:
        m_Settings.m_eMode = eFORWARD;
        m_Settings.m_fDirection = 1.0f;
        break;
    case 2:
        m_Settings.m_eMode = eBACKWARD;
        m_Settings.m_fDirection = -1.0f;
        break;
    default:
        return;
    }
    Refresh(true);
}

void CSequencePlayer::OnSpeedUpdated()
{
    const int range = m_pSpeedSlider->maximum() - m_pSpeedSlider->minimum();
    // The slider's integer value is mapped linearly onto the speed range; a slider with no range
    // gives the minimum speed.
    const float f =
        range > 0 ? std::clamp(float(m_pSpeedSlider->value() - m_pSpeedSlider->minimum()) / float(range), 0.0f, 1.0f)
                  : 0.0f;
    m_Settings.m_fSpeed =
        std::clamp(m_Settings.m_fSpeedMin + (m_Settings.m_fSpeedMax - m_Settings.m_fSpeedMin) * f,
                   m_Settings.m_fSpeedMin, m_Settings.m_fSpeedMax);
    Refresh(true);
}

void CSequencePlayer::OnDefault()
{
    m_Settings.m_bBlend = true;
    m_Settings.m_fWeight = kSequenceDefaultWeight;
    m_Settings.m_fSpeed = m_Settings.m_fDefaultSpeed;
    m_Settings.m_eMode = ePINGPONG;
    // The position is kept; only speed, mode, blend and weight return to their defaults.
    m_Settings.m_fDirection = m_Settings.m_fDirection >= 0.0f ? 1.0f : -1.0f;
    Refresh(true);
}

void CSequencePlayer::OnFinish()
{
    accept();
}

void CSequencePlayer::OnSequencePosRel(float fPosRel)
{
    // Seeking is ignored while no valid pair is shown, for example with fewer than two exposures.
    if (IsPairValid())
        m_Settings.m_fPosition = std::clamp(fPosRel, 0.0f, 1.0f);
}

void CSequencePlayer::PrepareSequence()
{
    const int count = ExposureCount();
    if (count < 2)
        return;
    InitSettings(count);
    m_pSpeedSlider->setDefaultFractionRounded(SpeedFraction(m_Settings.m_fDefaultSpeed));
    m_Position.m_iFirst = 0;
    m_Position.m_iSecond = 0;
    m_Position.m_fFraction = 0.0f;
    // Example with 3 exposures: 2 pairs of 255 steps, plus the end step, give 511.
    m_Position.m_uiTotalSteps = unsigned(count - 1) * kSequenceStepsPerPair + 1;
    // Dividing by the count makes the same speed take longer over a longer series.
    m_Position.m_fStep = 0.001f / float(count);
    Refresh(true);
    // This only marks the strip as outdated; it is rebuilt at the next UpdateTimeline, which is
    // the first timer tick at the latest.
    m_pTimeline->OnUpdateTimeline();
}

void CSequencePlayer::showEvent(QShowEvent* event)
{
    GUI::CDialog::showEvent(event);
    // The settings survive hiding. Only the play state and the position start afresh, and
    // InitSettings fits the kept speed to the series.
    m_bPlaying = false;
    m_fRedrawAccumulator = 0.0f;
    m_Position = SSequencePosition();
    PrepareSequence();
    // This refresh is also needed when PrepareSequence returns early for fewer than two exposures.
    Refresh(true);
    m_dLastTick = GUI::NowMs();
    // The clock is reset just before the timer starts, so the first dt is short.
    m_pTimer->start(kSequenceTickMs);
    setFocus();
}

void CSequencePlayer::hideEvent(QHideEvent* event)
{
    m_pTimer->stop();
    GUI::CDialog::hideEvent(event);
}
