// The texts that say what the program runs on, as the benchmark report shows them.
#include "HDRMainWindow.h"

#include "engine/opencl/OpenCLManager.h"

QString HDRMainWindow::getOperatingSystemText() const
{
    return m_strSystemName;
}

QString HDRMainWindow::getOpenCLVersionText() const
{
    return m_strOpenCLVersionText;
}

QString HDRMainWindow::OpenCLDeviceVersionText()
{
    return QString::fromLatin1(OpenCLManager::instance()->deviceOpenCLVersion()).trimmed();
}
