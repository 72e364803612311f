// Copying and deleting folders: hidden entries, the override rule, and links
// that are never followed.
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/ProjectNames.h"

#include "tests/common/EngineScreen.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

namespace {
// Each test builds its own trees under m_root, a work folder in the temporary home.
class ProjectFolders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        ASSERT_TRUE(m_home.MakeUserFolder());
        m_window = std::make_unique<HDRMainWindow>(0, QString(), "Linux Test");
        m_root = m_home.Path() + "/work";
        ASSERT_TRUE(QDir().mkpath(m_root));
    }
    static void Write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A missing or unreadable file reads as the marker <missing>, so an absent file fails an
    // equality check with readable output.
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    TempHome m_home;
    EngineScreen m_screen;
    std::unique_ptr<HDRMainWindow> m_window;
    QString m_root;
};
} // namespace

TEST(ProjectNamesRule, FileBaseFolderAndDataFolderOfAPath)
{
    // Traced: the base drops only the last dot part (My.Beach.x gives My.Beach), and a dot in a
    // folder name such as a.b is not taken as an extension. A name without a dot is its own base.
    // The data folder is the folder plus the base plus .lumvexvideodata.
    const struct
    {
        const char* path;
        const char* file;
        const char* base;
        const char* folder;
        const char* data;
    } cases[] = {
        {"/w/Beach.zavaveRudizProject", "Beach.zavaveRudizProject", "Beach", "/w", "/w/Beach.lumvexvideodata"},
        {"/w/a.b/My.Beach.x", "My.Beach.x", "My.Beach", "/w/a.b", "/w/a.b/My.Beach.lumvexvideodata"},
        {"/w/NoExtension", "NoExtension", "NoExtension", "/w", "/w/NoExtension.lumvexvideodata"},
    };
    for (const auto& c : cases) {
        const SProjectNames names = ProjectNamesOf(c.path);
        EXPECT_EQ(names.file, c.file) << c.path;
        EXPECT_EQ(names.base, c.base) << c.path;
        EXPECT_EQ(names.folder, c.folder) << c.path;
        EXPECT_EQ(names.dataFolder, c.data) << c.path;
    }
}

TEST(ProjectNamesRule, ARelativePathIsMadeAbsoluteFirst)
{
    // A bare file name is resolved against the process's current directory before it is split.
    const SProjectNames names = ProjectNamesOf("Beach.zavaveRudizProject");
    EXPECT_EQ(names.folder, QDir::currentPath());
    EXPECT_EQ(names.dataFolder, QDir::currentPath() + "/Beach.lumvexvideodata");
}

TEST_F(ProjectFolders, CopyFromAMissingFolderFailsAndCreatesNothing)
{
    // Even with override on, a missing source fails and no target folder is created.
    EXPECT_FALSE(m_window->copyDir(m_root + "/missing", m_root + "/target", true));
    EXPECT_FALSE(QFileInfo::exists(m_root + "/target"));
}

TEST_F(ProjectFolders, CopyCreatesTheDestinationAndCopiesHiddenEntries)
{
    Write(m_root + "/src/a.dat", "a");
    Write(m_root + "/src/.hidden", "h");
    Write(m_root + "/src/.hiddenfolder/inner/b.dat", "b");
    // Three destination levels that do not exist yet are created, and dot-named files and folders
    // are copied along with the rest.
    EXPECT_TRUE(m_window->copyDir(m_root + "/src", m_root + "/new/deep/target", false));
    EXPECT_EQ(Read(m_root + "/new/deep/target/a.dat"), "a");
    EXPECT_EQ(Read(m_root + "/new/deep/target/.hidden"), "h");
    EXPECT_EQ(Read(m_root + "/new/deep/target/.hiddenfolder/inner/b.dat"), "b");
}

TEST_F(ProjectFolders, OverrideReplacesElseTheOldFileStaysAndTheCopyFails)
{
    Write(m_root + "/src/a.dat", "new");
    Write(m_root + "/src/sub/b.dat", "newb");
    Write(m_root + "/dst/a.dat", "old");
    Write(m_root + "/dst/sub/b.dat", "oldb");
    // Without override an existing file blocks the copy: it returns false, and neither the top
    // file nor the one in sub changes.
    EXPECT_FALSE(m_window->copyDir(m_root + "/src", m_root + "/dst", false));
    EXPECT_EQ(Read(m_root + "/dst/a.dat"), "old");
    EXPECT_EQ(Read(m_root + "/dst/sub/b.dat"), "oldb");
    // With override the same copy succeeds and both files take the new content.
    EXPECT_TRUE(m_window->copyDir(m_root + "/src", m_root + "/dst", true));
    EXPECT_EQ(Read(m_root + "/dst/a.dat"), "new");
    EXPECT_EQ(Read(m_root + "/dst/sub/b.dat"), "newb");
}

TEST_F(ProjectFolders, RemoveDirOfAMissingFolderSucceedsAndOfATreeRemovesAll)
{
    // Removing a folder that is not there counts as success.
    EXPECT_TRUE(m_window->removeDir(m_root + "/missing"));
    Write(m_root + "/tree/a/b/c/d.dat", "d");
    Write(m_root + "/tree/.h/e.dat", "e");
    Write(m_root + "/tree/f.dat", "f");
    // Nested, hidden and top-level entries all go, and so does the folder itself.
    EXPECT_TRUE(m_window->removeDir(m_root + "/tree"));
    EXPECT_FALSE(QFileInfo::exists(m_root + "/tree"));
}

TEST_F(ProjectFolders, RemoveAllFilesKeepsTheUndoFolders)
{
    const QString data = m_root + "/Beach.lumvexvideodata";
    Write(data + "/timeline.ini", "[General]\nundolevel=1\n");
    Write(data + "/CMap0000.dat", "c");
    Write(data + "/.hidden", "h");
    Write(data + "/temp0/undo.dat", "u0");
    Write(data + "/temp1/undo.dat", "u1");
    // Files, hidden ones included, are deleted, while the temp0 and temp1 folders keep their
    // undo.dat.
    EXPECT_TRUE(m_window->removeAllFilesInDir(data));
    EXPECT_FALSE(QFileInfo::exists(data + "/timeline.ini"));
    EXPECT_FALSE(QFileInfo::exists(data + "/CMap0000.dat"));
    EXPECT_FALSE(QFileInfo::exists(data + "/.hidden"));
    EXPECT_EQ(Read(data + "/temp0/undo.dat"), "u0");
    EXPECT_EQ(Read(data + "/temp1/undo.dat"), "u1");
    EXPECT_TRUE(m_window->removeAllFilesInDir(m_root + "/missing"));
}

TEST_F(ProjectFolders, LinksToOutsideFoldersAreNeverFollowed)
{
    const QString outside = m_root + "/outside";
    Write(outside + "/precious.dat", "p");
    Write(m_root + "/tree/own.dat", "o");
    // One link inside the tree and one at the top level, both pointing to a folder whose file must
    // survive every call below.
    ASSERT_TRUE(QFile::link(outside, m_root + "/tree/link"));
    ASSERT_TRUE(QFile::link(outside, m_root + "/toplink"));

    // Copied as a link, not as the outside folder's content.
    EXPECT_TRUE(m_window->copyDir(m_root + "/tree", m_root + "/copy", true));
    EXPECT_TRUE(QFileInfo(m_root + "/copy/link").isSymLink());
    // The copy holds a link with the same target rather than a copy of the outside folder's
    // content.
    EXPECT_EQ(QFileInfo(m_root + "/copy/link").symLinkTarget(), outside);

    EXPECT_TRUE(m_window->removeAllFilesInDir(m_root + "/tree"));
    EXPECT_TRUE(m_window->removeDir(m_root + "/copy"));
    EXPECT_TRUE(m_window->removeDir(m_root + "/tree"));
    // Removing a link removes only the link: it is gone afterwards, and the untouched precious.dat
    // shows the outside folder was not entered.
    EXPECT_TRUE(m_window->removeDir(m_root + "/toplink"));
    EXPECT_FALSE(QFileInfo(m_root + "/toplink").isSymLink());
    EXPECT_EQ(Read(outside + "/precious.dat"), "p");
}
