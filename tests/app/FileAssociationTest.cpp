// The project file type under a temporary XDG data folder. Qt keeps the
// desktop's type database of a process for some seconds before it looks at
// the folders again, so a test that reads it waits until it is the one the
// test prepared (at once in a process of its own, as under ctest).
#include "app/ProjectFileAssociation.h"

#include "tests/common/DialogRecorder.h"
#include "tests/common/QtTestApp.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {
// Points XDG_DATA_HOME at the share folder of a fresh temporary folder and puts the earlier value
// back when destroyed. m_dir is declared first, so it exists when the constructor body calls
// Path().
class DataHome
{
public:
    DataHome() : m_saved(qgetenv("XDG_DATA_HOME")) { qputenv("XDG_DATA_HOME", Path().toLocal8Bit()); }
    ~DataHome() { qputenv("XDG_DATA_HOME", m_saved); }
    QString Path() const { return m_dir.path() + "/share"; }

private:
    QTemporaryDir m_dir;
    QByteArray m_saved;
};

QString ReadFile(const QString& path)
{
    QFile file(path);
    // An unreadable file gives an empty string, so a missing file fails the content checks instead
    // of stopping the test.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void WriteFile(const QString& path, const QByteArray& text)
{
    // Creates any missing parent folders first. The assert inside this void helper ends only the
    // helper, not the calling test.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Waits until the type database gives `expected` for files with the extension
// (after an earlier test of the process read it under another data folder).
bool TypeDatabaseShows(const QString& extension, const QString& expected)
{
    const QDeadlineTimer deadline(15000);
    for (;;) {
        // A new database is asked each round, by extension only, so no file has to exist. It polls
        // every 100 ms for at most 15 s.
        if (QMimeDatabase().mimeTypeForFile("file" + extension, QMimeDatabase::MatchExtension).name() == expected)
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
}

const QString identifier = "LUMVEX Video Pelion.Project";
const QString type = "application/x-lumvex-video-pelion-project";
} // namespace

TEST(FileAssociation, AFreshProfileGetsTheTypeTheExtensionAndTheProgram)
{
    EnsureQtApp();
    DataHome data;
    DialogRecorder recorder;
    // A fresh data folder must register without any message box.
    registerProjectFileType();
    EXPECT_TRUE(recorder.requests.empty());

    EXPECT_EQ(mimeTypeForIdentifier(identifier), type);
    const QString package = ReadFile(data.Path() + "/mime/packages/x-lumvex-video-pelion-project.xml");
    EXPECT_TRUE(package.contains("<mime-type type=\"" + type + "\">")) << package.toStdString();
    EXPECT_TRUE(package.contains("<comment>Lumvex Video Pelion Projektdatei</comment>"));
    EXPECT_TRUE(package.contains("<glob pattern=\"*.zavaveRudizProject\"/>"));

    const QString program = QCoreApplication::applicationFilePath();
    // The desktop entry is named after the program's file name plus .desktop, and it starts the
    // program with the chosen file as %f.
    const QString entry = ReadFile(data.Path() + "/applications/" + QFileInfo(program).fileName() + ".desktop");
    EXPECT_TRUE(entry.startsWith("[Desktop Entry]\n")) << entry.toStdString();
    EXPECT_TRUE(entry.contains("\nExec=\"" + program + "\" %f\n"));
    // The project type first, then the images a file manager may hand over.
    const QString mimeLine = entry.section("\nMimeType=", 1).section('\n', 0, 0);
    const QStringList types = mimeLine.split(';', Qt::SkipEmptyParts);
    ASSERT_FALSE(types.isEmpty()) << entry.toStdString();
    EXPECT_EQ(types.first(), type);
    for (const char* image : {"image/jpeg", "image/png", "image/tiff", "image/x-exr", "image/x-adobe-dng"})
        EXPECT_TRUE(types.contains(image)) << image << " in " << mimeLine.toStdString();
    // A desktop-entry list ends with a semicolon.
    EXPECT_TRUE(mimeLine.endsWith(';'));
}

TEST(FileAssociation, AnExtensionOfAnotherTypeIsNotTakenOver)
{
    EnsureQtApp();
    DataHome data;
    // Another type claims the same extension in a package of its own.
    const QByteArray other = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                             "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                             "  <mime-type type=\"application/x-other-editor\">\n"
                             "    <glob pattern=\"*.zavaveRudizProject\"/>\n"
                             "  </mime-type>\n"
                             "</mime-info>\n";
    const QString otherPath = data.Path() + "/mime/packages/x-other-editor.xml";
    WriteFile(otherPath, other);
    // Registering starts only once the database reports that other type, so the registration runs
    // against the competing claim.
    ASSERT_TRUE(TypeDatabaseShows(".zavaveRudizProject", "application/x-other-editor"));
    DialogRecorder recorder;
    // Registration still succeeds. The program's own package gets its comment but no glob, the
    // other package stays byte for byte as it was, and the desktop entry is written.
    EXPECT_TRUE(registerFileType(identifier, "Beschreibung", ".zavaveRudizProject", 1));

    const QString package = ReadFile(mimePackagePath(identifier));
    EXPECT_TRUE(package.contains("<comment>Beschreibung</comment>")) << package.toStdString();
    EXPECT_FALSE(package.contains("<glob"));
    EXPECT_EQ(ReadFile(otherPath).toUtf8(), other);
    EXPECT_TRUE(QFile::exists(desktopEntryPath()));
}

TEST(FileAssociation, AFolderThatCannotBeWrittenShowsOneWarningAndStops)
{
    EnsureQtApp();
    QTemporaryDir dir;
    const QString blocked = dir.path() + "/share";
    // A plain file where the data folder should be makes creating folders below it fail.
    WriteFile(blocked, "a file where the data folder should be");
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", blocked.toLocal8Bit());
    DialogRecorder recorder;
    EXPECT_FALSE(registerFileType(identifier, "Beschreibung", ".zavaveRudizProject", 1));
    // The variable is put back before the asserts, which could otherwise end the test with it
    // still changed.
    qputenv("XDG_DATA_HOME", saved);

    ASSERT_EQ(recorder.requests.size(), 1u);
    // Exactly one warning appears, and it names the desktop entry path that could not be written.
    EXPECT_EQ(recorder.requests.front().title, "Error in setting Registry values");
    EXPECT_EQ(recorder.requests.front().text,
              "registration database update failed for key '" + blocked + "/applications/" +
                  QFileInfo(QCoreApplication::applicationFilePath()).fileName() + ".desktop'.");
}
