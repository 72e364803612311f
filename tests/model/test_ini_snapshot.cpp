/*
 * Checks that CIniSnapshot reads an INI file as it is now, even where QSettings' cache would still
 * give the old keys, and that values set through a snapshot never reach the file. Two helpers
 * write a file's bytes and restore its modification time, so a replacement can match the old file
 * in size and time.
 */
#include "model/IniSnapshot.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {
// True only when the file opens and every byte is written.
bool WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

bool SetModified(const QString& path, const QDateTime& time)
{
    QFile file(path);
    // The file is opened before setFileTime is called on it, and the result is false if either
    // step fails.
    return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
}
} // namespace

// A file read once, then replaced by one of the same size and modification
// time, as a renumbered undo folder's title within one millisecond (or one
// second on a coarse file system): QSettings' cache would give the old keys.
TEST(IniSnapshot, AFileReplacedUnderTheSameSizeAndTimeReadsAsItIsNow)
{
    // Three ways of putting the second file where the first was read.
    const struct
    {
        const char* how;
        std::function<bool(const QString& from, const QString& to)> replace;
    } cases[] = {
        {"renamed over it",
         [](const QString& from, const QString& to) { return QFile::remove(to) && QFile::rename(from, to); }},
        {"a folder renamed in its place",
         [](const QString& from, const QString& to) {
             // Removes the folder temp1 and renames temp2 into its place.
             const QString oldFolder = QFileInfo(to).absolutePath();
             return QDir(oldFolder).removeRecursively() && QDir().rename(QFileInfo(from).absolutePath(), oldFolder);
         }},
        {"rewritten in place",
         [](const QString& from, const QString& to) {
             QFile source(from);
             return source.open(QIODevice::ReadOnly) && WriteBytes(to, source.readAll());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        const QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkpath("temp1") && QDir(dir.path()).mkpath("temp2"));
        const QString read = dir.path() + "/temp1/datetime.ini";
        const QString next = dir.path() + "/temp2/datetime.ini";
        // Each QSettings is a temporary destroyed at the end of its statement, which writes its
        // file; P1 and P2 have the same length, so both files end up the same size.
        QSettings(read, QSettings::IniFormat).setValue("datetime", "P1");
        QSettings(next, QSettings::IniFormat).setValue("datetime", "P2");
        const QDateTime time = QFileInfo(read).lastModified();
        EXPECT_EQ(CIniSnapshot(read).Settings().value("datetime").toString(), "P1");
        // A plain QSettings read here leaves P1 in its cache for this file.
        EXPECT_EQ(QSettings(read, QSettings::IniFormat).value("datetime").toString(), "P1");
        ASSERT_TRUE(c.replace(next, read));
        // With the old modification time restored, size and time both match the file read before.
        ASSERT_TRUE(SetModified(read, time));
        const CIniSnapshot snapshot(read);
        EXPECT_EQ(snapshot.Settings().value("datetime").toString(), "P2");
        EXPECT_EQ(snapshot.Settings().status(), QSettings::NoError);
    }
}

TEST(IniSnapshot, AMissingFileHasNoKeysAndWritesStayInTheCopy)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    {
        // A snapshot of a file that does not exist has no keys and reports no error.
        CIniSnapshot missing(dir.path() + "/none.ini");
        EXPECT_TRUE(missing.Settings().allKeys().isEmpty());
        EXPECT_EQ(missing.Settings().status(), QSettings::NoError);
        missing.Settings().setValue("written", 1);
    }
    // The value set on the missing file's snapshot never created the file.
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/none.ini"));

    const QString path = dir.path() + "/kept.ini";
    ASSERT_TRUE(WriteBytes(path, "[General]\nkey=value\n"));
    {
        CIniSnapshot kept(path);
        EXPECT_EQ(kept.Settings().value("key").toString(), "value");
        kept.Settings().setValue("key", "changed");
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file's bytes are unchanged after the snapshot with the changed key is destroyed.
    EXPECT_EQ(file.readAll(), "[General]\nkey=value\n");
}
