// Test programs run side by side as one user. The program keeps its work files
// under fixed names in its private folder; each test program has that folder
// to itself, and a child it starts again shares its parent's.
#include "platform/PlatformPrivateTemp.h"
#include "tests/common/OwnTempFolder.h"
#include "tests/common/SelfRunEnvironment.h"

#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <iostream>

namespace {
constexpr char kPrintVariable[] = "ZR_TEST_PRINT_PRIVATE_FOLDER";

// The private folder of this program started again, with TMPDIR as given.
QString ChildsPrivateFolder(const QString& tmpdir, bool startedByATestProgram)
{
    QProcessEnvironment environment = SelfRunEnvironment();
    environment.insert("TMPDIR", tmpdir);
    environment.insert(kPrintVariable, "1");
    if (!startedByATestProgram)
        environment.remove(kOwnTempFolderVariable);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QFileInfo("/proc/self/exe").symLinkTarget(),
                {"--gtest_filter=TestPrograms.EachHasThePrivateFolderToItselfAndHandsItToItsChildren"});
    if (!child.waitForFinished(60000))
        return "no end";
    for (const QString& line : QString::fromUtf8(child.readAllStandardOutput()).split('\n'))
        if (line.startsWith("private folder: "))
            return line.mid(16);
    return "nothing printed";
}
} // namespace

TEST(TestPrograms, EachHasThePrivateFolderToItselfAndHandsItToItsChildren)
{
    const QString mine = Helper::PrivateTempFolder();
    if (qEnvironmentVariableIsSet(kPrintVariable)) {
        std::cout << "private folder: " << mine.toStdString() << std::endl;
        return;
    }
    ASSERT_FALSE(mine.isEmpty());

    // Two programs ctest starts at once, with the temporary folder this one was given.
    const QString given = QFileInfo(qEnvironmentVariable("TMPDIR")).path();
    const QString first = ChildsPrivateFolder(given, false);
    const QString second = ChildsPrivateFolder(given, false);
    EXPECT_TRUE(first.startsWith('/')) << first.toStdString();
    EXPECT_NE(first, second);
    EXPECT_NE(first, mine);
    EXPECT_NE(second, mine);

    // A child this program starts again works in its parent's folder.
    EXPECT_EQ(ChildsPrivateFolder(qEnvironmentVariable("TMPDIR"), true), mine);
}
