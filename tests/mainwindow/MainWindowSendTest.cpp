// Sending the result image to another program: the refusals, the program
// chooser, the export folder and the filter plug-in hand-back.
#include "mainwindow/HDRMainWindow.h"

#include "app/HDROptionsWindow.h"
#include "model/exposure/CExposure.h"
#include "model/series/CExposureSeries.h"
#include "toolkit/GUI_ComboBox.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/DialogRecorder.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/MessageBoxFacts.h"
#include "tests/common/QtPrinters.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"
#include "tests/common/UsageEventRecorder.h"

#include "engine/core/MP_State.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <unistd.h>

#include <gtest/gtest.h>

#include <memory>

namespace {
// The refusal shown by both send actions in filter plug-in mode, shared by two tests.
const char kFilterPluginSendText[] =
    "Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.";

class MainWindowSend : public ::testing::Test
{
protected:
    // TMPDIR is redirected into m_temp so the export folder lands inside the test's temporary
    // directory. The old value is saved for TearDown.
    void SetUp() override
    {
        EnsureQtApp();
        ASSERT_TRUE(m_home.MakeUserFolder());
        m_savedTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", m_temp.path().toLocal8Bit());
    }
    // Restores TMPDIR and resets the ask-save flag to 1, since a test may change it.
    void TearDown() override
    {
        qputenv("TMPDIR", m_savedTemp);
        MP_UI_SetAskSaveProject(1);
    }
    std::unique_ptr<HDRMainWindow> Construct()
    {
        return std::make_unique<HDRMainWindow>(0, QString(), "Linux Test");
    }
    // Writes directly into the user folder's options.ini. The test calls it before constructing
    // the window.
    void WriteOptions(const QHash<QString, QVariant>& values) const
    {
        QSettings options(m_home.UserFolder() + "options.ini", QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            options.setValue(it.key(), it.value());
    }
    // An executable file that stands for an external program.
    QString MakeProgram(const QString& name) const
    {
        const QString path = m_home.Path() + "/" + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        return path;
    }
    // Builds a series with one exposure that is also the master. The file name is taken after
    // turning backslashes into slashes: "D:\\Fotos\\IMG_1.jpg" gives "IMG_1.jpg". Any series the
    // window already holds is deleted before being replaced.
    static void SetSeries(HDRMainWindow& w, const QString& masterPath)
    {
        auto* series = new CExposureSeries;
        auto* exposure = new CExposure;
        exposure->m_sFilePath = masterPath;
        exposure->m_sFileName = QString(masterPath).replace('\\', '/').section('/', -1);
        series->m_vExposures.push_back(exposure);
        series->m_pMaster = exposure;
        delete w.m_pExposureSeries;
        w.m_pExposureSeries = series;
    }
    TempHome m_home;
    QTemporaryDir m_temp;
    QByteArray m_savedTemp;
    EngineScreen m_screen;
};
} // namespace

TEST_F(MainWindowSend, FilterPluginModeRefusesTheSendActions)
{
    auto w = Construct();
    w->m_strPluginType = "FILTER";
    // Both send actions must be refused with the same box.
    for (QAction* action : {w->sendResultImageToAct, w->sendResultImageToPelionAct}) {
        MessageBoxFactsRecorder boxes;
        UsageEventRecorder events;
        // The actions stay disabled; their slots are reached directly.
        QMetaObject::invokeMethod(w.get(), action == w->sendResultImageToAct ? "sendResultImageToAction"
                                                                             : "sendResultImageToPelion");
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].title, "Info");
        EXPECT_EQ(boxes.boxes[0].text, QString::fromUtf8(kFilterPluginSendText));
        // A refused send records no usage event.
        EXPECT_TRUE(events.events.isEmpty());
    }
}

TEST_F(MainWindowSend, ASampleProjectIsNotExported)
{
    auto w = Construct();
    // Marking the project as an example refuses both send slots with one Ok box.
    w->m_bExampleProject = true;
    for (const char* slot : {"sendResultImageToAction", "sendResultImageToPelion"}) {
        MessageBoxFactsRecorder boxes;
        UsageEventRecorder events;
        QMetaObject::invokeMethod(w.get(), slot);
        ASSERT_EQ(boxes.boxes.size(), 1u) << slot;
        EXPECT_EQ(boxes.boxes[0].title, "Export nicht möglich");
        EXPECT_EQ(boxes.boxes[0].text, "Beispielprojekte können nicht exportiert werden.");
        EXPECT_EQ(boxes.boxes[0].buttons, QStringList{"Ok"});
        EXPECT_EQ(boxes.boxes[0].styleSheet, "QPushButton{min-width:50px; min-height: 20px}");
        EXPECT_TRUE(events.events.isEmpty()) << slot;
    }
}

TEST_F(MainWindowSend, WithoutAProgramTheUserIsAskedAndACancelEndsTheSend)
{
    auto w = Construct();
    SetSeries(*w, "/bilder/IMG_1.jpg");
    // The first dialog is a file chooser for the program. Cancelling it ends the send before the
    // master path is printed.
    DialogRecorder dialogs; // answers every dialog with a cancel
    CoutCapture out;
    w->sendResultImageTo();
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].kind, GUI::EDialogKind::OpenFile);
    EXPECT_EQ(dialogs.requests[0].title, "Programm auswählen");
    EXPECT_EQ(out.Text().find("MasterPath: "), std::string::npos);
}

TEST_F(MainWindowSend, AChosenProgramIsKeptAndTheSendNamesTheFileBesideTheMaster)
{
    const QString program = MakeProgram("bearbeiter");
    auto w = Construct();
    SetSeries(*w, "D:\\Fotos\\IMG_1.jpg");
    DialogRecorder dialogs;
    // The next file dialog answers with the prepared program path.
    dialogs.QueuePath(program);
    UsageEventRecorder events;
    CoutCapture out;
    w->sendResultImageTo();
    // The chosen program is stored in options.ini and shown by the options window.
    EXPECT_EQ(QSettings(m_home.UserFolder() + "options.ini", QSettings::IniFormat).value("external/editor"),
              program);
    EXPECT_EQ(w->m_pOptionsWindow->currentExternalEditorPath(), program);
    // The master's folder is printed with forward slashes even when the master path used
    // backslashes.
    EXPECT_NE(out.Text().find("MasterPath: D:/Fotos/\n"), std::string::npos) << out.Text();
    EXPECT_NE(out.Text().find("MasterName: IMG_1_LUMVEX Video\n"), std::string::npos) << out.Text();
    // No result image exists yet: nothing was written, so nothing is handed
    // over and nothing is counted.
    EXPECT_TRUE(events.events.isEmpty());
    // The export counter in statistic.ini stays at zero.
    EXPECT_EQ(QSettings(m_home.UserFolder() + "statistic.ini", QSettings::IniFormat).value("m_iImagesExported"), 0);
}

TEST_F(MainWindowSend, TheExportFolderLosesOnlyItsTiffAndJpegFiles)
{
    // With a program set and the original path turned off, the send goes to the export folder
    // instead of beside the master.
    WriteOptions({{"external/editor", MakeProgram("bearbeiter")}, {"external/useoriginalpath", false}});
    auto w = Construct();
    const QString folder = HDRMainWindow::sendExportFolder();
    // The folder lies in TMPDIR, in a subfolder carrying the effective user id.
    EXPECT_EQ(folder, m_temp.path() + "/zavaverudiz-" + QString::number(geteuid()) + "/ZAVAVERUDIZPelionExport/");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Of these files, a.tif, b.tiff, c.jpg and d.jp2 must be removed. keep.png, notes.txt and
    // a.tips.txt stay, so only whole suffixes count.
    for (const char* name : {"a.tif", "b.tiff", "c.jpg", "d.jp2", "keep.png", "notes.txt", "a.tips.txt"}) {
        QFile file(folder + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    CoutCapture out;
    w->sendResultImageTo();
    // entryList sorted by name gives a fixed order for the comparison.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), (QStringList{"a.tips.txt", "keep.png", "notes.txt"}));
    EXPECT_NE(out.Text().find("Remove File: " + (folder + "a.tif").toStdString()), std::string::npos);
    // Prefix and suffix belong to the sends beside the master.
    EXPECT_EQ(out.Text().find("MasterName: "), std::string::npos);
}

TEST_F(MainWindowSend, ASiblingSendIsReportedWithTheChosenProduct)
{
    auto w = Construct();
    // The lists and the combo entry are set by hand, so the chosen entry maps to the prepared
    // program.
    w->m_slPelionApplications = {"Bruder"};
    w->m_slPelionApplicationPaths = {MakeProgram("bruder")};
    w->selectedPelionComboBox->addItem("Bruder");
    UsageEventRecorder events;
    w->sendResultImageToPelion();
    // Exactly one export event is sent for the sibling send.
    EXPECT_EQ(events.events, QStringList{"0107_ExportToPelion"});
}

// The host takes its file back only when it was written: without a result
// image the program says so and stays open.
TEST_F(MainWindowSend, InFilterPluginModeAFailedWriteKeepsTheProgramOpen)
{
    auto w = Construct();
    // In filter mode, the exchange folder and file name are where the result would be written.
    const QString exchange = m_temp.path() + "/Austausch";
    ASSERT_TRUE(QDir().mkpath(exchange));
    w->m_strPluginType = "FILTER";
    w->m_strExportPath = exchange;
    w->m_strExportImage = "photo.tif";
    w->show();
    ASSERT_TRUE(w->isVisible());
    DialogRecorder dialogs;
    MessageBoxFactsRecorder boxes;
    UsageEventRecorder events;
    CoutCapture out;
    // The flag is set explicitly, so the check after the send shows that it was left unchanged.
    MP_UI_SetAskSaveProject(1);
    w->sendResultImageTo();
    // No program is asked for: the host takes the file.
    EXPECT_TRUE(dialogs.requests.empty());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, "Die Exportdatei konnte nicht geschrieben werden.");
    EXPECT_EQ(MP_UI_GetAskSaveProject(), 1);
    // exit is never reached, so the window stays visible.
    EXPECT_EQ(out.Text().find("HDRMainWindow::exit()"), std::string::npos);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(events.events.isEmpty());
    // Nothing was written into the exchange folder.
    EXPECT_TRUE(QDir(exchange).isEmpty());
}

// Slot n makes target n - 1 current; only the action forms are refused in
// filter plug-in mode.
TEST_F(MainWindowSend, TheNumberedSlotsChooseTheirTarget)
{
    auto w = Construct();
    // Twelve slots, each tried in its plain form and its Action form.
    for (int n = 1; n <= 12; ++n) {
        for (const bool action : {false, true}) {
            const QByteArray slot = "sendResultImageToNo" + QByteArray::number(n) + (action ? "Action" : "");
            w->m_strPluginType.clear();
            // The starting target is always different from n - 1 (11 for slot 1, otherwise 0), so
            // a change proves the slot set it.
            w->m_pOptionsWindow->setExportTarget(n == 1 ? 11 : 0);
            {
                DialogRecorder dialogs;
                ASSERT_TRUE(QMetaObject::invokeMethod(w.get(), slot.constData())) << slot.constData();
                // The recorder cancels the one dialog each slot opens.
                EXPECT_EQ(dialogs.requests.size(), 1u) << slot.constData();
            }
            EXPECT_EQ(w->m_pOptionsWindow->m_iExternalIndex, n - 1) << slot.constData();
            // Exactly the checkbox of the chosen target is checked.
            for (int j = 0; j < 12; ++j)
                EXPECT_EQ(w->m_pOptionsWindow->m_pExternalCheckBox[j]->isChecked(), j == n - 1) << slot.constData();
            // In filter plug-in mode the action forms show code 5 and leave
            // the target; the plain slots go on to the host's file.
            w->m_strPluginType = "FILTER";
            // The target is reset before the filter-mode run, so the Action form can be seen to
            // leave it alone.
            w->m_pOptionsWindow->setExportTarget(n == 1 ? 11 : 0);
            MessageBoxFactsRecorder boxes;
            CoutCapture quiet;
            QMetaObject::invokeMethod(w.get(), slot.constData());
            ASSERT_EQ(boxes.boxes.size(), 1u) << slot.constData();
            if (action) {
                EXPECT_EQ(boxes.boxes[0].text, QString::fromUtf8(kFilterPluginSendText)) << slot.constData();
                EXPECT_EQ(w->m_pOptionsWindow->m_iExternalIndex, n == 1 ? 11 : 0) << slot.constData();
            } else {
                EXPECT_EQ(boxes.boxes[0].text, "Ungültige Exportangaben der Host-Anwendung.") << slot.constData();
                // The plain slot first sets the target, then refuses because the host's export
                // details are invalid.
                EXPECT_EQ(w->m_pOptionsWindow->m_iExternalIndex, n - 1) << slot.constData();
            }
        }
    }
}
