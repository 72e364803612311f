#include "PlatformProcessPipe.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char** environ;

namespace Platform {
namespace {
QMutex& pipeMutex()
{
    static QMutex mutex;
    return mutex;
}

// The child of every open stream.
QHash<FILE*, pid_t>& pipeChildren()
{
    static QHash<FILE*, pid_t> children;
    return children;
}

void ignoreBrokenPipes()
{
    static const bool done = [] {
        std::signal(SIGPIPE, SIG_IGN);
        return true;
    }();
    (void)done;
}

// Starts the program with its standard input and output as given and its
// standard error in the file named (on the null device when none is); the
// child gets the default SIGPIPE handling back, as a program started from a
// shell would have it.
pid_t spawnChild(const QByteArray& program, const QList<QByteArray>& arguments, int childIn, int childOut,
                 const QByteArray& errorFile)
{
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    if (posix_spawn_file_actions_init(&actions) != 0)
        return -1;
    if (posix_spawnattr_init(&attributes) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return -1;
    }
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    // dup2 clears the close-on-exec flag of the target only.
    if (childIn >= 0)
        posix_spawn_file_actions_adddup2(&actions, childIn, STDIN_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (childOut >= 0)
        posix_spawn_file_actions_adddup2(&actions, childOut, STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (errorFile.isEmpty())
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    else
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.constData(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);

    std::vector<char*> argv;
    argv.reserve(static_cast<size_t>(arguments.size()) + 2);
    argv.push_back(const_cast<char*>(program.constData()));
    for (const QByteArray& argument : arguments)
        argv.push_back(const_cast<char*>(argument.constData()));
    argv.push_back(nullptr);

    pid_t child = -1;
    const int error = posix_spawn(&child, program.constData(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return error == 0 ? child : -1;
}

int waitForChild(pid_t child)
{
    int status = 0;
    pid_t result = 0;
    do {
        result = waitpid(child, &status, 0);
    } while (result < 0 && errno == EINTR);
    if (result < 0)
        return -1;
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}
} // namespace

FILE* OpenProcessPipe(const QByteArray& program, const QList<QByteArray>& arguments, EPipeMode mode,
                      const QByteArray& errorFile)
{
    if (program.isEmpty())
        return nullptr;
    ignoreBrokenPipes();
    int ends[2] = {-1, -1};
    if (pipe2(ends, O_CLOEXEC) != 0)
        return nullptr;
    // Frames are megabytes: a larger pipe saves most of the switches between
    // writer and reader (the system's limit applies; failure keeps the default).
    fcntl(ends[0], F_SETPIPE_SZ, 1 << 20);
    const bool read = mode == EPipeMode::Read;
    const int childEnd = read ? ends[1] : ends[0];
    const int ownEnd = read ? ends[0] : ends[1];

    // The spawn and the registration are one step, so that no other thread
    // sees a stream without its child.
    QMutexLocker lock(&pipeMutex());
    const pid_t child = read ? spawnChild(program, arguments, -1, childEnd, errorFile)
                             : spawnChild(program, arguments, childEnd, -1, errorFile);
    close(childEnd);
    if (child < 0) {
        close(ownEnd);
        return nullptr;
    }
    FILE* stream = fdopen(ownEnd, read ? "rb" : "wb");
    if (!stream) {
        close(ownEnd);
        waitForChild(child);
        return nullptr;
    }
    pipeChildren().insert(stream, child);
    return stream;
}

int CloseProcessPipe(FILE* pipe)
{
    if (!pipe)
        return -1;
    pid_t child = -1;
    {
        QMutexLocker lock(&pipeMutex());
        auto found = pipeChildren().find(pipe);
        if (found == pipeChildren().end())
            return -1;
        child = found.value();
        pipeChildren().erase(found);
    }
    std::fclose(pipe);
    return waitForChild(child);
}
} // namespace Platform
