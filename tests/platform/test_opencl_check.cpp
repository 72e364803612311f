// The OpenCL probe program as start-up uses it: only its exit code counts.
#include <QProcess>
#include <QDir>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include "tests/common/BuildPaths.h"

namespace {
int runProbe(const QStringList& arguments, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QString(build_paths::openCLCheck), arguments);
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

namespace {
// The probe with PoCL's kernel cache in a folder of its own: a kernel built for
// a device leaves a folder there (the runtime's start alone leaves at most a
// temporary file), so a cache without folders shows that none was built.
struct ProbeWithCache
{
    QTemporaryDir cache;
    int code = -1;
    bool builtAKernel = false;

    explicit ProbeWithCache(bool anyDevice)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("POCL_CACHE_DIR"), cache.path());
        if (anyDevice)
            env.insert(QStringLiteral("ZR_OPENCLCHECK_ANY_DEVICE"), QStringLiteral("1"));
        else
            env.remove(QStringLiteral("ZR_OPENCLCHECK_ANY_DEVICE"));
        code = runProbe({}, env);
        builtAKernel = !QDir(cache.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty();
    }
};
} // namespace

TEST(OpenCLCheck, WithoutAGpuDeviceEndsAtOnceWithoutBuildingAKernel)
{
    const ProbeWithCache any(true);
    if (any.code == noLibrary || any.code == noDevice)
        GTEST_SKIP() << "no OpenCL runtime or device on this machine (exit code " << any.code << ")";
    ASSERT_EQ(any.code, 0);
    if (!any.builtAKernel)
        GTEST_SKIP() << "the OpenCL runtime keeps no kernel cache in POCL_CACHE_DIR; nothing to observe";

    const ProbeWithCache gpuOnly(false);
    if (gpuOnly.code == 0)
        GTEST_SKIP() << "this machine has a GPU device";
    EXPECT_EQ(gpuOnly.code, noDevice);
    EXPECT_FALSE(gpuOnly.builtAKernel);
}
