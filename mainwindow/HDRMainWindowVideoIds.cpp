// The main window's fixed values of video work: the program id of the
// temporary files and the output size normalisation.
#include "HDRMainWindow.h"

#include "engine/core/MP_State.h"

QString HDRMainWindow::GetProgrammID()
{
    return QString::asprintf("%03d%02d%04d", 20, 1, 200);
}

QSize HDRMainWindow::NormaliseVideoResolution(const QSize& size)
{
    const int modulo = MP_UI_GetVideoResolutionModulo();
    if (modulo <= 0)
        return size;
    // C++'s remainder takes the dividend's sign, so both sides move towards zero.
    return QSize(size.width() - size.width() % modulo, size.height() - size.height() % modulo);
}
