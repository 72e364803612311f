#include "FuzzTargets.h"

#include "engine/core/MP_State.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

const std::vector<FuzzTarget>& fuzzTargets()
{
    static const std::vector<FuzzTarget> targets = {
        {"image_load", fuzzImageLoad, imageLoadSeeds},
        {"preset", fuzzPreset, presetSeeds},
        {"kernel_ini", fuzzKernelIni, kernelIniSeeds},
        {"project", fuzzProject, projectSeeds},
        {"chunk", fuzzChunk, chunkSeeds},
    };
    return targets;
}

const FuzzTarget* findFuzzTarget(const char* name)
{
    for (const FuzzTarget& t : fuzzTargets())
        if (std::strcmp(t.name, name) == 0)
            return &t;
    return nullptr;
}

namespace {
QTemporaryDir* folder = nullptr;
}

const char* fuzzFolder()
{
    static const QByteArray path = QFile::encodeName(folder->path());
    return path.constData();
}

void fuzzInit()
{
    if (folder)
        return;
    // The targets write every input to a file, and QSettings syncs what it
    // saves to the disk: in a folder in memory, where the system offers one,
    // no input waits for a disk.
    const QFileInfo memory(QStringLiteral("/dev/shm"));
    const QString base = memory.isDir() && memory.isWritable() ? memory.filePath() : QDir::tempPath();
    folder = new QTemporaryDir(base + "/zr-fuzz-XXXXXX");
    // No target may touch the real per-user folder.
    setenv("HOME", QFile::encodeName(folder->path() + "/home").constData(), 1);
    QDir().mkpath(folder->path() + "/home");
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    // The engine's start-up report goes to stdout: keep the fuzzer's quiet.
    std::fflush(stdout);
    const int saved = dup(1);
    if (std::freopen("/dev/null", "w", stdout)) {
        MP_UI_Init("", 2, 1920, 1080);
        std::fflush(stdout);
    }
    dup2(saved, 1);
    close(saved);
}
