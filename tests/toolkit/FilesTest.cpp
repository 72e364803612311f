/*
 * Exercises the file helpers on a temporary folder: existence checks, single removal, and removal
 * by name pattern or by name list. CoutCapture catches the count line printed to standard output
 * after files are deleted.
 */
#include "toolkit/Helper_Files.h"

#include "tests/common/CoutCapture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// Creates or truncates the file and writes content; the empty default gives a zero-byte file,
// which FileExistsNotEmpty must reject.
void Touch(const QString& path, const QByteArray& content = QByteArray())
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}
} // namespace

TEST(Files, Tests)
{
    QTemporaryDir dir;
    const QString empty = dir.filePath("empty.txt");
    const QString full = dir.filePath("full.txt");
    Touch(empty);
    Touch(full, "x");
    EXPECT_FALSE(Helper::FileExists(""));
    EXPECT_TRUE(Helper::FileExists(empty));
    EXPECT_FALSE(Helper::FileExistsNotEmpty(empty));
    EXPECT_TRUE(Helper::FileExistsNotEmpty(full));
    EXPECT_FALSE(Helper::FileExistsNotEmpty(dir.filePath("missing")));
    EXPECT_FALSE(Helper::RemoveFileIfExists(""));
    EXPECT_FALSE(Helper::RemoveFileIfExists(dir.filePath("missing")));
    EXPECT_TRUE(Helper::RemoveFileIfExists(full));
    EXPECT_FALSE(QFile::exists(full));
}

TEST(Files, RemoveMatchingFilesDeletesOnlyMatches)
{
    QTemporaryDir dir;
    Touch(dir.filePath("a.tmp"));
    Touch(dir.filePath("b.tmp"));
    Touch(dir.filePath("keep.tmpx"));
    CoutCapture out;
    EXPECT_EQ(Helper::RemoveMatchingFiles(QDir(dir.path()), {"*.tmp"}), 2);
    // The pattern removal prints the same RemoveFileList line, here with the count of the two
    // matches.
    EXPECT_EQ(out.Text(), "Helper::RemoveFileList() -> 2 File(s) deleted.\n");
    EXPECT_TRUE(QFile::exists(dir.filePath("keep.tmpx")));
    out.Clear();
    EXPECT_EQ(Helper::RemoveMatchingFiles(QDir(dir.path()), {}), 0);
    EXPECT_TRUE(QFile::exists(dir.filePath("keep.tmpx")));
    // With no patterns nothing matches, nothing is deleted and no line is printed.
    EXPECT_EQ(out.Text(), "");
}

TEST(Files, RemoveFileListSkipsMissingFiles)
{
    QTemporaryDir dir;
    Touch(dir.filePath("one"));
    CoutCapture out;
    EXPECT_EQ(Helper::RemoveFileList(QDir(dir.path()), {"missing1", "missing2"}), 0);
    EXPECT_EQ(out.Text(), "");
    // A folder that does not exist deletes nothing, and as the final check shows, prints nothing
    // either.
    EXPECT_EQ(Helper::RemoveFileList(QDir(dir.filePath("nofolder")), {"one"}), 0);
    EXPECT_EQ(Helper::RemoveFileList(QDir(dir.path()), {"missing", "one"}), 1);
    EXPECT_EQ(out.Text(), "Helper::RemoveFileList() -> 1 File(s) deleted.\n");
}
