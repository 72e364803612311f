// The history entries: the readers of one entry file with their defaults,
// clamps and damaged files, the thumbnail beside an entry, and the clearing
// of the history through a real main window in a temporary HOME.
#include "mainwindow/HDRMainWindow.h"

#include "HistoryFixture.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

using namespace HistoryFixture;

namespace {
// One row of the reader table: the bytes written as the entry file and what each of the eight
// readers must return for them. A null content is not the same as an empty one: null writes no
// file at all, while "" writes an empty file.
struct SReadCase
{
    const char* name;
    QByteArray content; // the entry file as bytes; null: no file
    int imageCount;
    QStringList imagePaths;
    int dayNumber;
    QString added;
    QString camera;
    int width;
    int height;
    QString project;
};

// Bytes with neither line breaks nor "=", so no key can be read from them.
QByteArray HistoryJunk()
{
    QByteArray junk;
    for (int i = 0; i < 4096; ++i) {
        // 73 is odd and so shares no factor with 256, which makes the 4096 bytes run through all
        // 256 values sixteen times; for example, i = 0 gives 11 and i = 1 gives 84.
        char byte = char((i * 73 + 11) & 0xFF);
        // Only the three bytes that could start a key or end a line are swapped for 0xFE, so every
        // other byte value still reaches the reader.
        if (byte == '=' || byte == '\n' || byte == '\r')
            byte = char(0xFE);
        junk.append(byte);
    }
    return junk;
}
} // namespace

TEST(HistoryEntries, ReadersGiveTheDefaultsOfAbsentKeysClampTheCountAndSurviveDamagedFiles)
{
    TempHome home;
    const QStringList three = {"d:/photos/a.jpg", QString(), QString()};
    const QByteArray full = "Date=12.12.2026\nTime=18:30\nImages=2\nImagePath_00000=d:/p/one.jpg\n"
                            "ImagePath_00001=d:/p/two.jpg\nNumberOfDay=2461387\nCameraData=Camera X\n"
                            "Width=4000\nHeight=3000\nProjectPath=d:/projects/p.zavaveRudizProject\n";
    // The rows show the defaults of absent keys: 1 image, day 134217727, ", " for date and time
    // joined while both are empty, and -1 for width and height. Keys that are present but not
    // numbers read as 0. A negative count reads as 0 and gives no paths. The path list is padded
    // with null strings up to the count. "cut short" ends just after the nine letters "ImagePath"
    // of the second path line, so that line has no "=" and every later key takes its default.
    const SReadCase cases[] = {
        {"no keys", "", 1, {}, 134217727, ", ", "", -1, -1, ""},
        {"no file", QByteArray(), 1, {}, 134217727, ", ", "", -1, -1, ""},
        {"all keys", full, 2, {"d:/p/one.jpg", "d:/p/two.jpg"}, 2461387, "12.12.2026, 18:30", "Camera X", 4000, 3000,
         "d:/projects/p.zavaveRudizProject"},
        {"three images, one path", "Images=3\nImagePath_00000=d:/photos/a.jpg\n", 3, three, 134217727, ", ", "",
         -1, -1, ""},
        {"date only", "Date=12.12.2026\n", 1, {}, 134217727, "12.12.2026, ", "", -1, -1, ""},
        {"negative count", "Images=-5\nImagePath_00000=x\n", 0, {}, 134217727, ", ", "", -1, -1, ""},
        {"count no number", "Images=many\nNumberOfDay=soon\nWidth=wide\n", 0, {}, 0, ", ", "", 0, -1, ""},
        {"binary junk", HistoryJunk(), 1, {}, 134217727, ", ", "", -1, -1, ""},
        {"cut short", full.left(full.indexOf("ImagePath_00001") + 9), 2, {"d:/p/one.jpg", QString()}, 134217727,
         "12.12.2026, 18:30", "", -1, -1, ""},
    };
    // Each case gets its own file name, so a file written by an earlier case cannot be read by a
    // later one, above all by "no file".
    int index = 0;
    for (const SReadCase& c : cases) {
        const QString path = home.Path() + QString("/entries/hist_%1.ini").arg(index++);
        if (!c.content.isNull()) {
            ASSERT_TRUE(WriteBytes(path, c.content)) << c.name;
        }
        EXPECT_EQ(HDRMainWindow::historyEntryImageCount(path), c.imageCount) << c.name;
        EXPECT_EQ(HDRMainWindow::historyEntryImagePaths(path), c.imagePaths) << c.name;
        EXPECT_EQ(HDRMainWindow::historyEntryDayNumber(path), c.dayNumber) << c.name;
        EXPECT_EQ(HDRMainWindow::historyEntryAdded(path), c.added) << c.name;
        EXPECT_EQ(HDRMainWindow::historyEntryCameraData(path), c.camera) << c.name;
        EXPECT_EQ(HDRMainWindow::historyEntryWidth(path), c.width) << c.name;
        EXPECT_EQ(HDRMainWindow::historyEntryHeight(path), c.height) << c.name;
        EXPECT_EQ(HDRMainWindow::historyEntryProjectPath(path), c.project) << c.name;
    }
}

// The paths use five-digit keys (00000 to 99999), so a count of one billion is read as 100000.
// Only the first and last keys exist in the file, so the other 99998 paths come back null.
TEST(HistoryEntries, AHugeImageCountIsClampedToTheFiveDigitKeys)
{
    TempHome home;
    const QString path = home.Path() + "/hist_huge.ini";
    ASSERT_TRUE(WriteBytes(path, "Images=1000000000\nImagePath_00000=first\nImagePath_99999=last\n"));
    EXPECT_EQ(HDRMainWindow::historyEntryImageCount(path), 100000);
    const QStringList paths = HDRMainWindow::historyEntryImagePaths(path);
    ASSERT_EQ(paths.size(), 100000);
    EXPECT_EQ(paths.first(), "first");
    EXPECT_EQ(paths.last(), "last");
    EXPECT_EQ(paths.count(QString()), 99998);
}

// The rows show that only the file name is rewritten, never a folder, even one holding "hist" or
// ".ini". Every "hist" in the name becomes "image" and ".ini" becomes ".png". The match is
// case-sensitive: "Hist_7" keeps its name and only the extension changes.
TEST(HistoryEntries, TheThumbnailRuleRewritesTheFileNameOnly)
{
    const struct
    {
        QString entry;
        QString thumbnail;
    } cases[] = {
        {"/home/u/ZavaveRudiz 1/History/hist_0001.ini", "/home/u/ZavaveRudiz 1/History/image_0001.png"},
        {"/data/histology/ZavaveRudiz 1/History/hist_0001.ini", "/data/histology/ZavaveRudiz 1/History/image_0001.png"},
        {"/x.ini/History/myhist_hist.ini", "/x.ini/History/myimage_image.png"},
        {"/h/History/Hist_7.ini", "/h/History/Hist_7.png"},
        {"hist.ini", "image.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HistoryThumbnailPath(c.entry), c.thumbnail) << c.entry.toStdString();
}

// The history folder is the user folder plus "History/". Only the hist*.ini files and their
// thumbnails are removed. Files without "hist" in their name, a "hist" file that is not ".ini", an
// image with no matching entry, and a folder named like an entry all remain, and so does the
// history folder itself.
TEST(HistoryEntries, ClearingDeletesEntriesAndTheirThumbnailsAndKeepsEverythingElse)
{
    EnsureQtApp();
    TempHome home;
    ASSERT_TRUE(home.MakeUserFolder());
    EngineScreen screen;
    std::unique_ptr<HDRMainWindow> window;
    {
        // The capture takes the console output of building the window; the one before the reset
        // does the same for tearing it down.
        CoutCapture quiet;
        window = std::make_unique<HDRMainWindow>(0, QString(), "Linux Test");
    }
    const QString folder = window->historyFolder();
    EXPECT_EQ(folder, home.UserFolder() + "History/");

    ASSERT_TRUE(WriteImageEntry(folder, "hist_0001.ini", {"d:/a.jpg"}, Today()));
    ASSERT_TRUE(WriteImageEntry(folder, "hist_0002.ini", {"d:/b.jpg"}, QVariant()));
    ASSERT_TRUE(WriteEntry(folder + "projecthist.ini", {{"ProjectPath", "d:/p.zavaveRudizProject"}}));
    const QStringList kept = {"README", "notes.txt", "photo.ini", "image_0009.png", "hist_notes.txt"};
    for (const QString& name : kept)
        ASSERT_TRUE(WriteBytes(folder + name, "keep"));
    ASSERT_TRUE(QDir().mkpath(folder + "hist_folder.ini"));

    window->clearHistory();

    QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    QStringList expected = kept;
    expected << "hist_folder.ini";
    expected.sort();
    EXPECT_EQ(left, expected);
    EXPECT_TRUE(QDir(folder).exists());

    CoutCapture quiet;
    window.reset();
}
