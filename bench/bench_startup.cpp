// Start-up as a user meets it: runs the real program (build/bin/ZavaveRudiz,
// offscreen) as a child N times and reports the time from starting the
// process to its "Startup-Time" line, which the program prints right after it
// scheduled the 2500 ms timers that close the splash and show the main
// window. The goal is at most 1000 ms before those timers.
//
// Two roads per round: a first start in a fresh per-user folder, and a second
// start in the folder the first one left (settings, statistics and window
// layout already written). Each start ends itself once its window shows.
// Printed: median, minimum and maximum per road, the program's own in-process
// figure, the load average, and the slowest steps of the start-up log.
//
//     build/bench/bench_startup [rounds, default 5] [program, default build/bin/ZavaveRudiz]
#include "BenchInterleavedPairs.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {
constexpr double kSplashTimerMs = 2500.0;
constexpr double kGoalMs = 1000.0;

struct SStart
{
    bool ok = false;
    double toTimersMs = 0.0;  // process start to the "Startup-Time" line
    double inProcessMs = 0.0; // the program's own figure, from the top of main
    QString log;              // startup.log of this start
};

// One start of the program with HOME at `home`; it closes its window as soon
// as the window shows.
SStart RunOnce(const QString& program, const QString& home)
{
    SStart result;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("ZR_TEST_CLOSE_AFTER_MS", "1");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    child.start(program, QStringList());
    if (!child.waitForStarted(10000))
        return result;
    static const QRegularExpression startupTime("^Startup-Time: (\\d+) ms");
    QByteArray pending;
    while (!result.ok && child.state() != QProcess::NotRunning) {
        if (!child.waitForReadyRead(30000))
            break;
        pending += child.readAllStandardOutput();
        qsizetype end = -1;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromLocal8Bit(pending.left(end));
            pending.remove(0, end + 1);
            const QRegularExpressionMatch match = startupTime.match(line);
            if (match.hasMatch()) {
                result.toTimersMs = double(clock.nsecsElapsed()) / 1e6;
                result.inProcessMs = match.captured(1).toDouble();
                result.ok = true;
                break;
            }
        }
    }
    if (!child.waitForFinished(30000)) {
        child.kill();
        child.waitForFinished();
    }
    QFile log(home + "/ZavaveRudiz 1/startup.log");
    if (log.open(QIODevice::ReadOnly))
        result.log = QString::fromLocal8Bit(log.readAll());
    return result;
}

// " <ms> ms - <step>" and "<ms> ms - <step>" lines of a start-up log, summed
// per step into `totals`.
void AddStepTimes(const QString& log, std::map<QString, double>& totals)
{
    static const QRegularExpression step("^\\s*(\\d+) ms - (.+)$");
    for (const QString& line : log.split('\n')) {
        const QRegularExpressionMatch match = step.match(line);
        if (match.hasMatch() && match.captured(2) != "MainWindow Init")
            totals[match.captured(2).trimmed()] += match.captured(1).toDouble();
    }
}

void PrintRoad(const char* road, const std::vector<SStart>& starts)
{
    std::vector<double> wall, own;
    for (const SStart& s : starts)
        if (s.ok) {
            wall.push_back(s.toTimersMs);
            own.push_back(s.inProcessMs);
        }
    if (wall.empty()) {
        std::printf("%-34s | no start reached its timers\n", road);
        return;
    }
    const double median = BenchMedian(wall);
    std::printf("%-34s | %7.0f ms (%5.0f..%5.0f) | %7.0f ms | %5.0f ms | %s\n", road, median,
                *std::min_element(wall.begin(), wall.end()), *std::max_element(wall.begin(), wall.end()),
                BenchMedian(own), kSplashTimerMs, median <= kGoalMs ? "goal met" : "goal missed");
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const QString program = argc > 2 ? QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath()
                                     : QDir(QCoreApplication::applicationDirPath() + "/../bin").absoluteFilePath("ZavaveRudiz");
    if (!QFile::exists(program)) {
        std::fprintf(stderr, "%s is missing: build the target ZavaveRudiz first\n", qPrintable(program));
        return 1;
    }
    std::printf("Start-up to the splash timers (goal: at most %.0f ms before the %.0f ms timer), %d rounds\n",
                kGoalMs, kSplashTimerMs, rounds);
    std::printf("program: %s\nload average before: %s\n", qPrintable(program), BenchLoadAverage().c_str());

    std::vector<SStart> first, second;
    std::map<QString, double> steps;
    for (int round = 0; round < rounds; ++round) {
        QTemporaryDir home;
        first.push_back(RunOnce(program, home.path()));
        AddStepTimes(first.back().log, steps);
        second.push_back(RunOnce(program, home.path()));
    }

    std::printf("%-34s | %-27s | %10s | %8s |\n", "road", "process start to timers", "in main", "timer");
    PrintRoad("first start (fresh per-user folder)", first);
    PrintRoad("second start (same folder)", second);
    std::printf("load average after: %s\n", BenchLoadAverage().c_str());

    std::vector<std::pair<double, QString>> slowest;
    for (const auto& [step, total] : steps)
        slowest.emplace_back(total / rounds, step);
    std::sort(slowest.rbegin(), slowest.rend());
    std::printf("slowest logged steps of the first start (mean ms):\n");
    for (size_t i = 0; i < std::min<size_t>(8, slowest.size()); ++i)
        std::printf("  %6.0f  %s\n", slowest[i].first, qPrintable(slowest[i].second));
    return 0;
}
