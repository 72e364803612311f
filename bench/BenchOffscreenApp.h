#pragma once
// The main of the window benchmarks: HOME in a fresh temporary folder with
// the per-user folder in it, the offscreen platform, the build's application
// folder as the current one, the engine started for
// a 1920 x 1080 screen, then every registered benchmark. A screen size given
// makes the offscreen platform's primary screen that large (else it is the
// platform's default).
#include "engine/core/MP_State.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSize>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

inline int RunOffscreenBenchmarks(int argc, char** argv, QSize screen = QSize())
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    QDir().mkpath(home.path() + "/ZavaveRudiz 1");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (screen.isValid()) {
        const QString config = home.path() + "/screen.json";
        QFile file(config);
        if (file.open(QIODevice::WriteOnly))
            file.write(QString("{\"screens\": [{\"name\": \"Bench\", \"x\": 0, \"y\": 0, \"width\": %1, "
                               "\"height\": %2, \"logicalDpi\": 96, \"logicalBaseDpi\": 96, \"dpr\": 1}]}")
                           .arg(screen.width())
                           .arg(screen.height())
                           .toUtf8());
        file.close();
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    }
    QApplication app(argc, argv);
    // The application folder of the build, with the shipped data files.
    QDir::setCurrent(QCoreApplication::applicationDirPath() + "/../bin");
    MP_UI_Init("", QThread::idealThreadCount(), 1920, 1080);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    MP_UI_Release();
    return 0;
}
