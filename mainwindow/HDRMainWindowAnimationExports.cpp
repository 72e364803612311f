// The main window's animation exports of the current result (a web page
// playing a JPEG sequence, and a video). Until they are built they only
// record what the post-processing dock asks for.
#include "HDRMainWindow.h"

void HDRMainWindow::saveWebAnimation(int quality, const QString& author, const QString& title)
{
    m_vAnimationRequests.push_back({false, quality, author, title});
}

void HDRMainWindow::saveAnimationVideo(int quality, const QString& author, const QString& title)
{
    m_vAnimationRequests.push_back({true, quality, author, title});
}
