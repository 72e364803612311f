#include "CSequencePlayer.h"

CSequencePlayer::CSequencePlayer(QWidget* parent) : GUI::CDialog(parent)
{
}

void CSequencePlayer::Reset()
{
    // No playback values yet.
}
