#include "toolkit/GUI_Questions.h"
#include "toolkit/Helper_FileNames.h"

#include "tests/common/DialogRecorder.h"
#include "tests/common/QtPrinters.h"
#include "tests/common/QtTestApp.h"

#include <QFile>
#include <QTemporaryDir>

#include <vector>

#include <gtest/gtest.h>

namespace {
void TouchFile(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}
} // namespace

TEST(FileNames, NumberedAndAppended)
{
    EXPECT_EQ(Helper::NumberedFileName("/t", "clip", "mp4", 12), "/t/clip 12.mp4");
    EXPECT_EQ(Helper::AppendChar("ab", 'c'), "abc");
    EXPECT_EQ(Helper::AppendChar("a", char(0xE9)), QString("a") + QChar(0xE9));
}

TEST(FileNames, NextFreeFileName)
{
    const struct
    {
        const char* path;
        const char* expected;
    } cases[] = {
        {"/t/clip.mp4", "/t/clip 2.mp4"}, {"/t/a.b.mp4", "/t/a.b 2.mp4"}, {"", ""},
        {"clip.mp4", ""},               {"/t/clip", ""},                {"/t/.mp4", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Helper::NextFreeFileName(c.path, false), c.expected) << c.path;

    QTemporaryDir dir;
    const QString source = dir.path() + "/clip.mp4";
    EXPECT_EQ(Helper::NextFreeFileName(source, true), dir.path() + "/clip 2.mp4");
    TouchFile(dir.path() + "/clip 2.mp4");
    EXPECT_EQ(Helper::NextFreeFileName(source, true), dir.path() + "/clip 3.mp4");
    // Without the search the second name comes back even though it exists.
    EXPECT_EQ(Helper::NextFreeFileName(source, false), dir.path() + "/clip 2.mp4");
}

TEST(FileNames, SaveDialogNeverHandsBackTheSource)
{
    EnsureQtApp();
    QTemporaryDir dir;
    const QString source = dir.path() + "/clip.mp4";
    TouchFile(source);
    TouchFile(dir.path() + "/clip 2.mp4");
    DialogRecorder dialogs;

    // A proposal that exists (here the source) starts the dialog at the first
    // free name with the extension; choosing the source gives its first free
    // numbered name, without a question.
    dialogs.QueuePath(source);
    QString suffix = "mp4";
    EXPECT_EQ(GUI::GetSaveFileName(nullptr, "Video speichern", dir.path() + "/clip", "*.mp4", suffix, source),
              dir.path() + "/clip 3.mp4");
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].kind, GUI::EDialogKind::SaveFile);
    EXPECT_EQ(dialogs.requests[0].title, "Video speichern");
    EXPECT_EQ(dialogs.requests[0].startPath, dir.path() + "/clip_1.mp4");

    // A free proposal starts at itself with the extension; another choice passes.
    dialogs.answers.push_back(GUI::SDialogAnswer{true, dir.path() + "/Mein Video.mp4", "*.mp4"});
    suffix = "mp4";
    EXPECT_EQ(GUI::GetSaveFileName(nullptr, "Video speichern", dir.path() + "/Mein Video", "*.mp4", suffix, source),
              dir.path() + "/Mein Video.mp4");
    EXPECT_EQ(dialogs.requests[1].startPath, dir.path() + "/Mein Video.mp4");
    EXPECT_EQ(suffix, "*.mp4");

    // Cancel and an empty start give an empty path.
    EXPECT_EQ(GUI::GetSaveFileName(nullptr, "c", dir.path() + "/x", "*.mp4", suffix, source), "");
    EXPECT_EQ(GUI::GetSaveFileName(nullptr, "c", "", "*.mp4", suffix, source), "");
    EXPECT_EQ(dialogs.requests.size(), 3u);

    // A source that cannot be split has no numbered alternative: choosing it gives nothing.
    dialogs.QueuePath("clip.mp4");
    EXPECT_EQ(GUI::GetSaveFileName(nullptr, "c", dir.path() + "/x", "*.mp4", suffix, "clip.mp4"), "");
}

// The written path decides: a choice without the extension, or with another
// one, is checked as the path the writer makes of it.
TEST(FileNames, SaveDialogChecksThePathReallyWritten)
{
    EnsureQtApp();
    QTemporaryDir dir;
    const QString source = dir.path() + "/clip.mp4";
    const QString other = dir.path() + "/other.mp4";
    TouchFile(source);
    TouchFile(other);
    const auto written = [](const QString& chosen) { return chosen.left(chosen.lastIndexOf('.')) + ".mp4"; };
    const struct
    {
        const char* name;
        QString answer;
        std::vector<bool> questions; // the answers to the overwrite questions asked
        QString result;
    } cases[] = {
        {"source without extension", dir.path() + "/clip", {}, dir.path() + "/clip 2.mp4"},
        {"source with another extension", dir.path() + "/clip.mov", {}, dir.path() + "/clip 2.mp4"},
        {"source through another spelling", dir.path() + "/./clip", {}, dir.path() + "/clip 2.mp4"},
        {"other file declined", dir.path() + "/other", {false}, QString()},
        {"other file accepted", dir.path() + "/other.avi", {true}, dir.path() + "/other.avi"},
        {"free name", dir.path() + "/new", {}, dir.path() + "/new.mp4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DialogRecorder dialogs;
        dialogs.QueuePath(c.answer);
        for (bool answer : c.questions)
            dialogs.QueueAccept(answer);
        QString suffix = "mp4";
        EXPECT_EQ(GUI::GetSaveFileName(nullptr, "Video speichern", dir.path() + "/Mein Video", "*.mp4", suffix,
                                       source, {}, written),
                  c.result);
        ASSERT_EQ(dialogs.requests.size(), 1 + c.questions.size());
        for (size_t i = 1; i < dialogs.requests.size(); ++i)
            EXPECT_EQ(dialogs.requests[i].text, "Datei existiert bereits. Überschreiben?");
    }
}
