// Two starts of the real program at the same moment by one user: exactly one
// becomes the first instance and receives the other's argument; the other
// hands it over and ends with 0; one start-up log, written by one process.
#include "ProgramRunner.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {
constexpr int kRounds = 10;
constexpr int kStartUpMs = 90000; // a loaded machine can take long to build the device program

QString WriteImage(const QString& folder, const QString& name, QRgb colour)
{
    QImage image(16, 12, QImage::Format_RGB888);
    image.fill(colour);
    const QString path = folder + "/" + name;
    return image.save(path) ? path : QString();
}

// The index of the first of the processes that ended, or -1 after timeoutMs.
int FirstToEnd(QProcess* processes[2], int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        for (int i = 0; i < 2; ++i)
            if (processes[i]->state() == QProcess::NotRunning || processes[i]->waitForFinished(25))
                return i;
    }
    return -1;
}
} // namespace

TEST(SingleInstanceRace, OfTwoSimultaneousStartsOneRunsAndGetsTheOthersArgument)
{
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ProgramRunner runner;
        const QString images[2] = {WriteImage(runner.Temp(), QStringLiteral("links%1.png").arg(round), qRgb(200, 0, 0)),
                                   WriteImage(runner.Temp(), QStringLiteral("rechts%1.png").arg(round), qRgb(0, 0, 200))};
        ASSERT_FALSE(images[0].isEmpty());
        ASSERT_FALSE(images[1].isEmpty());
        QDir().mkpath(runner.UserFolder());

        QProcess* processes[2] = {&runner.Start({images[0]}), &runner.Start({images[1]})};
        const int second = FirstToEnd(processes, kStartUpMs);
        ASSERT_GE(second, 0) << "both starts ran on as first instances";
        const int first = 1 - second;
        QProcess& handedOver = *processes[second];
        QProcess& running = *processes[first];

        EXPECT_EQ(handedOver.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(handedOver.exitCode(), 0);
        const QByteArray said = handedOver.readAllStandardOutput();
        EXPECT_TRUE(said.contains("Application already running: terminating\n")) << said.data();
        EXPECT_TRUE(said.contains("SendMessage: " + QFile::encodeName(images[second]))) << said.data();

        QByteArray output;
        EXPECT_TRUE(ProgramRunner::WaitForOutput(running, output, "Message received: " + QFile::encodeName(images[second]),
                                                 kStartUpMs))
            << output.data();
        EXPECT_EQ(running.state(), QProcess::Running);
        EXPECT_FALSE(output.contains("Unable to create single instance"));

        // The log is the first instance's alone.
        const QByteArray log = runner.ReadUserFile("startup.log").toUtf8();
        EXPECT_FALSE(log.contains('\0'));
        EXPECT_EQ(log.count("Programm-ID: "), 1) << log.data();
        EXPECT_TRUE(log.contains("Argc: 2 Argv: " + QFile::encodeName(images[first]))) << log.data();
        EXPECT_FALSE(log.contains("Application already running"));
        if (::testing::Test::HasFailure())
            return;
    }
}
