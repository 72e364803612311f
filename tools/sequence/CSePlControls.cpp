/*
 * Builds the sequence player's two control bars and turns their widget events into changes of the
 * player. The top bar writes the blend flag and the blend weight straight into the player's
 * m_Settings and then emits SigUpdate(true). The player connects that signal to OnUpdate, which
 * refreshes the image, the film strip and the controls. The blend toggle also emits
 * SigUpdateTimeline so that the film strip is rebuilt. The bottom bar's buttons call the player's
 * OnDefault and OnFinish slots directly, and every size is derived from 34 and 76 scaled to the
 * screen.
 */
#include "CSePlControls.h"

#include "CSequencePlayer.h"

#include "toolkit/GUI_CSlider.h"
#include "toolkit/GUI_Screen.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSpacerItem>

#include <iostream>

QString SequencePlayerToolTip(const QString& text)
{
    // Rich text: the text as a level-4 heading paragraph, followed by an empty paragraph.
    return "<H4><p>" + text + "</p></H4><p></p>";
}

CSePlTopControls::CSePlTopControls(CSequencePlayer* player) : GUI::CGlobalSectionFrame(player), m_pPlayer(player)
{
    const int s34 = GUI::ScaleToScreen(34, 1.0f);
    auto* row = new QHBoxLayout(this);
    // Expanding spacers at both ends keep the button and the slider centred in the bar.
    row->addItem(new QSpacerItem(s34, s34, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_pBlendButton = new QPushButton(this);
    m_pBlendButton->setFixedSize(s34, s34);
    m_pBlendButton->setCheckable(true);
    m_pBlendButton->setChecked(false);
    m_pBlendButton->setIcon(QIcon::fromTheme("SequenceEnableBlend"));
    m_pBlendButton->setToolTip(SequencePlayerToolTip(tr("tooltip Sequence Player Window Enable Image Blend")));
    connect(m_pBlendButton, &QPushButton::toggled, this, &CSePlTopControls::OnEnableImageBlend);
    row->addWidget(m_pBlendButton);
    row->addSpacing(s34);

    m_pWeightSlider = new GUI::CSlider(this, tr("Gewichtung"), tr("-"), tr("+"));
    m_pWeightSlider->SetGrooveGradient("stop:0 #3f3f3f, stop:1 #dfdfdf");
    m_pWeightSlider->setFixedWidth(8 * s34);
    // 0.75 matches the weight that the player's defaults restore.
    m_pWeightSlider->SetDefaultFraction(0.75f);
    m_pWeightSlider->SetTracking(true);
    m_pWeightSlider->setToolTip(SequencePlayerToolTip(tr("tooltip Sequence Player Window Weight Blend")));
    connect(m_pWeightSlider, &GUI::CSlider::SigValueChanged, this, &CSePlTopControls::OnWeightBlendUpdated);
    row->addWidget(m_pWeightSlider);

    row->addItem(new QSpacerItem(s34, s34, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

void CSePlTopControls::OnEnableImageBlend(bool bState)
{
    std::cout << "CSePlTopControls::OnEnableImageBlend:" << bState << std::endl;
    // The value goes straight into the player's settings; the true in SigUpdate makes the player
    // set all its controls from those settings again, this button included.
    m_pPlayer->m_Settings.m_bBlend = bState;
    emit SigUpdate(true);
    // The film strip is drawn with or without cross-fades.
    emit SigUpdateTimeline();
}

void CSePlTopControls::OnWeightBlendUpdated()
{
    std::cout << "CSePlTopControls::OnWeightBlendUpdated" << std::endl;
    m_pPlayer->m_Settings.m_fWeight = m_pWeightSlider->ValueFraction();
    emit SigUpdate(true);
}

CSePlBottomControls::CSePlBottomControls(CSequencePlayer* player)
    : GUI::CGlobalSectionFrame(player), m_pPlayer(player)
{
    const int s34 = GUI::ScaleToScreen(34, 1.0f);
    const int s76 = GUI::ScaleToScreen(76, 1.0f);
    auto* row = new QHBoxLayout(this);

    m_pDefaultsButton = new QPushButton(this);
    m_pDefaultsButton->setFixedSize(2 * s76, s34);
    m_pDefaultsButton->setIcon(QIcon::fromTheme("SetDefault"));
    m_pDefaultsButton->setToolTip(SequencePlayerToolTip(tr("tooltip Sequence Player Window Defaults")));
    connect(m_pDefaultsButton, &QPushButton::clicked, m_pPlayer, &CSequencePlayer::OnDefault);
    row->addWidget(m_pDefaultsButton, 0, Qt::AlignLeft);

    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(2 * s76, s34);
    m_pCloseButton->setToolTip(SequencePlayerToolTip(tr("tooltip Sequence Player Window Close")));
    connect(m_pCloseButton, &QPushButton::clicked, m_pPlayer, &CSequencePlayer::OnFinish);
    row->addWidget(m_pCloseButton, 0, Qt::AlignRight);
}
