/*
 * Tests Platform::OpenProcessPipe and CloseProcessPipe. OpenProcessPipe starts a program with its
 * arguments handed over one by one and returns a FILE* tied to the child's output (Read) or input
 * (Write), or nullptr when it cannot. CloseProcessPipe returns the child's exit code, 128 plus the
 * signal number for a child ended by a signal, and -1 for a FILE that is not such a pipe. The
 * tests check shell-free arguments, where the child's errors go (nowhere, or a truncated named
 * file), pipes not leaking into other children, and widened pipe capacity. Every test opens a
 * pipe, drains or feeds it, then closes it.
 */
#include "platform/PlatformProcessPipe.h"

#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>

#include <string>
#include <vector>

using Platform::CloseProcessPipe;
using Platform::EPipeMode;
using Platform::OpenProcessPipe;

namespace {
// Reads until fread returns 0, at end of file or on error, so for a read pipe it returns only once
// the child closes its output.
std::string ReadAll(FILE* pipe)
{
    std::string text;
    char buffer[256];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0)
        text.append(buffer, n);
    return text;
}
} // namespace

TEST(ProcessPipe, ArgumentsArriveItemByItemWithoutAShell)
{
    QTemporaryDir dir;
    const QByteArray previous = QDir::currentPath().toLocal8Bit();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    // printf reuses "%s|" for each remaining argument, so the four arguments give four fields each
    // ending in "|", and the empty one gives "||". The current directory is the temporary one, so
    // a shell running $(touch x) or "; touch y" would leave x or y there.
    const QList<QByteArray> arguments = {"%s|", "my clip 'a' \"b\" $(touch x).mp4", "", "; touch y", "ä"};
    FILE* pipe = OpenProcessPipe("/usr/bin/printf", arguments, EPipeMode::Read);
    ASSERT_NE(pipe, nullptr);
    EXPECT_EQ(ReadAll(pipe), "my clip 'a' \"b\" $(touch x).mp4||; touch y|ä|");
    EXPECT_EQ(CloseProcessPipe(pipe), 0);
    EXPECT_FALSE(QFile::exists(dir.path() + "/x"));
    EXPECT_FALSE(QFile::exists(dir.path() + "/y"));
    // Puts back the working directory saved before the switch.
    QDir::setCurrent(QString::fromLocal8Bit(previous));
}

TEST(ProcessPipe, WritePipeFeedsTheChildsInputAndCloseReturnsItsExitCode)
{
    QTemporaryDir dir;
    const QByteArray file = QFile::encodeName(dir.path() + "/copy.bin");
    // The file name goes in as $0 instead of into the script text, and "exit 3" lets the test see
    // the child's exit code come back from the close.
    FILE* pipe = OpenProcessPipe("/bin/sh", {"-c", "cat > \"$0\"; exit 3", file}, EPipeMode::Write);
    ASSERT_NE(pipe, nullptr);
    // A pattern of i * 7 modulo 256 over 300000 bytes, so lost, doubled or reordered bytes show in
    // the comparison.
    std::vector<unsigned char> data(300000);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<unsigned char>(i * 7);
    EXPECT_EQ(std::fwrite(data.data(), 1, data.size(), pipe), data.size());
    EXPECT_EQ(CloseProcessPipe(pipe), 3);
    QFile copy(QString::fromLocal8Bit(file));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray(reinterpret_cast<const char*>(data.data()), static_cast<int>(data.size())));
}

TEST(ProcessPipe, ChildReadsTheNullDeviceAndItsErrorsGoNowhere)
{
    // In Read mode the child's input is the null device, so cat ends at once, and the line sent to
    // standard error never reaches the pipe.
    FILE* pipe = OpenProcessPipe("/bin/sh", {"-c", "cat; echo gone >&2; echo done"}, EPipeMode::Read);
    ASSERT_NE(pipe, nullptr);
    EXPECT_EQ(ReadAll(pipe), "done\n");
    EXPECT_EQ(CloseProcessPipe(pipe), 0);
}

TEST(ProcessPipe, ErrorsGoToTheNamedFileMadeAnewForEitherDirection)
{
    QTemporaryDir dir;
    const QString errors = dir.path() + "/errors.log";
    QFile old(errors);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Longer old text makes a file that is overwritten but not truncated show a leftover tail
    // after "damaged\n".
    old.write("from an earlier run, longer than what follows\n");
    old.close();
    FILE* reader = OpenProcessPipe("/bin/sh", {"-c", "echo out; echo damaged >&2"}, EPipeMode::Read,
                                   QFile::encodeName(errors));
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(ReadAll(reader), "out\n");
    EXPECT_EQ(CloseProcessPipe(reader), 0);
    QFile read(errors);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    EXPECT_EQ(read.readAll(), "damaged\n");
    read.close();

    // Same file, now in Write mode: cat copies the written input to standard error, and the file
    // again holds only the new text.
    FILE* writer = OpenProcessPipe("/bin/sh", {"-c", "cat >&2; exit 4"}, EPipeMode::Write, QFile::encodeName(errors));
    ASSERT_NE(writer, nullptr);
    EXPECT_EQ(std::fwrite("written\n", 1, 8, writer), 8u);
    EXPECT_EQ(CloseProcessPipe(writer), 4);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    EXPECT_EQ(read.readAll(), "written\n");
}

TEST(ProcessPipe, MissingProgramOrUnknownStreamFails)
{
    EXPECT_EQ(OpenProcessPipe("/nonexistent/program", {}, EPipeMode::Read), nullptr);
    EXPECT_EQ(OpenProcessPipe("", {}, EPipeMode::Write), nullptr);
    // Both a null FILE and a plain temporary file opened without OpenProcessPipe give -1.
    EXPECT_EQ(CloseProcessPipe(nullptr), -1);
    FILE* plain = std::tmpfile();
    EXPECT_EQ(CloseProcessPipe(plain), -1);
    std::fclose(plain);
}

TEST(ProcessPipe, ClosingOnePipeNeverWaitsForTheChildOfAnother)
{
    // The writer's child ends only at the end of its input; the reader's
    // child lives on for a while. Were the writer's end inherited by the
    // reader's child, the close would wait for that child.
    FILE* writer = OpenProcessPipe("/bin/sh", {"-c", "cat > /dev/null"}, EPipeMode::Write);
    ASSERT_NE(writer, nullptr);
    FILE* reader = OpenProcessPipe("/bin/sh", {"-c", "sleep 3; echo late"}, EPipeMode::Read);
    ASSERT_NE(reader, nullptr);
    QElapsedTimer elapsed;
    elapsed.start();
    // The close must come back in under 2.5 s while the reader's child still sleeps its 3 s.
    EXPECT_EQ(CloseProcessPipe(writer), 0);
    EXPECT_LT(elapsed.elapsed(), 2500);
    EXPECT_EQ(ReadAll(reader), "late\n");
    EXPECT_EQ(CloseProcessPipe(reader), 0);
}

TEST(ProcessPipe, ClosedReadPipeEndsAWritingChild)
{
    FILE* reader = OpenProcessPipe("/usr/bin/yes", {}, EPipeMode::Read);
    ASSERT_NE(reader, nullptr);
    char buffer[16];
    // Reading 16 bytes first ensures yes is running and writing; closing the read end then ends it
    // with SIGPIPE, 141 on Linux where SIGPIPE is 13.
    ASSERT_EQ(std::fread(buffer, 1, sizeof(buffer), reader), sizeof(buffer));
    // The child gets the default SIGPIPE back, whatever the program ignores.
    EXPECT_EQ(CloseProcessPipe(reader), 128 + SIGPIPE);
}

TEST(ProcessPipe, WriteIntoAnEndedChildIsAShortWrite)
{
    FILE* writer = OpenProcessPipe("/bin/true", {}, EPipeMode::Write);
    ASSERT_NE(writer, nullptr);
    // 8 << 20 is 8 MiB; /bin/true reads nothing and exits, so fwrite stops short, yet the close
    // still returns the child's exit code 0.
    std::vector<char> data(8 << 20, 'x'); // more than the pipe holds
    EXPECT_LT(std::fwrite(data.data(), 1, data.size(), writer), data.size());
    EXPECT_EQ(CloseProcessPipe(writer), 0);
}

namespace {
// The capacity the pipes are given, as far as the system allows it.
int ExpectedPipeCapacity()
{
    QFile limit("/proc/sys/fs/pipe-max-size");
    // An unreadable limit file counts as 0.
    const int most = limit.open(QIODevice::ReadOnly) ? limit.readAll().trimmed().toInt() : 0;
    // 1 MiB when the system allows at least that, else 65536: a limit of 1048576 gives 1048576,
    // one of 524288 gives 65536.
    return most >= (1 << 20) ? (1 << 20) : 65536;
}

// Frame n of a run: a 1080p RGB frame whose bytes carry n and their place.
std::vector<unsigned char> NumberedFrame(int n)
{
    std::vector<unsigned char> frame(size_t(1920) * 1080 * 3);
    for (size_t i = 0; i < frame.size(); ++i)
        frame[i] = static_cast<unsigned char>(i * 31 + size_t(n) * 101 + (i >> 16));
    return frame;
}
} // namespace

TEST(ProcessPipe, FramesCrossAWidenedPipeWholeAndInOrder)
{
    constexpr int kFrames = 4;
    QTemporaryDir dir;
    const QByteArray file = QFile::encodeName(dir.path() + "/frames.bin");
    for (const EPipeMode mode : {EPipeMode::Write, EPipeMode::Read}) {
        const bool writing = mode == EPipeMode::Write;
        // The Write pass fills the file and the Read pass then reads it back through cat, so the
        // order of the two modes matters.
        FILE* pipe = writing ? OpenProcessPipe("/bin/sh", {"-c", "cat > \"$0\"", file}, mode)
                             : OpenProcessPipe("/bin/cat", {file}, mode);
        ASSERT_NE(pipe, nullptr);
        // F_GETPIPE_SZ is the Linux fcntl that reports the pipe's capacity.
        EXPECT_EQ(fcntl(fileno(pipe), F_GETPIPE_SZ), ExpectedPipeCapacity()) << writing;
        for (int n = 0; n < kFrames; ++n) {
            const std::vector<unsigned char> expected = NumberedFrame(n);
            if (writing) {
                ASSERT_EQ(std::fwrite(expected.data(), 1, expected.size(), pipe), expected.size()) << n;
            } else {
                std::vector<unsigned char> frame(expected.size());
                ASSERT_EQ(std::fread(frame.data(), 1, frame.size(), pipe), frame.size()) << n;
                EXPECT_TRUE(frame == expected) << "frame " << n;
            }
        }
        if (!writing) {
            // The end of the stream is a short read of nothing.
            unsigned char extra = 0;
            EXPECT_EQ(std::fread(&extra, 1, 1, pipe), 0u);
            EXPECT_TRUE(std::feof(pipe));
        }
        EXPECT_EQ(CloseProcessPipe(pipe), 0);
        // 4 frames of 1920 * 1080 * 3 = 6220800 bytes give 24883200 bytes after each pass.
        EXPECT_EQ(QFileInfo(QString::fromLocal8Bit(file)).size(), qint64(kFrames) * 1920 * 1080 * 3);
    }
}
