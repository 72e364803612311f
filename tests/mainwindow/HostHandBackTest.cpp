// The send pipeline on a real result: the file written beside the master or
// into the private export folder, the program started with one argument,
// the host hand-back and the host's export file in filter plug-in mode.
#include "MainRoadFixture.h"

#include "app/HDROptionsWindow.h"
#include "model/exposure/CExposure.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "toolkit/GUI_LineEdit.h"
#include "toolkit/HDRSlider.h"
#include "views/HDRImagePreview.h"
#include "views/HDRPreviewScrollArea.h"

#include "tests/common/MessageBoxFacts.h"
#include "tests/common/UnwritableFolder.h"
#include "tests/common/WidgetInput.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <optional>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The send code uses this fixed clock, so its date and time appear, as digits only, in the stamped
// names the first test expects.
QDateTime FixedSendClock()
{
    return QDateTime(QDate(2024, 1, 31), QTime(23, 59, 59));
}

// Adds to the road fixture a private TMPDIR, a photos folder, a recording script that stands in as
// the external program, and the fixed send clock.
class HostHandBack : public MainRoadFixture
{
protected:
    void SetUp() override
    {
        // TMPDIR points at m_temp from before the base set-up until after the base tear-down. This
        // keeps sendExportFolder, which a test checks starts with m_temp's path, inside a folder
        // that is deleted with the fixture.
        m_savedTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", m_temp.path().toLocal8Bit());
        MainRoadFixture::SetUp();
        m_photos = m_home.Path() + "/Photos";
        ASSERT_TRUE(QDir().mkpath(m_photos));
        m_record = m_home.Path() + "/args.txt";
        // The recording script reads this variable to know where to write its arguments, its pid
        // file and the release file it waits for.
        qputenv("ZR_RECORD_ARGS", m_record.toLocal8Bit());
        HDRMainWindow::setSendClock(&FixedSendClock);
    }
    void TearDown() override
    {
        // Writing the release file lets any recording script still polling end its loop now,
        // instead of running on for up to 10 s after the test.
        WriteFileBytes(m_record + ".release", QByteArray());
        HDRMainWindow::setSendClock(nullptr);
        MainRoadFixture::TearDown();
        qputenv("TMPDIR", m_savedTemp);
        qunsetenv("ZR_RECORD_ARGS");
    }
    // A program that records its pid and its arguments (each ended by a NUL,
    // a run by "END"), then waits for the release file (at most 10 s).
    QString RecordingProgram()
    {
        // Runs append to one record file, so several sends in one test add up there.
        // RecordedArguments later counts them by their "END" markers.
        const QString path = m_home.Path() + "/record_args";
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\necho $$ > \"$ZR_RECORD_ARGS.pid\"\n"
                   "for a in \"$@\"; do printf '%s\\0' \"$a\" >> \"$ZR_RECORD_ARGS\"; done\n"
                   "printf 'END\\0' >> \"$ZR_RECORD_ARGS\"\n"
                   "i=0; while [ ! -e \"$ZR_RECORD_ARGS.release\" ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done\n");
        file.close();
        // The window starts this path directly as a program, so it needs the owner's execute bit.
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        return path;
    }
    void SetEditor(int slot, const QString& program)
    {
        // The slot indexes the options window's editor line edits. The tests use slots 0 to 3, and
        // an empty text leaves a slot without a program.
        m_window->m_pOptionsWindow->m_pExternalPathLineEdit[slot]->setText(program);
    }
    void OpenMaster(const QString& name, int width = 320, int height = 240)
    {
        // The master lies in m_photos, so files written beside it land there as well.
        const QString path = m_photos + "/" + name;
        ASSERT_TRUE(WritePhotoLikeImage(path, width, height));
        Open({path});
    }
    // The arguments of the recorded runs, each run ending with "END".
    QStringList RecordedArguments(int runs)
    {
        QStringList arguments;
        // Polls for up to about 5 s, checking every 10 ms, until at least the given number of runs
        // have ended. It then returns whatever was last read, which is empty if the file never
        // appeared, so a failing comparison does not hang the test.
        for (int i = 0; i < 500; ++i) {
            QFile file(m_record);
            if (file.open(QIODevice::ReadOnly)) {
                // Each argument ends with a NUL. SkipEmptyParts drops the empty piece after the
                // last NUL, so one run with one argument gives two entries: the argument and
                // "END".
                arguments = QString::fromLocal8Bit(file.readAll()).split(QChar(0), Qt::SkipEmptyParts);
                if (arguments.count("END") >= runs)
                    break;
            }
            QTest::qWait(10);
        }
        return arguments;
    }
    // Returns the bits per pixel of the TIFF at path and stores its width. It returns 0 and leaves
    // width unchanged when the file cannot be loaded. 48 means three 16-bit channels and 24 means
    // three 8-bit channels.
    static int TiffBits(const QString& path, int* width)
    {
        FIBITMAP* bitmap = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0);
        if (!bitmap)
            return 0;
        const int bits = int(FreeImage_GetBPP(bitmap));
        *width = int(FreeImage_GetWidth(bitmap));
        FreeImage_Unload(bitmap);
        return bits;
    }
    // Deleted with the fixture, which also removes the private export folder that lies under it.
    QTemporaryDir m_temp;
    QByteArray m_savedTemp;
    QString m_photos;
    QString m_record;
};
} // namespace

TEST_F(HostHandBack, BesideTheMasterASendNeverOverwrites)
{
    const QString program = RecordingProgram();
    OpenMaster("IMG_1.jpg");
    SetEditor(0, program);
    UsageEventRecorder events;
    {
        CoutCapture quiet;
        m_window->sendResultImageTo();
    }
    // The name beside the master is the master's base name, "_LUMVEX Video" and ".tiff". The first
    // send takes this plain name.
    const QString first = m_photos + "/IMG_1_LUMVEX Video.tiff";
    int width = 0;
    // The sent file is 48 bits wide per pixel and as wide as the 320-pixel master.
    EXPECT_EQ(TiffBits(first, &width), 48);
    EXPECT_EQ(width, 320);
    EXPECT_EQ(RecordedArguments(1), (QStringList{first, "END"}));
    // Each send records the usage event "0106_ExportExternal" once.
    EXPECT_EQ(events.events.count("0106_ExportExternal"), 1);
    const QByteArray firstBytes = ReadFileBytes(first);
    {
        CoutCapture quiet;
        m_window->sendResultImageTo();
        m_window->sendResultImageTo();
    }
    // The second send finds the plain name taken and adds "_" plus the fixed clock's stamp. The
    // third finds that name taken too and appends " 2". None of them rewrites the first file.
    const QString stamped = m_photos + "/IMG_1_LUMVEX Video_20240131_235959.tiff";
    const QString next = m_photos + "/IMG_1_LUMVEX Video_20240131_235959 2.tiff";
    EXPECT_TRUE(QFileInfo(stamped).isFile());
    EXPECT_TRUE(QFileInfo(next).isFile());
    EXPECT_EQ(ReadFileBytes(first), firstBytes);
    EXPECT_EQ(RecordedArguments(3), (QStringList{first, "END", stamped, "END", next, "END"}));
}

// With the original-path option off, the result goes to sendExportFolder instead of beside the
// master.
TEST_F(HostHandBack, TheExportFolderIsPrivateAndLosesOnlyEarlierSends)
{
    const QString program = RecordingProgram();
    OpenMaster("IMG_1.jpg");
    SetEditor(0, program);
    m_window->m_pOptionsWindow->m_pUseOriginalPathCheckBox->setChecked(false);
    const QString folder = HDRMainWindow::sendExportFolder();
    ASSERT_TRUE(folder.startsWith(m_temp.path() + "/zavaverudiz-")) << folder.toStdString();
    ASSERT_TRUE(folder.endsWith("/ZAVAVERUDIZPelionExport/"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Of these five files, only the three image files must go. "a.tips.txt" shares a prefix with
    // "a.tif" and must stay, like "notes.txt".
    for (const char* name : {"a.tif", "b.jpg", "c.jp2", "notes.txt", "a.tips.txt"}) {
        QFile file(folder + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    CoutCapture out;
    m_window->sendResultImageTo();
    // QDir::Name sorts the list, so the exact list of remaining files is compared. The new result
    // is named after the master alone, without the suffix used beside it.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), (QStringList{"IMG_1.tiff", "a.tips.txt", "notes.txt"}));
    for (const char* name : {"a.tif", "b.jpg", "c.jp2"})
        EXPECT_NE(out.Text().find("Remove File: " + (folder + name).toStdString()), std::string::npos) << name;
    EXPECT_EQ(RecordedArguments(1), (QStringList{folder + "IMG_1.tiff", "END"}));
}

// What stands in the private folder's place decides whether anything is
// written: only a folder of mode 0700 of this user takes the export.
TEST_F(HostHandBack, ARefusedPrivateFolderWritesDeletesAndStartsNothing)
{
    const QString program = RecordingProgram();
    OpenMaster("IMG_1.jpg");
    SetEditor(0, program);
    m_window->m_pOptionsWindow->m_pUseOriginalPathCheckBox->setChecked(false);
    // The folder's name holds the effective user id, the same name sendExportFolder uses under
    // m_temp.
    const QString privateFolder = m_temp.path() + "/zavaverudiz-" + QString::number(geteuid());
    const QString elsewhere = m_home.Path() + "/elsewhere";
    ASSERT_TRUE(QDir().mkpath(elsewhere + "/ZAVAVERUDIZPelionExport"));
    QFile planted(elsewhere + "/ZAVAVERUDIZPelionExport/keep.tif");
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    planted.close();
    // prepare puts something in the private folder's place, and refused says whether the send must
    // then leave everything alone.
    struct SCase
    {
        const char* name;
        std::function<void()> prepare;
        bool refused;
    };
    // Only the first case is accepted, and runs checks that exactly one send went through. The
    // folder that the first case creates is removed by the clean-up at the top of the next round.
    const SCase cases[] = {
        {"absent", [] {}, false},
        {"link to another folder", [&] { ASSERT_TRUE(QFile::link(elsewhere, privateFolder)); }, true},
        {"plain file",
         [&] {
             QFile file(privateFolder);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         },
         true},
    };
    int runs = 0;
    for (const SCase& c : cases) {
        // The link goes first, so that the clean-up never follows it.
        QFile::remove(privateFolder);
        QDir(privateFolder).removeRecursively();
        c.prepare();
        // The record is removed so that, for a refused case, its absence shows that the program
        // was never started.
        QFile::remove(m_record);
        CoutCapture quiet;
        m_window->sendResultImageTo();
        if (c.refused) {
            // A started script would need a moment to write, so the test waits before checking
            // that nothing was recorded.
            QTest::qWait(200);
            EXPECT_FALSE(QFileInfo::exists(m_record)) << c.name;
            // The file planted in the link's target survives, and no export appears there, so a
            // refused send neither cleans up nor writes through the link.
            EXPECT_TRUE(QFileInfo(elsewhere + "/ZAVAVERUDIZPelionExport/keep.tif").isFile()) << c.name;
            EXPECT_FALSE(QFileInfo::exists(elsewhere + "/ZAVAVERUDIZPelionExport/IMG_1.tiff")) << c.name;
        } else {
            ++runs;
            struct stat info {};
            // lstat is used rather than stat so that a link would be described as itself. For the
            // created folder, the permission bits must be exactly 0700.
            ASSERT_EQ(lstat(QFile::encodeName(privateFolder).constData(), &info), 0);
            EXPECT_EQ(info.st_mode & 0777, 0700u) << c.name;
            EXPECT_TRUE(QFileInfo(privateFolder + "/ZAVAVERUDIZPelionExport/IMG_1.tiff").isFile()) << c.name;
            EXPECT_EQ(RecordedArguments(1).size(), 2) << c.name;
        }
    }
    // Removes the plain file left by the last case.
    QFile::remove(privateFolder);
    EXPECT_EQ(runs, 1);
}

TEST_F(HostHandBack, OneArgumentWhateverTheNameHolds)
{
    const QString program = RecordingProgram();
    m_photos = m_home.Path() + "/My Photos with blanks";
    ASSERT_TRUE(QDir().mkpath(m_photos));
    // The name holds quotes, a semicolon, a command substitution, an ampersand and blanks. The
    // folder above it holds blanks as well.
    OpenMaster("it's \"x\"; $(touch pwned) & y.jpg");
    SetEditor(0, program);
    {
        CoutCapture quiet;
        m_window->sendResultImageTo();
    }
    const QStringList arguments = RecordedArguments(1);
    // Exactly one argument followed by "END" shows that the whole path reached the program as a
    // single argument, not split at the blanks.
    ASSERT_EQ(arguments.size(), 2);
    EXPECT_TRUE(arguments[0].startsWith(m_photos + "/it's \"x\"; $(touch pwned) & y_")) << arguments[0].toStdString();
    EXPECT_TRUE(QFileInfo(arguments[0]).isFile());
    // No "pwned" file exists in either folder, so the "$(touch pwned)" in the name was never run
    // as a command.
    EXPECT_FALSE(QFileInfo::exists(QDir::currentPath() + "/pwned"));
    EXPECT_FALSE(QFileInfo::exists(m_photos + "/pwned"));
    // The send did not wait for the program: it still runs until released.
    const pid_t pid = pid_t(ReadFileBytes(m_record + ".pid").trimmed().toInt());
    ASSERT_GT(pid, 0);
    // kill with signal 0 only tests whether the pid exists. The script keeps running until
    // TearDown writes the release file, so it is found alive only if the send returned without
    // waiting.
    EXPECT_EQ(::kill(pid, 0), 0);
}

TEST_F(HostHandBack, TheHostTakesItsTargetAndPreviewModeReturns)
{
    const QString program = RecordingProgram();
    OpenMaster("IMG_1.jpg");
    struct SCase
    {
        const char* host;
        int slot; // -1: nothing is sent
    };
    // Host names are matched exactly. The lowercase variant and the empty name map to no slot, so
    // nothing is sent for them.
    const SCase cases[] = {{"Lightroom", 2}, {"Photoshop", 1}, {"Photoshop Elements", 3}, {"lightroom", -1}, {"", -1}};
    for (const SCase& c : cases) {
        for (int slot = 0; slot < 4; ++slot)
            SetEditor(slot, slot == c.slot ? program : QString());
        // The export target starts at 0 in each round, so for names without a slot,
        // m_iExternalIndex must stay 0.
        m_window->m_pOptionsWindow->setExportTarget(0);
        m_window->setImportApplication(c.host, QString());
        QFile::remove(m_record);
        // The photos folder is emptied each round so that the plain name is free again and no
        // stamp is added. The master has already been loaded.
        QDir(m_photos).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(m_photos));
        DialogRecorder dialogs; // a dialog for a program would mean a wrong target
        // The window is put into preview mode before the hand-back, and it must still be in
        // preview mode afterwards.
        CProgramState::Instance()->m_bPreviewMode = true;
        {
            CoutCapture quiet;
            m_window->exportToHostApplication();
        }
        EXPECT_TRUE(dialogs.requests.empty()) << c.host;
        EXPECT_TRUE(CProgramState::Instance()->m_bPreviewMode) << c.host;
        if (c.slot < 0) {
            QTest::qWait(100);
            EXPECT_FALSE(QFileInfo::exists(m_record)) << c.host;
            EXPECT_EQ(m_window->m_pOptionsWindow->m_iExternalIndex, 0) << c.host;
            continue;
        }
        EXPECT_EQ(m_window->m_pOptionsWindow->m_iExternalIndex, c.slot) << c.host;
        EXPECT_EQ(RecordedArguments(1), (QStringList{m_photos + "/IMG_1_LUMVEX Video.tiff", "END"})) << c.host;
    }
}

TEST_F(HostHandBack, InFilterPluginModeTheHostsFileIsWrittenAndTheProgramEnds)
{
    const QString program = RecordingProgram();
    OpenMaster("IMG_1.jpg");
    SetEditor(0, program);
    const QString exchange = m_home.Path() + "/Exchange";
    ASSERT_TRUE(QDir().mkpath(exchange));
    ASSERT_TRUE(WriteFileBytes(exchange + "/photo.tif", "earlier"));
    // With the plugin type "FILTER" and an export path and image set, the send writes the host's
    // file instead of starting the editor in slot 0.
    m_window->m_strPluginType = "FILTER";
    m_window->m_strExportPath = exchange;
    m_window->m_strExportImage = "photo.tif";
    MP_UI_SetAskSaveProject(1);
    CoutCapture out;
    m_window->sendResultImageToNo1();
    EXPECT_NE(ReadFileBytes(exchange + "/photo.tif"), QByteArray("earlier"));
    int width = 0;
    // The host's file replaces the earlier content as a 24-bit TIFF, and no other file appears in
    // the exchange folder.
    EXPECT_EQ(TiffBits(exchange + "/photo.tif", &width), 24);
    EXPECT_EQ(QDir(exchange).entryList(QDir::Files), QStringList{"photo.tif"});
    // The ask-save flag is cleared, exit is reported and the window is hidden, so the program ends
    // without the save question.
    EXPECT_EQ(MP_UI_GetAskSaveProject(), 0);
    EXPECT_NE(out.Text().find("HDRMainWindow::exit()\n"), std::string::npos);
    EXPECT_FALSE(m_window->isVisible());
    QTest::qWait(100);
    // The record never appears, so the editor in slot 0 was not started.
    EXPECT_FALSE(QFileInfo::exists(m_record));
}

TEST_F(HostHandBack, RefusedExchangeValuesKeepTheProgramOpen)
{
    const QString program = RecordingProgram();
    OpenMaster("IMG_1.jpg");
    SetEditor(0, program);
    const QString exchange = m_home.Path() + "/Exchange";
    const QString readOnly = m_home.Path() + "/ReadOnly";
    ASSERT_TRUE(QDir().mkpath(exchange));
    // Root writes into read-only folders: a folder in the file's place
    // makes the write fail for every user.
    ASSERT_TRUE(QDir().mkpath(readOnly + "/photo.tif"));
    ASSERT_TRUE(WriteFileBytes(exchange + "/photo.tif", "earlier"));
    const char* invalid = "Ungültige Exportangaben der Host-Anwendung.";
    const char* unwritten = "Die Exportdatei konnte nicht geschrieben werden.";
    struct SCase
    {
        QString path;
        QString image;
        const char* message;
    };
    // An empty path, a missing folder, an image name with path parts, an image name without an
    // extension, and one that is not a TIFF are all refused as invalid. The folder standing in the
    // file's place is accepted, but writing to it fails.
    const SCase cases[] = {
        {QString(), "photo.tif", invalid},
        {m_home.Path() + "/Missing", "photo.tif", invalid},
        {readOnly, "photo.tif", unwritten},
        {exchange, "../photo.tif", invalid},
        {exchange, "sub/photo.tif", invalid},
        {exchange, "photo", invalid},
        {exchange, "photo.psd", invalid},
    };
    m_window->m_strPluginType = "FILTER";
    for (const SCase& c : cases) {
        const std::string row = (c.path + " | " + c.image).toStdString();
        m_window->m_strExportPath = c.path;
        m_window->m_strExportImage = c.image;
        MessageBoxFactsRecorder boxes;
        MP_UI_SetAskSaveProject(1);
        CoutCapture out;
        {
            // The folder is made unwritable only for its own row, and only while that send runs.
            std::optional<UnwritableFolder> unwritable;
            if (c.path == readOnly)
                unwritable.emplace(readOnly);
            m_window->sendResultImageToNo1();
        }
        // Each refusal shows exactly one message box, with the text of its row.
        ASSERT_EQ(boxes.boxes.size(), 1u) << row;
        EXPECT_EQ(boxes.boxes[0].text, QString::fromUtf8(c.message)) << row;
        // A refused send keeps the window shown and the ask-save flag set, prints no exit, and
        // leaves the earlier exchange file untouched.
        EXPECT_TRUE(m_window->isVisible()) << row;
        EXPECT_EQ(MP_UI_GetAskSaveProject(), 1) << row;
        EXPECT_EQ(out.Text().find("HDRMainWindow::exit()"), std::string::npos) << row;
        EXPECT_EQ(ReadFileBytes(exchange + "/photo.tif"), QByteArray("earlier")) << row;
        // Hidden files are listed too, so that even a hidden file left in the read-only folder by
        // a failed write would be caught.
        EXPECT_TRUE(QDir(readOnly).entryList(QDir::Files | QDir::Hidden).isEmpty()) << row;
    }
    // After all rows, the editor has still never been started.
    QTest::qWait(100);
    EXPECT_FALSE(QFileInfo::exists(m_record));
}

// A click on the post-processing dock's export button sends the full-size
// result while preview mode is on, then returns to preview mode with the
// preview's zoom and scroll positions as they were.
TEST_F(HostHandBack, TheDockButtonSendsTheFullSizeAndKeepsTheView)
{
    const QString program = RecordingProgram();
    // A master of 2000 × 1500 makes the preview scale below 1. The sent width of 2000 then shows
    // that the full-size result, not the preview, was written.
    OpenMaster("IMG_1.jpg", 2000, 1500);
    ASSERT_LT(MP_UI_GetPreviewScalingFactor(), 1.0f);
    // Slot 2 is the slot the first host name maps to in the target test above.
    SetEditor(2, program);
    {
        CoutCapture quiet;
        m_window->setImportApplication("Lightroom", QString());
    }
    HDRImagePreview* preview = m_window->m_pImagePreview;
    preview->previewModeButton()->setChecked(true);
    ASSERT_TRUE(CProgramState::Instance()->m_bPreviewMode);
    TypeAndCommit(preview->zoomSlider()->spinBox(), "333");
    // Processing events lets the typed zoom take effect before the test reads it back.
    QCoreApplication::processEvents();
    ASSERT_EQ(preview->zoom(), 333);
    // Scroll positions at a half and a third of the maximum. Since scrollX is then above 0,
    // restoring it to its old value is a real check.
    preview->scrollArea()->horizontalScrollBar()->setValue(preview->scrollArea()->horizontalScrollBar()->maximum() / 2);
    preview->scrollArea()->verticalScrollBar()->setValue(preview->scrollArea()->verticalScrollBar()->maximum() / 3);
    const float zoom = preview->zoomSlider()->valueFraction();
    const int scrollX = preview->scrollArea()->horizontalScrollBar()->value();
    const int scrollY = preview->scrollArea()->verticalScrollBar()->value();
    ASSERT_GT(scrollX, 0);

    m_window->m_pPostProcessingDockWidget->show();
    auto* button = m_window->m_pPostProcessingDockWidget->findChild<QPushButton*>("m_pExportLRButton");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    MessageBoxFactsRecorder boxes; // the preview-mode question would come here
    {
        CoutCapture quiet;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    EXPECT_TRUE(boxes.boxes.empty());
    const QString sent = m_photos + "/IMG_1_LUMVEX Video.tiff";
    EXPECT_EQ(RecordedArguments(1), (QStringList{sent, "END"}));
    int width = 0;
    EXPECT_EQ(TiffBits(sent, &width), 48);
    EXPECT_EQ(width, 2000);
    // After the send, preview mode, the zoom value, the slider fraction and both scroll positions
    // are all as they were before.
    EXPECT_TRUE(CProgramState::Instance()->m_bPreviewMode);
    EXPECT_TRUE(preview->previewModeButton()->isChecked());
    EXPECT_EQ(preview->zoom(), 333);
    EXPECT_FLOAT_EQ(preview->zoomSlider()->valueFraction(), zoom);
    EXPECT_EQ(preview->scrollArea()->horizontalScrollBar()->value(), scrollX);
    EXPECT_EQ(preview->scrollArea()->verticalScrollBar()->value(), scrollY);
}

// A series whose exposures give no name is sent as "MyImage".
TEST_F(HostHandBack, ASeriesWithoutANameIsSentAsMyImage)
{
    const QString program = RecordingProgram();
    OpenMaster("IMG_1.jpg");
    SetEditor(0, program);
    m_window->m_pOptionsWindow->m_pUseOriginalPathCheckBox->setChecked(false);
    // Marking every exposure as synthetic leaves the series without a name taken from its
    // exposures.
    for (CExposure* exposure : m_window->m_pExposureSeries->m_vExposures)
        exposure->m_bSynthetic = true;
    {
        CoutCapture quiet;
        m_window->sendResultImageTo();
    }
    const QString folder = HDRMainWindow::sendExportFolder();
    // The fallback name "MyImage" is used in the private export folder.
    EXPECT_EQ(RecordedArguments(1), (QStringList{folder + "MyImage.tiff", "END"}));
    EXPECT_TRUE(QFileInfo(folder + "MyImage.tiff").isFile());
}
