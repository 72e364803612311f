#pragma once
// A child program joined to the caller by one pipe, without a shell: the
// program receives its arguments item by item, whatever characters they hold.
// In read mode the caller reads the child's standard output, in write mode it
// writes the child's standard input; the other standard channels of the child
// are the null device, except standard error when a file is named for it. The pipe's descriptors are close-on-exec, so no other
// child ever holds them and closing one pipe never waits on a child that
// keeps another open. SIGPIPE is ignored by the program from the first open
// on, so a write into a dead child is a short write, not the end of the
// program.
#include <QByteArray>
#include <QList>

#include <cstdio>

namespace Platform {
enum class EPipeMode { Read, Write };

// Starts the program (a path) with the arguments (without the program name)
// and returns the caller's end as a FILE stream for fread or fwrite; null
// when the pipe could not be made or the program could not be started. The
// child's standard error goes to `errorFile` (made anew) when one is named.
FILE* OpenProcessPipe(const QByteArray& program, const QList<QByteArray>& arguments, EPipeMode mode,
                      const QByteArray& errorFile = QByteArray());

// Closes a stream returned by OpenProcessPipe and waits for its child. The
// child's exit code, 128 + the signal number when a signal ended it, -1 for
// a stream that is not such a pipe.
int CloseProcessPipe(FILE* pipe);
} // namespace Platform
