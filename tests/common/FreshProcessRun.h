#pragma once
// Runs the current test in a process of its own when other tests run in this
// one. A test that lowers the address-space limit expects its large
// allocations to need new address space; after other tests of the same
// process they may not (free heap they left, malloc's thresholds raised by
// their large blocks). The child is this program again, filtered to the one
// test; its outcome is the test's outcome. A test that is the only one of its
// process runs its body at once.
//
//   if (!InAFreshProcess())
//       return; // this process checked the child, which ran the body
#include "tests/common/SelfRunEnvironment.h"

#include <QFile>
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

// True where the body should run: in the child, or here when this process
// runs no other test. False in the parent after it ran the child and
// reported its outcome (a skip in the child skips here too).
inline bool InAFreshProcess()
{
    const ::testing::UnitTest* unit = ::testing::UnitTest::GetInstance();
    const ::testing::TestInfo* info = unit->current_test_info();
    const QString name = QString("%1.%2").arg(info->test_suite_name(), info->name());
    if (unit->test_to_run_count() == 1 || qEnvironmentVariable("ZR_TEST_FRESH_PROCESS") == name)
        return true;

    QProcessEnvironment environment = SelfRunEnvironment();
    environment.insert("ZR_TEST_FRESH_PROCESS", name);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QFile::symLinkTarget("/proc/self/exe"), {"--gtest_filter=" + name});
    const bool finished = child.waitForFinished(300000);
    if (!finished) {
        child.kill();
        child.waitForFinished();
    }
    const std::string output = child.readAll().toStdString();
    if (finished && child.exitCode() == 0 && output.find("[  SKIPPED ] 1 test") != std::string::npos) {
        [&] { GTEST_SKIP() << "skipped in its own process:\n" << output; }();
        return false;
    }
    EXPECT_TRUE(finished) << output;
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(child.exitCode(), 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
    return false;
}
