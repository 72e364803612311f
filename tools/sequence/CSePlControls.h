/*
 * Declares the sequence player's two control bars, both frames parented to the player that keep a
 * pointer to it. The accessors hand out the child widgets so that the player can set them from its
 * settings. The top bar reports changes through its two signals.
 */
#pragma once
// The sequence player's top bar (blend toggle, weight slider) and bottom bar
// (Defaults and close buttons).
#include "toolkit/GUI_Frames.h"

class CSequencePlayer;
class QPushButton;
namespace GUI {
class CSlider;
}

class CSePlTopControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CSePlTopControls(CSequencePlayer* player);

    QPushButton* BlendButton() const { return m_pBlendButton; }
    GUI::CSlider* WeightSlider() const { return m_pWeightSlider; }

signals:
    // bUpdateControls asks the player to set its widgets from the settings again; the top bar
    // always sends true.
    void SigUpdate(bool bUpdateControls);
    void SigUpdateTimeline();

public slots:
    void OnEnableImageBlend(bool bState);
    void OnWeightBlendUpdated();

private:
    CSequencePlayer* m_pPlayer;
    QPushButton* m_pBlendButton = nullptr;
    GUI::CSlider* m_pWeightSlider = nullptr;
};

class CSePlBottomControls : public GUI::CGlobalSectionFrame
{
    Q_OBJECT
public:
    explicit CSePlBottomControls(CSequencePlayer* player);

    QPushButton* DefaultsButton() const { return m_pDefaultsButton; }
    QPushButton* CloseButton() const { return m_pCloseButton; }

private:
    CSequencePlayer* m_pPlayer;
    QPushButton* m_pDefaultsButton = nullptr;
    QPushButton* m_pCloseButton = nullptr;
};

// A tool tip in the application's form.
QString SequencePlayerToolTip(const QString& text);
