// The OpenCL probe program as start-up uses it: only its exit code counts.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
int runProbe(const QStringList& arguments, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ZR_OPENCLCHECK), arguments);
    if (!p.waitForFinished(120000))
        return -1000;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1001;
}
constexpr int noLibrary = 1;
constexpr int noDevice = 3;
} // namespace

TEST(OpenCLCheck, SucceedsWhereAnOpenCLDeviceExists)
{
    const int code = runProbe({});
    if (code == noLibrary || code == noDevice)
        GTEST_SKIP() << "no OpenCL runtime or device on this machine (exit code " << code
                     << "); install pocl-opencl-icd";
    EXPECT_EQ(code, 0);
}

TEST(OpenCLCheck, FailsWhenTheLibraryCannotBeLoaded)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    EXPECT_EQ(runProbe({empty.path() + QStringLiteral("/libOpenCL.so.1")}), noLibrary);
}

TEST(OpenCLCheck, FailsWhenTheRuntimeFindsNoPlatform)
{
    // The installable client driver reads its vendor list from this folder.
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("OCL_ICD_VENDORS"), empty.path());
    const int code = runProbe({}, env);
    if (code == noLibrary)
        GTEST_SKIP() << "no OpenCL runtime library on this machine";
    EXPECT_EQ(code, noDevice);
}
