// The window title, the refusals of the filter plug-in mode and the welcome
// window.
#include "mainwindow/HDRMainWindow.h"

#include "app/HDRWelcomeWindow.h"
#include "app/ProgramIdentity.h"
#include "model/exposure/CExposure.h"
#include "model/series/CExposureSeries.h"

#include "tests/common/MessageBoxFacts.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/QtPrinters.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"

#include "engine/core/MP_State.h"

#include <QAction>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {
class MainWindowTitle : public ::testing::Test
{
protected:
    // Every test gets a freshly constructed window in a new temporary home.
    void SetUp() override
    {
        EnsureQtApp();
        ASSERT_TRUE(m_home.MakeUserFolder());
        m_window = std::make_unique<HDRMainWindow>(0, QString(), "Linux Test");
    }
    // Batch mode is engine-wide state, so it is reset to 0 after each test; otherwise one test's
    // setting would carry into the next.
    void TearDown() override { MP_UI_SetBatchMode(0); }
    // A series of count exposures whose first is the master.
    void SetSeries(int count, bool master = true)
    {
        delete m_window->m_pExposureSeries;
        auto* series = new CExposureSeries;
        for (int i = 0; i < count; ++i) {
            auto* exposure = new CExposure;
            exposure->m_sFilePath = QStringLiteral("/bilder/bild%1.jpg").arg(i);
            series->m_vExposures.push_back(exposure);
        }
        series->m_pMaster = master && count > 0 ? series->m_vExposures.front() : nullptr;
        m_window->m_pExposureSeries = series;
    }
    static QString Head()
    {
        const auto program = [](const char* key) { return QCoreApplication::translate("Program", key); };
        // The part every title starts with: translated name, edition, the translated "64-Bit" and
        // the version.
        return program(Program::NameNeutralKey) + " " + program(Program::EditionKey) + " (" +
               QCoreApplication::translate("HDRMainWindow", "64-Bit") + ") - V1.16.03607";
    }
    TempHome m_home;
    EngineScreen m_screen;
    std::unique_ptr<HDRMainWindow> m_window;
};
} // namespace

// The cases run in order, and each one builds on the state left by the last. "saved project"
// reuses the earlier path and only disables the save action, which removes the '*'. "one image"
// clears the video and the project.
TEST_F(MainWindowTitle, TheDocumentPieceOfEachCase)
{
    HDRMainWindow& w = *m_window;
    const struct
    {
        const char* name;
        std::function<void()> arrange;
        QString ending;
    } cases[] = {
        {"nothing", [] {}, ""},
        {"unsaved project",
         [&] {
             w.m_strProjectPath = "/p/a.zavaveRudizProject";
             w.saveProjectAct->setEnabled(true);
         },
         " - */p/a.zavaveRudizProject"},
        {"saved project", [&] { w.saveProjectAct->setEnabled(false); }, " - /p/a.zavaveRudizProject"},
        {"video wins over project",
         [&] {
             w.m_bVideoIsLoaded = true;
             w.m_strVideoFilePath = "/v/film.mp4";
         },
         " - /v/film.mp4"},
        {"one image",
         [&] {
             w.m_bVideoIsLoaded = false;
             w.m_strProjectPath.clear();
             SetSeries(1);
         },
         " - /bilder/bild0.jpg"},
        {"three exposures", [&] { SetSeries(3); }, " - /bilder/bild0.jpg (+2)"},
        {"no master", [&] { SetSeries(2, false); }, " (+1)"},
        {"filter plug-in", [&] { w.m_strPluginType = "FILTER"; }, ""},
    };
    for (const auto& c : cases) {
        c.arrange();
        w.updateWindowTitle();
        EXPECT_EQ(w.windowTitle(), Head() + c.ending) << c.name;
        // No case may leave two spaces in a row where a part is missing.
        EXPECT_FALSE(w.windowTitle().contains("  ")) << c.name;
    }
    EXPECT_TRUE(w.isFilterPlugin());
    // The plug-in type comparison is case-sensitive: only "FILTER" counts.
    w.m_strPluginType = "filter";
    EXPECT_FALSE(w.isFilterPlugin());
}

TEST_F(MainWindowTitle, ABatchLeavesTheTitleUnchanged)
{
    m_window->setWindowTitle("Stapel");
    m_window->m_strProjectPath = "/p/a.zavaveRudizProject";
    // Batch mode 1 makes updateWindowTitle leave the title as it is.
    MP_UI_SetBatchMode(1);
    m_window->updateWindowTitle();
    EXPECT_EQ(m_window->windowTitle(), "Stapel");
}

TEST_F(MainWindowTitle, TheSourceApplicationIsTheImportingHost)
{
    m_window->m_strImportApplication = "Gastprogramm";
    EXPECT_EQ(m_window->getSourceApplication(), "Gastprogramm");
}

TEST_F(MainWindowTitle, FilterPluginModeMessagesShowTheirTextAndOneOkButton)
{
    const char* const texts[] = {
        "Veränderungen an der Bildgröße können im Filter-Plugin-Modus nicht ausgeführt werden.",
        "Neue Bilddaten können im Filter-Plugin-Modus nicht eingeladen werden.",
        "Die Stapelverarbeitung kann im Filter-Plugin-Modus nicht gestartet werden.",
        "Bildbrowser können im Filter-Plugin-Modus nicht verwendet werden.",
        "Bilddaten aus dem Filter-Plugin können nicht im Stand-Alone-Modus geladen werden. Bitte schließen Sie den "
        "Stand-Alone-Modus.",
        "Während des Filter-Plugin-Modus können Bilddaten nur exklusiv an das Filter-Plugin versandt werden.",
    };
    // Codes 0 to 5 each map to one text, in the order of the array.
    for (int code = 0; code < 6; ++code) {
        MessageBoxFactsRecorder dialogs;
        m_window->showFilterPluginModeInfo(code);
        ASSERT_EQ(dialogs.boxes.size(), 1u) << code;
        const SMessageBoxFacts& box = dialogs.boxes[0];
        EXPECT_EQ(box.title, "Info");
        EXPECT_EQ(box.text, QString::fromUtf8(texts[code]));
        EXPECT_EQ(box.icon, QMessageBox::Information);
        EXPECT_EQ(box.buttons, QStringList{"Ok"});
        EXPECT_TRUE(box.staysOnTop);
        EXPECT_EQ(box.styleSheet, "QPushButton{min-width:50px; min-height: 20px}");
    }
    // Codes outside 0 to 5 show no box.
    for (const int code : {-1, 6}) {
        MessageBoxFactsRecorder dialogs;
        m_window->showFilterPluginModeInfo(code);
        EXPECT_TRUE(dialogs.boxes.empty()) << code;
    }
    // At 3840 the Ok button grows from 50 by 20 to 80 by 30.
    m_screen.Set(3840);
    MessageBoxFactsRecorder dialogs;
    m_window->showFilterPluginModeInfo(2);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].styleSheet, "QPushButton{min-width:80px; min-height: 30px}");
}

TEST_F(MainWindowTitle, TheWelcomeWindowIsShownOnce)
{
    int shows = 0;
    // Counts the Show events the welcome window receives, and returns false so each event still
    // reaches the window.
    struct ShowCounter : QObject
    {
        int* count;
        explicit ShowCounter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Show)
                ++*count;
            return false;
        }
    } counter(&shows);
    m_window->m_pWelcomeWindow->installEventFilter(&counter);
    // The call goes through the meta-object by name, so the method must be invokable. The window
    // is shown without being modal.
    QMetaObject::invokeMethod(m_window.get(), "showWelcomeWindow");
    EXPECT_TRUE(m_window->m_pWelcomeWindow->isVisible());
    EXPECT_FALSE(m_window->m_pWelcomeWindow->isModal());
    m_window->m_pWelcomeWindow->hide();
    // A second call after hiding does not show it again; the counter stays at 1.
    m_window->showWelcomeWindow();
    EXPECT_FALSE(m_window->m_pWelcomeWindow->isVisible());
    EXPECT_EQ(shows, 1);
    m_window->m_pWelcomeWindow->removeEventFilter(&counter);
}

TEST_F(MainWindowTitle, AFileThatArrivedKeepsTheWelcomeWindowHidden)
{
    // With m_bWelcomeShown already set, the window is not shown at all.
    m_window->m_bWelcomeShown = 1;
    m_window->showWelcomeWindow();
    EXPECT_FALSE(m_window->m_pWelcomeWindow->isVisible());
}
