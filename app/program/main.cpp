// The program's entry: the installer's language road, the second instance
// that hands its command line to the running one, and the first instance's
// start-up, event loop and release.
#include "toolkit/CGlobalState.h"
#include "toolkit/CProgramState.h"
#include "toolkit/ProgramTranslators.h"
#include "toolkit/GUI_DialogSeam.h"
#include "app/HDRApplication.h"
#include "mainwindow/HDRMainWindow.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "toolkit/Helper_UserFolder.h"
#include "app/InstallInfo.h"
#include "app/ProgramIdentity.h"
#include "app/ProjectFileAssociation.h"
#include "app/StartupLog.h"
#include "app/StartupSteps.h"

#include "engine/core/MP_State.h"
#include "engine/opencl/OpenCLManager.h"
#include "platform/PlatformHugePageHeap.h"

#include <QApplication>
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QSplashScreen>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <iostream>
#include <memory>

namespace {
// Stores the installer's language for the next start.
int initialiseAndExit(const QStringList& arguments)
{
    const QString locale = arguments.size() > 2 ? localeForLanguageArgument(arguments.at(2)) : QString();
    if (!locale.isEmpty()) {
        Helper::MakeUserFolder();
        CProgramState::Instance()->storeLocale(locale);
        CProgramState::Release();
    }
    return 0;
}

int handOverToRunningInstance(HDRApplication& app, const QStringList& arguments)
{
    const QString commandLine = Program::CommandLineText(arguments);
    std::cout << "Application already running: terminating" << std::endl;
    std::cout << "SendMessage: " << commandLine.toStdString() << std::endl;
    if (!app.sendMessage(commandLine))
        std::cout << "SendMessage failed: the running instance cannot be reached" << std::endl;
    return 0;
}

void initialiseEngine()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect geometry = screen ? screen->geometry() : QRect();
    const int width = geometry.right() - geometry.left() + 1;
    const int height = geometry.bottom() - geometry.top() + 1;
    const QByteArray textures = QFile::encodeName(QCoreApplication::applicationDirPath() + "/textures/");
    MP_UI_Init(textures.constData(), QThread::idealThreadCount(), width, height);
    std::cout << "Setting IdealThreadCount: " << MP_UI_GetThreadCount()
              << " (ReadValue: " << QThread::idealThreadCount() << ")" << std::endl;
    std::cout << "Setting Screen Resolution: " << MP_UI_GetScreenWidth() << " x " << MP_UI_GetScreenHeight()
              << std::endl;
}
} // namespace

int main(int argc, char** argv)
{
    // Before the start-up allocates: its heap in huge pages where they are given on request.
    Platform::BeginStartupHeapReserve(std::size_t(256) << 20);
    const double startStamp = MP_GetTimeStamp();
    const QString instanceKey = Program::InstanceKey();
    // The single-instance channel is keyed to the per-user folder.
    Helper::MakeUserFolder();
    HDRApplication app(argc, argv, instanceKey, Helper::UserFolder());
    QCoreApplication::setOrganizationName(Program::OrganisationName);
    writeInstallInfo();

    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1 && arguments.at(1) == "-InitializeAndExit")
        return initialiseAndExit(arguments);

    Helper::MakeUserFolder();
    // Only the first instance writes the start-up log; a second one that
    // hands over its arguments writes to its own standard output.
    if (!app.isRunning())
        g_startupLog.Redirect(Helper::UserFolder() + "startup.log");
    std::cout << "Programm-ID: " << instanceKey.toStdString() << std::endl;
    std::cout << "Programm-Version: " << Program::VersionText().toStdString() << std::endl;
    if (app.isRunning())
        return handOverToRunningInstance(app, arguments);

    const QString applicationFolder = QCoreApplication::applicationDirPath();
    // The OpenCL probe runs while the splash and the engine start; its answer
    // is waited for where the calculation mode is decided.
    COpenCLCheckRun openCLCheck(applicationFolder + "/OpenCLCheck");
    // So is the operator catalogue, which the post-processing dock reads.
    HDRPostProcessingDockWidget::prefetchBuiltInCatalogue();
    QDir::setCurrent(applicationFolder);
    const QString page = linkPageToOpen(applicationFolder);
    if (!page.isEmpty())
        GUI::OpenUrl(QUrl(page));

    CProgramState::Instance()->selectLanguage();
    InstallProgramTranslators();
    std::cout << std::endl;

    QSplashScreen splash(QPixmap("images/zavaverudizstartup.png"));
    // Closing the splash must never count as closing the last window.
    splash.setAttribute(Qt::WA_QuitOnClose, false);
    splash.show();
    splash.showMessage(QCoreApplication::translate("SplashScreen", "Initialisiere System") + "  ",
                       Qt::AlignBottom | Qt::AlignHCenter, QColor(240, 240, 240));
    QCoreApplication::processEvents();

    const QString operatingSystem = Program::OperatingSystemText();
    std::cout << operatingSystem.toStdString() << std::endl;
    std::cout << "QSysInfo::WindowsVersion: " << 0 << std::endl;

    initialiseEngine();
    startInCpuMode();
    // Writes nothing to the log, so it goes where the probe may still be running.
    registerProjectFileType();
    const int probeExitCode = openCLCheck.exitCode(openCLCheckTimeoutMs());
    const int openCLErrorFlag = setUpOpenCL(probeExitCode);
    installFreeImageMessageHandler();
    prepareKernelSpeeds(openCLErrorFlag);

    const QString commandLine = Program::CommandLineText(arguments);
    std::cout << "Argc: " << argc << " Argv: " << commandLine.toStdString() << std::endl;

    auto window = std::make_unique<HDRMainWindow>(openCLErrorFlag, commandLine, operatingSystem);
    QObject::connect(&app, &HDRApplication::messageAvailable, window.get(), &HDRMainWindow::receiveMessage);
    app.setRecoverySaver(&HDRMainWindow::saveProjectToOfMainWindow);
    constexpr int splashMs = 2500;
    QTimer::singleShot(splashMs, &splash, &QWidget::close);
    // Tests end the program as a user does, by closing the main window once
    // it shows, and closing again while a running calculation refuses it.
    const int testCloseMs = qEnvironmentVariableIntValue("ZR_TEST_CLOSE_AFTER_MS");
    QTimer::singleShot(splashMs, window.get(), [shown = window.get(), testCloseMs] {
        shown->show();
        if (testCloseMs <= 0)
            return;
        auto* closing = new QTimer(shown);
        QObject::connect(closing, &QTimer::timeout, shown, [shown, closing] {
            // The save question of unsaved work is answered as its Escape
            // key does: nothing is saved.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                if (box->escapeButton())
                    box->escapeButton()->click();
                else
                    box->reject();
                return;
            }
            // Queued, so that this timer can answer a question the close asks.
            if (shown->isVisible())
                QMetaObject::invokeMethod(shown, &QWidget::close, Qt::QueuedConnection);
            else
                closing->stop();
        });
        closing->start(testCloseMs);
    });

    printUnderscoreLine();
    std::cout << "Starting..." << std::endl;
    g_startupLog.End();
    Platform::EndStartupHeapReserve();
    std::cout << "Startup-Time: " << int(MP_GetElapsedMs(startStamp)) << " ms" << std::endl;

    const int exitCode = QCoreApplication::exec();

    MP_UI_Release();
    CProgramState::Release();
    OpenCLManager::release();
    CGlobalState::Remove();
    app.setRecoverySaver({});
    window.reset();
    return exitCode;
}
