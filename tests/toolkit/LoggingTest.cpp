/*
 * Checks that StartLogging redirects standard output into a log file in the user folder, and that
 * StopLogging or an empty name ends it. TempHome gives each test its own home; CoutCapture keeps
 * what reaches the usual output.
 */
#include "toolkit/Helper_Logging.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/TempHome.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {
QString ReadAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}
} // namespace

TEST(Logging, CoutLinesLandInTheLogFile)
{
    TempHome home;
    CoutCapture usual;
    Helper::StartLogging("MovieHandling");
    const QString log = home.UserFolder() + "MovieHandling.log";
    ASSERT_TRUE(QFile::exists(log));
    std::cout << "frame 1" << std::endl;
    // StopLogging(true) writes its own line into the log before output returns to the usual
    // stream.
    Helper::StopLogging(true);
    std::cout << "after" << std::endl;
    EXPECT_EQ(ReadAll(log), "frame 1\nHelper::StopLogging()\n");
    EXPECT_EQ(usual.Text(), "Helper::StartLogging() -> MovieHandling\nafter\n");
}

TEST(Logging, SecondStartTruncatesAndEmptyNameEnds)
{
    TempHome home;
    CoutCapture usual;
    const QString log = home.UserFolder() + "MovieHandling.log";
    Helper::StartLogging("MovieHandling");
    std::cout << "first job" << std::endl;
    // A second start on the same name truncates the file, dropping the first job's line.
    Helper::StartLogging("MovieHandling");
    std::cout << "second job" << std::endl;
    // An empty name logs its line into the open file and then ends logging.
    Helper::StartLogging("");
    EXPECT_EQ(ReadAll(log), "second job\nHelper::StartLogging() -> \n");
    Helper::StopLogging(true); // inactive: the line goes to the usual output
    EXPECT_EQ(usual.Text(), "Helper::StartLogging() -> MovieHandling\nHelper::StopLogging()\n");
}

TEST(Logging, UnopenableLogLeavesStandardOutputAlone)
{
    TempHome home;
    ASSERT_TRUE(home.MakeUserFolder());
    // A folder in the place of the log file: the file cannot be opened.
    ASSERT_TRUE(QDir().mkpath(home.UserFolder() + "Blocked.log"));
    CoutCapture usual;
    Helper::StartLogging("Blocked");
    std::cout << "still visible" << std::endl;
    Helper::StopLogging(false);
    // When the file cannot be opened, output stays on the usual stream and the stream is left in a
    // good state.
    EXPECT_EQ(usual.Text(), "Helper::StartLogging() -> Blocked\nstill visible\n");
    EXPECT_TRUE(std::cout.good());
}

TEST(Logging, NonAsciiHomeFolder)
{
    TempHome home;
    const QString umlautHome = home.Path() + QString::fromUtf8("/Jürgen Ölßner");
    ASSERT_TRUE(QDir().mkpath(umlautHome));
    const QByteArray saved = qgetenv("HOME");
    qputenv("HOME", umlautHome.toLocal8Bit());
    {
        CoutCapture usual;
        Helper::StartLogging("MovieHandling");
        std::cout << "ok" << std::endl;
        Helper::StopLogging(false);
    }
    // HOME is restored before the check, so later tests see the original home.
    qputenv("HOME", saved);
    EXPECT_EQ(ReadAll(umlautHome + "/ZavaveRudiz 1/MovieHandling.log"), "ok\n");
}
