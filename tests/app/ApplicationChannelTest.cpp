// The single-instance channel between a first instance (this test process)
// and a second start of the real program.
#include "HdrTestApp.h"
#include "ProgramRunner.h"

#include "app/InstanceChannelKey.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <ostream>

namespace {
struct SHandOverCase
{
    const char* name;
    QStringList arguments;
    QString received;
};

void PrintTo(const SHandOverCase& c, std::ostream* os)
{
    *os << c.name;
}

class ApplicationChannel : public testing::TestWithParam<SHandOverCase>
{
};

QByteArray ReadChannel()
{
    QSharedMemory reader;
    {
        const ChannelFolderScope keyFiles(HdrTestAppChannelFolder());
        reader.setKey(Program::InstanceKey());
        if (!reader.attach(QSharedMemory::ReadOnly))
            return QByteArray();
    }
    reader.lock();
    const QByteArray bytes(static_cast<const char*>(reader.constData()), reader.size());
    reader.unlock();
    return bytes;
}
} // namespace

TEST(ApplicationChannel, TheFirstInstanceOwnsOnePageAndPolls)
{
    ZR_REQUIRE_HDR_APP(app);
    EXPECT_FALSE(app->isRunning());
    EXPECT_EQ(app->channelSize(), 4096);
    EXPECT_FALSE(app->sendMessage("x")); // only a later instance sends
    EXPECT_TRUE(app->operatingSystemText().startsWith("Betriebssystem: "));
    EXPECT_EQ(ReadChannel().at(0), '0');
}

TEST_P(ApplicationChannel, ASecondStartLeavesItsCommandLineForOnePoll)
{
    ZR_REQUIRE_HDR_APP(app);
    ProgramRunner runner;
    runner.ShareHome(HdrTestAppTemp());
    // No event loop runs while the second start runs: no poll happens yet.
    QProcess& second = runner.Start(GetParam().arguments);
    ASSERT_TRUE(second.waitForFinished(15000));
    ASSERT_EQ(second.exitCode(), 0);

    const QByteArray expected = GetParam().received.toUtf8();
    const QByteArray bytes = ReadChannel();
    ASSERT_EQ(bytes.size(), 4096);
    EXPECT_EQ(bytes.at(0), '1');
    EXPECT_EQ(bytes.mid(1, expected.size()), expected);
    if (expected.size() < 4095) {
        EXPECT_EQ(bytes.at(1 + expected.size()), '\0');
    }

    QSignalSpy spy(app, &HDRApplication::messageAvailable);
    ASSERT_TRUE(spy.wait(1000));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), GetParam().received);
    EXPECT_EQ(ReadChannel().at(0), '0');
    EXPECT_FALSE(spy.wait(250)); // delivered once
    // The second start reports on its own output, not in the first's log.
    EXPECT_TRUE(QString::fromUtf8(second.readAllStandardOutput()).contains("SendMessage: " + GetParam().received.left(100)));
    EXPECT_FALSE(runner.ReadUserFile("startup.log").contains("SendMessage"));
}

INSTANTIATE_TEST_SUITE_P(
    HandOvers, ApplicationChannel,
    testing::Values(SHandOverCase{"TwoFiles", {"a.jpg", "b.jpg"}, "a.jpg b.jpg"},
                    SHandOverCase{"NoArguments", {}, ""},
                    SHandOverCase{"Utf8", {"Bild ä.jpg"}, QString::fromUtf8("Bild ä.jpg")},
                    // The message is cut at the segment's end.
                    SHandOverCase{"TooLong", {QString(5000, 'x')}, QString(4095, 'x')}),
    [](const testing::TestParamInfo<SHandOverCase>& info) { return std::string(info.param.name); });
