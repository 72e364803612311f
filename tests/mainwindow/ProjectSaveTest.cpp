// Saving projects: the general keys and side files, the undo copies, the
// swap that keeps the previous project whole on failure, the save commands,
// the save question and the recovery save.
#include "ProjectFixture.h"
#include "mainwindow/HDRMainWindow.h"

#include "app/HDROptionsWindow.h"
#include "model/series/CExposureSeries.h"
#include "toolkit/HDRProgressWindow.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/DialogRecorder.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/ProgressRecorder.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"
#include "tests/common/UsageEventRecorder.h"

#include "engine/core/MP_State.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {
// Fixture with nothing of its own; it only groups the save tests under their own name.
class ProjectSave : public ProjectFixture
{
};
} // namespace

TEST_F(ProjectSave, SaveAsWritesTheGeneralKeysAndTheSeriesSideFiles)
{
    LoadImage();
    DialogRecorder dialogs;
    UsageEventRecorder events;
    // The chosen name has no extension; the saved file gets ".zavaveRudizProject" appended.
    ASSERT_TRUE(SaveAs(dialogs, m_work + "/Beach"));
    const QString project = m_work + "/Beach.zavaveRudizProject";
    ASSERT_TRUE(QFileInfo(project).isFile());
    QSettings settings(project, QSettings::IniFormat);
    // The general keys with their expected values; VideoFilePath must be present even though no
    // video is loaded.
    EXPECT_EQ(settings.value("Version").toInt(), 200);
    EXPECT_TRUE(settings.value("PostProcessing").toBool());
    EXPECT_EQ(settings.value("SaveMode").toInt(), 8);
    EXPECT_FALSE(settings.value("IsActualProjectUndo").toBool());
    EXPECT_FALSE(settings.value("VideoIsLoaded").toBool());
    EXPECT_TRUE(settings.contains("VideoFilePath"));
    // The series writes its side files into the data folder; without undo copies set up in this
    // test, no timeline.ini is among them.
    const QStringList side = QDir(m_work + "/Beach.lumvexvideodata").entryList(QDir::Files);
    EXPECT_FALSE(side.isEmpty());
    EXPECT_FALSE(side.contains("timeline.ini"));
    EXPECT_EQ(m_window->projectPath(), project);
    EXPECT_TRUE(m_window->windowTitle().endsWith(" - " + project)) << m_window->windowTitle().toStdString();
    // One save records one usage event and raises the saved-projects counter in statistic.ini to
    // 1.
    EXPECT_EQ(events.events.count("0105_SaveProject"), 1);
    EXPECT_EQ(QSettings(m_home.UserFolder() + "statistic.ini", QSettings::IniFormat).value("m_iProjectsSaved").toInt(),
              1);
    // Nothing of the preparation stays beside the project.
    EXPECT_EQ(QDir(m_work).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 2);
}

// The appended extension is compared case-sensitively: "Dune.ZAVAVERUDIZPROJECT" does not count as
// having it and gets a second extension.
TEST_F(ProjectSave, TheExtensionIsAppendedUnlessPresentInTheExactCase)
{
    LoadImage();
    DialogRecorder dialogs;
    const struct
    {
        const char* chosen;
        const char* stored;
    } cases[] = {
        {"Beach", "Beach.zavaveRudizProject"},
        {"Sea.zavaveRudizProject", "Sea.zavaveRudizProject"},
        {"Dune.ZAVAVERUDIZPROJECT", "Dune.ZAVAVERUDIZPROJECT.zavaveRudizProject"},
    };
    for (const auto& c : cases) {
        // Marks the work changed again before each save-as, since the previous save cleared the
        // mark.
        m_window->saveProjectAct->setEnabled(true);
        ASSERT_TRUE(SaveAs(dialogs, m_work + "/" + c.chosen)) << c.chosen;
        EXPECT_EQ(m_window->projectPath(), m_work + "/" + c.stored);
        EXPECT_TRUE(QFileInfo(m_work + "/" + c.stored).isFile()) << c.stored;
    }
}

TEST_F(ProjectSave, TheProposedNameIsTheVideoElseTheSeriesElseMyProject)
{
    // With no queued answers, every dialog is cancelled, so each call only records the proposed
    // path.
    DialogRecorder dialogs; // cancels every dialog
    m_window->saveProjectAs();
    ASSERT_EQ(dialogs.requests.size(), 1u);
    // With nothing loaded, the proposed name is MyProject.
    EXPECT_TRUE(dialogs.requests[0].startPath.endsWith("/MyProject.zavaveRudizProject"));
    EXPECT_EQ(dialogs.requests[0].title, "Projekt speichern");

    LoadImage();
    m_window->saveProjectAs();
    // With a series loaded, the proposed name is the series name built with 30, which must not be
    // empty.
    EXPECT_TRUE(dialogs.requests[1].startPath.endsWith("/" + m_window->m_pExposureSeries->GetSeriesName(30) +
                                                        ".zavaveRudizProject"));
    EXPECT_FALSE(m_window->m_pExposureSeries->GetSeriesName(30).isEmpty());

    m_window->m_bVideoIsLoaded = true;
    // With a video loaded, only the last suffix is dropped: "holiday.clip.mp4" becomes
    // "holiday.clip".
    m_window->m_strVideoFilePath = "/videos/holiday.clip.mp4";
    m_window->saveProjectAs();
    EXPECT_TRUE(dialogs.requests[2].startPath.endsWith("/holiday.clip.zavaveRudizProject"));
    m_window->m_bVideoIsLoaded = false;
    // A cancelled dialog changes nothing.
    EXPECT_TRUE(m_window->projectPath().isEmpty());
    // After three cancelled dialogs, there is still no project path and the work is still unsaved.
    EXPECT_TRUE(m_window->saveProjectAct->isEnabled());
}

TEST_F(ProjectSave, UndoCopiesFollowTheLevelAndTheFlag)
{
    LoadImage();
    DialogRecorder dialogs;
    const QString data = m_work + "/Beach.lumvexvideodata";
    // The user folder holds temp0..temp2 with undo.dat contents "user0".."user2".
    MakeUndoFolders(m_home.UserFolder(), 3, "user");

    // Level 2 into a data folder holding temp0..temp5.
    MakeUndoFolders(data, 6, "old");
    MP_UI_SetUndoSave(1);
    m_window->m_iUndoLevel = 2;
    {
        CoutCapture out;
        // The data folder already there is replaced only after the question.
        dialogs.QueuePath(m_work + "/Beach");
        dialogs.QueueAccept(true);
        m_window->saveProjectAs();
        // A disabled save action shows that the save went through.
        ASSERT_FALSE(m_window->saveProjectAct->isEnabled());
        EXPECT_NE(out.Text().find("copyDir: "), std::string::npos);
    }
    // Level 2 copies level + 1 folders, temp0..temp2, from the user folder and removes the old
    // temp3..temp5.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Read(data + QStringLiteral("/temp%1/undo.dat").arg(i)), "user" + QByteArray::number(i));
    for (int i = 3; i < 6; ++i)
        EXPECT_FALSE(QFileInfo::exists(data + QStringLiteral("/temp%1").arg(i))) << i;
    EXPECT_EQ(QSettings(data + "/timeline.ini", QSettings::IniFormat).value("undolevel").toInt(), 2);

    // Level -1: temp0 upward to the first missing one goes; beyond a gap stays.
    Write(data + "/temp7/undo.dat", "beyond");
    m_window->m_iUndoLevel = -1;
    // At level -1, temp0..temp2 are removed, counting up to the first missing folder; temp7 beyond
    // the gap is left alone.
    m_window->saveProject();
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(QFileInfo::exists(data + QStringLiteral("/temp%1").arg(i))) << i;
    EXPECT_EQ(Read(data + "/temp7/undo.dat"), "beyond");
    EXPECT_EQ(QSettings(data + "/timeline.ini", QSettings::IniFormat).value("undolevel").toInt(), -1);

    // Flag off: "timeline.ini" goes, older temp folders stay.
    MakeUndoFolders(data, 2, "kept");
    // With undo saving off, timeline.ini is removed, while the existing temp folders and temp7
    // stay untouched.
    MP_UI_SetUndoSave(0);
    m_window->m_iUndoLevel = 1;
    m_window->saveProject();
    EXPECT_FALSE(QFileInfo::exists(data + "/timeline.ini"));
    EXPECT_EQ(Read(data + "/temp0/undo.dat"), "kept0");
    EXPECT_EQ(Read(data + "/temp1/undo.dat"), "kept1");
    EXPECT_EQ(Read(data + "/temp7/undo.dat"), "beyond");
}

TEST_F(ProjectSave, AFailedSaveLeavesThePreviousProjectWhole)
{
    LoadImage();
    DialogRecorder dialogs;
    ASSERT_TRUE(SaveAs(dialogs, m_work + "/Beach"));
    const QString project = m_work + "/Beach.zavaveRudizProject";
    const auto before = Snapshot(m_work);
    ProjectErrorClicker clicker;

    // DataFolderIsAFile blocks a new project's data folder with a file; FolderIsGone puts a file
    // where the project's folder should be.
    enum class EBreak { DataFolderIsAFile, FolderIsGone };
    const struct
    {
        const char* name;
        EBreak how;
        bool namesFolder; // the message names the project folder, else the file
    } cases[] = {
        {"data folder cannot be made", EBreak::DataFolderIsAFile, true},
        {"project folder is a file", EBreak::FolderIsGone, false},
    };
    // Each case breaks a save in its own way and must leave the work folder as it was after the
    // first save.
    for (const auto& c : cases) {
        ProgressRecorder progress;
        QString path = project;
        QString blocker;
        if (c.how == EBreak::DataFolderIsAFile) {
            path = m_work + "/Other.zavaveRudizProject";
            blocker = m_work + "/Other.lumvexvideodata";
        } else {
            blocker = m_work + "/notafolder";
            path = blocker + "/Beach.zavaveRudizProject";
        }
        // The blocker is a plain file whose content must survive the failed save.
        Write(blocker, "in the way");
        m_window->m_strProjectPath = path;
        m_window->saveProjectAct->setEnabled(true);
        m_window->saveProject();
        // The failed save leaves the work marked unsaved.
        EXPECT_TRUE(m_window->saveProjectAct->isEnabled()) << c.name;
        bool reported = false;
        // Every error message (type 2) must carry step id 9 and name the work folder or the
        // project file, as the case says.
        for (const auto& [message, overall] : progress.Messages()) {
            if (message.iType != 2)
                continue;
            reported = true;
            EXPECT_EQ(message.iStepId, 9);
            const QString named = c.namesFolder ? m_work : path;
            EXPECT_EQ(message.strText, "Dateifehler: " + named + " konnte nicht erstellt werden") << c.name;
        }
        EXPECT_TRUE(reported) << c.name;
        EXPECT_EQ(Read(blocker), "in the way");
        // Once the blocker is removed, the folder must match the snapshot taken before the cases,
        // so the failed save left nothing behind.
        QFile::remove(blocker);
        EXPECT_EQ(Snapshot(m_work), before) << c.name;
    }
}

TEST_F(ProjectSave, TheSaveQuestionDecidesWhatHappensToUnsavedWork)
{
    LoadImage();
    SetSafetyQuestions(true);
    DialogRecorder dialogs;
    QStringList buttons; // of the last question, read while it is open
    // The responder records each request, reads the button texts of a message box while it is
    // still open, and answers from the queue or with a default answer when the queue is empty.
    GUI::SetDialogResponder([&](const GUI::SDialogRequest& request) {
        dialogs.requests.push_back(request);
        if (auto* box = qobject_cast<QMessageBox*>(request.widget)) {
            buttons.clear();
            for (QAbstractButton* b : box->buttons())
                buttons << b->text();
        }
        GUI::SDialogAnswer answer = dialogs.answers.empty() ? GUI::SDialogAnswer() : dialogs.answers.front();
        if (!dialogs.answers.empty())
            dialogs.answers.pop_front();
        return answer;
    });
    const auto answer = [&](const char* button) {
        dialogs.answers.push_back(GUI::SDialogAnswer(true, {}, {}, QString::fromUtf8(button)));
    };
    // "Nein" returns 0 after exactly one question with "Abbrechen", "Ja" and "Nein".
    answer("Nein");
    EXPECT_EQ(m_window->askToSaveProject(), 0);
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].text, "Warnung");
    EXPECT_EQ(dialogs.requests[0].label, "Projekt nicht gespeichert. Speichern?");
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"Abbrechen", "Ja", "Nein"}));

    // "Abbrechen" returns -1.
    answer("Abbrechen");
    EXPECT_EQ(m_window->askToSaveProject(), -1);

    // "Ja" without a name asks for one; a cancelled name keeps the work.
    answer("Ja");
    // A cancelled file dialog after "Ja" returns -1, and the last request was a save-file dialog.
    dialogs.answers.push_back(GUI::SDialogAnswer(false));
    EXPECT_EQ(m_window->askToSaveProject(), -1);
    EXPECT_EQ(dialogs.requests.back().kind, GUI::EDialogKind::SaveFile);

    answer("Ja");
    dialogs.QueuePath(m_work + "/Beach");
    // "Ja" with a chosen name saves and returns 1.
    EXPECT_EQ(m_window->askToSaveProject(), 1);
    EXPECT_TRUE(QFileInfo(m_work + "/Beach.zavaveRudizProject").isFile());

    // With questions off, or for an example project, the call returns 0 without asking, so the
    // request count stays the same.
    const size_t asked = dialogs.requests.size();
    SetSafetyQuestions(false);
    EXPECT_EQ(m_window->askToSaveProject(), 0);
    SetSafetyQuestions(true);
    m_window->m_bExampleProject = true;
    EXPECT_EQ(m_window->askToSaveProject(), 0);
    EXPECT_EQ(dialogs.requests.size(), asked);
}

TEST_F(ProjectSave, AnExampleProjectIsNeverOverwritten)
{
    LoadImage();
    DialogRecorder dialogs;
    const QString example = m_work + "/2.zavaveRudizProject";
    // The example file's exact bytes are checked after the refused save.
    Write(example, "[General]\nVersion=200\n");
    m_window->m_strProjectPath = example;
    m_window->m_bExampleProject = true;
    m_window->saveProject();
    // Saving over the example shows exactly one box, leaves the file unchanged and keeps the work
    // unsaved.
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].text, "Beispielprojekte können nicht überschrieben werden.");
    EXPECT_EQ(Read(example), "[General]\nVersion=200\n");
    EXPECT_TRUE(m_window->saveProjectAct->isEnabled());
    // The recovery save refuses without a box.
    EXPECT_FALSE(m_window->saveProjectTo(m_work + "/Recover.zavaveRudizProject"));
    EXPECT_EQ(dialogs.requests.size(), 1u);
    // Under a new name it is saved.
    ASSERT_TRUE(SaveAs(dialogs, m_work + "/Mine"));
    EXPECT_TRUE(QFileInfo(m_work + "/Mine.zavaveRudizProject").isFile());
}

TEST_F(ProjectSave, TheRecoverySaveWritesOnlyWhatIsLoaded)
{
    const QString recover = m_home.UserFolder() + "Recover.zavaveRudizProject";
    // With nothing loaded, the recovery save returns false and writes no file.
    EXPECT_FALSE(m_window->saveProjectTo(recover));
    EXPECT_FALSE(QFileInfo::exists(recover));

    LoadImage();
    // A loaded series is written with its data folder, and the window's project path becomes the
    // recovery path.
    EXPECT_TRUE(m_window->saveProjectTo(recover));
    EXPECT_TRUE(QFileInfo(recover).isFile());
    EXPECT_TRUE(QFileInfo(m_home.UserFolder() + "Recover.lumvexvideodata").isDir());
    EXPECT_EQ(m_window->projectPath(), recover);

    ProjectErrorClicker clicker;
    Write(m_work + "/blocker", "x");
    // A file in place of the parent folder makes the recovery save return false.
    EXPECT_FALSE(m_window->saveProjectTo(m_work + "/blocker/Recover.zavaveRudizProject"));
}
