/*
 * Decides the calculation mode at start-up: CPU mode is set first, an OpenCL probe runs as a child
 * process, and its exit code decides whether the GPU is brought up or the CPU forced. main calls
 * startInCpuMode, then COpenCLCheckRun::exitCode, setUpOpenCL and prepareKernelSpeeds in that
 * order, and the error flag of setUpOpenCL gates the kernel speed step. The mode state lives in
 * the engine and in the OpenCLManager instance; every step logs to std::cout.
 */
#include "StartupSteps.h"

#include "engine/opencl/MP_KernelSpeedTable.h"
#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"
#include "engine/opencl/OpenCLManager.h"

#include <QProcess>

#include <algorithm>
#include <iostream>

namespace {
// In bytes, 2 to the 30th.
constexpr double cpuAllocationLimit = 1073741824.0;

// The steps after a successful probe; -1 at the first failure.
int bringUpGpu()
{
    OpenCLManager* manager = OpenCLManager::instance();
    // Each failure returns at once, before the GPU mode is set; setUpOpenCL then zeroes both
    // OpenCL limits and forces the CPU.
    if (!manager->loadLibrary())
        return -1;
    const int allocation = manager->setMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU);
    std::cout << "g_OpenCLManager.setMaxMemAllocSize finished, error: " << allocation << std::endl;
    if (allocation != 0)
        return -1;
    std::cout << "call MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU)" << std::endl;
    MP_UI_SetCalcMode(MP_CALCMODE_OPENCL_GPU);
    std::cout << "OpenCL GPU -> possible maximum picture size: " << MP_UI_GetMaxPictureSize(MP_CALCMODE_OPENCL_GPU)
              << " Megapixel" << std::endl;
    std::cout << "call MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU,0.0)" << std::endl;
    // With the GPU chosen, the OpenCL CPU limit is set to zero, as setUpOpenCL also does on
    // failure.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    std::cout << "call g_OpenCLManager.init(MP_CALCMODE_OPENCL_GPU)" << std::endl;
    // Any nonzero init result maps to -1, so the flag is only ever 0 or -1.
    return manager->init(MP_CALCMODE_OPENCL_GPU) == 0 ? 0 : -1;
}
} // namespace

void printUnderscoreLine()
{
    std::cout << "_____________________________________________________________" << std::endl;
}

int runOpenCLCheck(const QString& program, int timeoutMs)
{
    return COpenCLCheckRun(program).exitCode(timeoutMs);
}

COpenCLCheckRun::COpenCLCheckRun(const QString& program)
{
    m_clock.start();
    m_probe.setProcessChannelMode(QProcess::ForwardedChannels);
    // The probe writes to this process's own output channels; nothing is read from its pipes.
    m_probe.start(program, QStringList());
}

int COpenCLCheckRun::exitCode(int timeoutMs)
{
    // waitForStarted uses its own default limit, not timeoutMs.
    if (m_probe.state() == QProcess::Starting && !m_probe.waitForStarted())
        return -2;
    // Events processed since the start may already have seen the probe end.
    if (m_probe.state() == QProcess::NotRunning && m_probe.error() == QProcess::FailedToStart)
        return -2;
    // A probe that hangs inside a driver must not hang the start-up with it.
    const qint64 left = std::max<qint64>(0, timeoutMs - m_clock.elapsed());
    // The limit counts from construction: with 30000 ms and 12000 ms already spent on the splash
    // and the engine, 18000 ms remain; once past the limit, left is 0 and a probe still running is
    // killed at once.
    if (m_probe.state() != QProcess::NotRunning && !m_probe.waitForFinished(int(left))) {
        m_probe.kill();
        // Waits without a limit after the kill, so the process has ended before the method
        // returns.
        m_probe.waitForFinished();
        std::cout << "OpenCLCheck ended after " << timeoutMs << " ms without an answer" << std::endl;
        return -1;
    }
    // A crash gives -1 even when the exit code reads 0.
    return m_probe.exitStatus() == QProcess::NormalExit ? m_probe.exitCode() : -1;
}

int openCLCheckTimeoutMs()
{
    bool ok = false;
    const int shortened = qEnvironmentVariableIntValue("ZR_TEST_PROBE_TIMEOUT_MS", &ok);
    // A missing, non-numeric, zero or negative value keeps the default.
    return ok && shortened > 0 ? shortened : OpenCLCheckTimeoutMs;
}

void startInCpuMode()
{
    printUnderscoreLine();
    std::cout << "Checking availability of calculation methods" << std::endl;
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, cpuAllocationLimit);
    std::cout << "CPU -> possible maximum picture size: " << MP_UI_GetMaxPictureSize(MP_CALCMODE_CPU)
              << " Megapixel" << std::endl;
}

int setUpOpenCL(int probeExitCode)
{
    std::cout << "OpenCLCheck.exe = " << probeExitCode << std::endl;
    // Only a probe that exited with 0 tries the GPU; -1, -2 or any other code goes straight to the
    // CPU fallback.
    const int flag = probeExitCode == 0 ? bringUpGpu() : -1;
    std::cout << "siErrorFlag: " << flag << std::endl;
    if (flag != 0) {
        std::cout << "OpenCL init failed" << std::endl;
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
        std::cout << "call MP_UI_SetCalcForceMode(MP_CALCMODE_CPU)" << std::endl;
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    } else {
        std::cout << "OpenCL init successful" << std::endl;
        std::cout << "call MP_UI_SetCalcForceMode(MP_CALCMODE_NONE)" << std::endl;
        MP_UI_SetCalcForceMode(MP_CALCMODE_NONE);
    }
    printUnderscoreLine();
    std::cout << "OpenCL initialisation finished" << std::endl;
    return flag;
}

void prepareKernelSpeeds(int openCLErrorFlag)
{
    if (openCLErrorFlag != 0)
        return;
    // The measurement runs only when no stored table can be loaded, and its result is stored for
    // later starts; the pixel counts then come from whichever table is in use.
    if (!loadKernelIni()) {
        OpenCLManager::instance()->compareKernelSpeeds();
        saveKernelIni();
    }
    OpenCLManager::instance()->calcPixelPerKernelPack();
}
