// A project save on a file system that runs full: the save reports failure
// and the earlier project stays byte for byte, opens with its state and undo
// history, and the work stays marked changed. Run as root the test mounts a
// small tmpfs (full by space, or by inodes so the save fails at every step in
// turn); otherwise a child process saves under a file-size limit.
#include "ProjectFixture.h"
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/HDRTimelineDockWidget.h"
#include "model/IProject.h"
#include "model/ModelState.h"
#include "model/series/ChunkedFiles.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/ProgressRecorder.h"
#include "tests/common/SelfRunEnvironment.h"
#include "tests/common/SmallFileSystem.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {
constexpr int kWidth = 200;
constexpr int kHeight = 150;

class ProjectSaveFailure : public ProjectFixture
{
protected:
    // A photograph of noise, so its side files do not compress away.
    void LoadNoise()
    {
        QImage image(kWidth, kHeight, QImage::Format_RGB888);
        QRandomGenerator random(7);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                image.setPixel(x, y, random.generate() & 0xFFFFFF);
        LoadImage(image);
    }
    // The first save, with two undo points carried along.
    void SaveFirst(const QString& folder)
    {
        for (int i = 0; i < 2; ++i) {
            Write(m_home.UserFolder() + QStringLiteral("temp%1/undo.dat").arg(i), QByteArray(115200, char('a' + i)));
            QSettings(m_home.UserFolder() + QStringLiteral("temp%1/datetime.ini").arg(i), QSettings::IniFormat)
                .setValue("datetime", QStringLiteral("Punkt %1").arg(i));
        }
        MP_UI_SetUndoSave(1);
        m_window->m_iUndoLevel = 1;
        m_window->m_pExposureSeries->m_vExposures.front()->m_fExposureValue = 0.5f;
        DialogRecorder dialogs;
        ASSERT_TRUE(SaveAs(dialogs, folder + "/Beach"));
        m_project = folder + "/Beach.zavaveRudizProject";
    }
    // A change of the work after the first save.
    void Change()
    {
        m_window->m_pExposureSeries->m_vExposures.front()->m_fExposureValue = 2.5f;
        uint16_t* image = m_window->m_pExposureSeries->m_vExposures.front()->m_pImage;
        for (int i = 0; i < kWidth * kHeight * 3; i += 7)
            image[i] = uint16_t(image[i] ^ 0x5555);
        m_window->saveProjectAct->setEnabled(true);
        m_window->updateWindowTitle();
    }
    // What a failed save must leave: the work marked changed, no staging
    // folder, the writer's message once.
    void ExpectRefused(const QString& folder, ProgressRecorder& progress, const std::string& context)
    {
        EXPECT_TRUE(m_window->saveProjectAct->isEnabled()) << context;
        EXPECT_TRUE(m_window->windowTitle().endsWith(" - *" + m_project)) << m_window->windowTitle().toStdString();
        EXPECT_TRUE(QDir(folder).entryList({".Beach.saving-*"}, QDir::AllEntries | QDir::Hidden).isEmpty()) << context;
        int writerMessages = 0;
        for (const auto& [message, overall] : progress.Messages())
            if (message.iType == 2 && message.strText.endsWith(" konnte nicht erstellt werden"))
                ++writerMessages;
        EXPECT_EQ(writerMessages, 1) << context;
    }
    // Opens the project in the window: the first save's exposure value and
    // both undo points come back.
    void ExpectFirstSaveOpens()
    {
        DialogRecorder dialogs; // "Nein" to saving the changed work first
        m_window->openProject(m_project);
        ASSERT_NE(m_window->m_pExposureSeries, nullptr);
        ASSERT_EQ(m_window->m_pExposureSeries->m_vExposures.size(), 1u);
        EXPECT_FLOAT_EQ(m_window->m_pExposureSeries->m_vExposures.front()->m_fExposureValue, 0.5f);
        EXPECT_EQ(m_window->m_iUndoLevel, 1);
        ASSERT_NE(m_window->m_pTimelineDock, nullptr);
        EXPECT_EQ(m_window->m_pTimelineDock->count(), 2);
    }

    // The noise photograph saved once in a work folder of the file system.
    QString SavedOnce(const SmallFileSystem& disk)
    {
        const QString folder = disk.Path() + "/work";
        EXPECT_TRUE(QDir().mkpath(folder));
        LoadNoise();
        SaveFirst(folder);
        return folder;
    }

    QString m_project;
};
} // namespace

TEST_F(ProjectSaveFailure, TooLittleSpaceForTheNewSideFilesKeepsTheFirstSave)
{
    SmallFileSystem disk;
    if (!disk.Mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here (needs root); the file-size limit test covers this road";
    std::cout << "[ using a 8 MB tmpfs ]" << std::endl;
    const QString folder = SavedOnce(disk);
    const auto first = Snapshot(folder);
    ASSERT_TRUE(first.count("Beach.lumvexvideodata/CMap0000.dat")) << "the first save wrote its side files";

    Change();
    // Room for the settings files, not for the new side files.
    ASSERT_TRUE(disk.Fill(kWidth * kHeight * 4));
    const qint64 freeBefore = QStorageInfo(folder).bytesAvailable();
    ProjectErrorClicker clicker;
    ProgressRecorder progress;
    m_window->saveProject();
    ExpectRefused(folder, progress, "space");
    EXPECT_EQ(Snapshot(folder), first);
    // Refused before anything was written: the disk holds no more than before.
    EXPECT_EQ(QStorageInfo(folder).bytesAvailable(), freeBefore);

    // Save-as under a new name fails the same way and the work stays with
    // the project it came from.
    {
        ProgressRecorder again;
        DialogRecorder dialogs;
        EXPECT_FALSE(SaveAs(dialogs, folder + "/Dune"));
        ExpectRefused(folder, again, "save as");
        EXPECT_EQ(m_window->projectPath(), m_project);
        EXPECT_EQ(Snapshot(folder), first);
    }
    ExpectFirstSaveOpens();
}

TEST_F(ProjectSaveFailure, AFailureAtEveryStepOfTheSaveKeepsTheFirstSave)
{
    SmallFileSystem disk;
    if (!disk.Mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here (needs root); the file-size limit test covers this road";
    std::cout << "[ using a tmpfs with an inode limit ]" << std::endl;
    const QString folder = SavedOnce(disk);
    const auto first = Snapshot(folder);
    Change();
    ProjectErrorClicker clicker;

    // Each budget lets the save make one more file or folder before the file
    // system is full: among them the one where the image's side file is
    // written and the ghost map's is not.
    int failures = 0;
    int participantFailures = 0;
    bool saved = false;
    for (unsigned long budget = 0; budget < 60 && !saved; ++budget) {
        ASSERT_TRUE(disk.LimitInodes(budget)) << budget;
        ProgressRecorder progress;
        CoutCapture out;
        m_window->saveProject();
        saved = !m_window->saveProjectAct->isEnabled();
        if (saved)
            break;
        ++failures;
        if (out.Text().find("CExposureSeries could not save its part") != std::string::npos)
            ++participantFailures;
        ExpectRefused(folder, progress, "inode budget " + std::to_string(budget));
        EXPECT_EQ(Snapshot(folder), first) << "inode budget " << budget;
    }
    ASSERT_TRUE(saved);
    EXPECT_GE(failures, 3);
    // The side files failed in the middle of the series' part at least once.
    EXPECT_GE(participantFailures, 1);
    ASSERT_TRUE(disk.LimitInodes(1000));
    // The last budget saved the change.
    EXPECT_NE(Snapshot(folder), first);
    DialogRecorder dialogs;
    m_window->openProject(m_project);
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    EXPECT_FLOAT_EQ(m_window->m_pExposureSeries->m_vExposures.front()->m_fExposureValue, 2.5f);
}

namespace {
// Another program writing to the same device: a participant of the project
// that joined before the series, so a save reaches it first; armed, it takes
// the device's last bytes, and the series' side files find no room.
class DeviceFiller : public IProject
{
public:
    explicit DeviceFiller(SmallFileSystem& disk) : m_disk(disk) {}
    bool SaveProject(QSettings&, const QString&) override
    {
        if (m_bArmed)
            m_bFilled = m_disk.FillUp();
        return true;
    }
    void LoadProject(QSettings&, const QString&) override {}

    bool m_bArmed = false;
    bool m_bFilled = false;

private:
    SmallFileSystem& m_disk;
};
} // namespace

TEST_F(ProjectSaveFailure, ADeviceThatRunsFullInTheSideFilesKeepsTheFirstSave)
{
    SmallFileSystem disk;
    if (!disk.Mounted())
        GTEST_SKIP() << "no tmpfs can be mounted here (needs root); the file-size limit test covers this road";
    DeviceFiller filler(disk);
    const QString folder = SavedOnce(disk);
    const auto& participants = IProject::s_vParticipants;
    const auto at = [&](const IProject* p) { return std::find(participants.begin(), participants.end(), p); };
    ASSERT_LT(at(&filler), at(m_window->m_pExposureSeries)) << "the filler saves before the series";
    const auto first = Snapshot(folder);
    Change();

    // The room check before the save passes; the room is gone when the
    // series writes its chunk files, here every one of them smaller than a
    // save file's 16 kB buffer, which reached the disk only at the commit.
    ModelState::SetParallelChunkWrites(true);
    SetChunkLimit(8 * 1024);
    struct LimitBack
    {
        ~LimitBack() { SetChunkLimit(0); }
    } limitBack;
    filler.m_bArmed = true;
    ProjectErrorClicker clicker;
    ProgressRecorder progress;
    CoutCapture out;
    m_window->saveProject();
    ASSERT_TRUE(filler.m_bFilled);
    EXPECT_NE(out.Text().find("CExposureSeries could not save its part"), std::string::npos) << out.Text();
    ExpectRefused(folder, progress, "full in the side files");
    bool told = false;
    for (const auto& [message, overall] : progress.Messages())
        told |= message.iType == 2 && message.strText == "Dateifehler: " + m_project + " konnte nicht erstellt werden";
    EXPECT_TRUE(told);
    EXPECT_EQ(Snapshot(folder), first);

    filler.m_bArmed = false;
    disk.Empty();
    ExpectFirstSaveOpens();
}

namespace {
// The child's part of the file-size limit test: saves the changed work over
// the project named in the environment and ends with 0 when the save
// reported failure.
constexpr const char* kChildVariable = "ZR_PROJECT_SAVE_FSIZE_CHILD";
} // namespace

TEST_F(ProjectSaveFailure, AFileSizeLimitStopsTheSideFilesAndKeepsTheFirstSave)
{
    const QByteArray childProject = qgetenv(kChildVariable);
    if (!childProject.isEmpty()) {
        // In the child: the same work, changed, saved under a limit that
        // lets the settings files through but not the image's side file.
        LoadNoise();
        MP_UI_SetUndoSave(0);
        m_project = QString::fromUtf8(childProject);
        m_window->m_strProjectPath = m_project;
        Change();
        // One chunk file per side file, so the image's (6 bytes a pixel) is
        // over the limit and the settings files are not.
        ModelState::SetParallelChunkWrites(false);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlim_t limit = 64 * 1024;
        rlimit fsize{limit, limit};
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &fsize), 0);
        ProjectErrorClicker clicker;
        ProgressRecorder progress;
        m_window->saveProject();
        ExpectRefused(QFileInfo(m_project).path(), progress, "file-size limit");
        return;
    }
    std::cout << "[ using a file-size limit (RLIMIT_FSIZE) on a child process ]" << std::endl;
    LoadNoise();
    SaveFirst(m_work);
    const auto first = Snapshot(m_work);

    QProcess child;
    QProcessEnvironment env = SelfRunEnvironment();
    env.insert(kChildVariable, m_project);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=ProjectSaveFailure.AFileSizeLimitStopsTheSideFilesAndKeepsTheFirstSave"});
    ASSERT_TRUE(child.waitForFinished(120000));
    const QByteArray output = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << output.data();
    EXPECT_TRUE(output.contains("CExposureSeries could not save its part")) << output.data();
    EXPECT_EQ(Snapshot(m_work), first);
    ExpectFirstSaveOpens();
}
