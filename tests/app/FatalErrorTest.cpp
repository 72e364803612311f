// An exception that escapes a slot: recovery save when there is work to save,
// the fatal box, and an event loop that ends with a non-zero code.
#include "HdrTestApp.h"

#include "mainwindow/HDRMainWindow.h"

#include "tests/common/DialogRecorder.h"
#include "tests/common/TempHome.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <ostream>

#include <memory>
#include <new>
#include <stdexcept>

namespace {
// Three kinds of throw: bad_alloc, a runtime_error, and an int, which is no exception class.
enum class EThrow { BadAlloc, RuntimeError, NotAnException };
enum class ESaver { MainWindow, Throwing };

// One scenario: what is thrown, whether a main window exists and offers saving, which recovery
// saver runs, and whether a recovery file is expected.
struct SFatalCase
{
    const char* name;
    EThrow thrown;
    bool mainWindow;
    bool saveEnabled;
    ESaver saver;
    bool saved;
};

void PrintTo(const SFatalCase& c, std::ostream* os)
{
    *os << c.name;
}

class FatalError : public testing::TestWithParam<SFatalCase>
{
};

// The box must contain this sentence exactly when a recovery file was written.
const QString recoverySentence = QString::fromUtf8("Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem "
                                                   "nächsten regulären Programmstart automatisch geladen.");
} // namespace

TEST_P(FatalError, SavesWhatThereIsTellsTheUserAndEndsNonZero)
{
    ZR_REQUIRE_HDR_APP(app);
    const SFatalCase& c = GetParam();
    TempHome home;
    ASSERT_TRUE(home.MakeUserFolder());
    DialogRecorder recorder; // closes the box with its only button
    std::unique_ptr<HDRMainWindow> window;
    if (c.mainWindow) {
        window = std::make_unique<HDRMainWindow>(-1, QString(), "Linux (x64 Client)");
        // With the save-as action disabled there is no project to save, so no recovery file is
        // expected.
        window->saveProjectAsAct->setEnabled(c.saveEnabled);
    }
    if (c.saver == ESaver::MainWindow)
        app->setRecoverySaver(&HDRMainWindow::saveProjectToOfMainWindow);
    else
        app->setRecoverySaver([](const QString&) -> bool { throw std::runtime_error("disk gone"); });

    // The exception escapes a zero-delay timer slot on the application once exec() runs the event
    // loop.
    QTimer::singleShot(0, app, [thrown = c.thrown] {
        if (thrown == EThrow::BadAlloc)
            throw std::bad_alloc();
        if (thrown == EThrow::RuntimeError)
            throw std::runtime_error("broken");
        throw 42;
    });
    QTimer guard; // a loop that does not end by itself fails the test
    guard.setSingleShot(true);
    // Exit code 99 marks the guard; the result must differ from it to show that the loop ended
    // through the error path.
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(10000);
    const int code = QCoreApplication::exec();
    // The saver is cleared so that it does not outlive this case's window and reach later tests.
    app->setRecoverySaver({});

    EXPECT_NE(code, 0);
    EXPECT_NE(code, 99);
    ASSERT_EQ(recorder.requests.size(), 1u);
    const QString text = recorder.requests.front().text;
    // The box starts with the version line and the operating-system text, each ended by CRLF,
    // followed by an empty line.
    EXPECT_TRUE(text.startsWith("Client Version: V1.16.03607 (64-Bit)\r\n" + app->operatingSystemText() +
                                "\r\n\r\n"))
        << text.toStdString();
    const QString recoveryFile = home.UserFolder() + "Recover.zavaveRudizProject";
    EXPECT_EQ(QFile::exists(recoveryFile), c.saved);
    EXPECT_EQ(text.contains(recoverySentence), c.saved);
    // After a save through the main window, its project path points at the recovery file.
    if (window && c.saved) {
        EXPECT_EQ(window->projectPath(), recoveryFile);
    }
    if (c.thrown == EThrow::BadAlloc) {
        EXPECT_TRUE(text.contains("Ein schwerwiegender Speicherfehler ist aufgetreten\r\n\r\n"));
        // A zero-delay single shot arrives as a queued call on its context object.
        EXPECT_TRUE(text.endsWith("\r\n\r\nError std::bad_alloc sending event QMetaCallEvent to object  (HDRApplication)"))
            << text.toStdString();
    } else {
        EXPECT_TRUE(text.contains("Ein schwerwiegender Fehler ist aufgetreten"));
        EXPECT_FALSE(text.contains("Error "));
    }
}

// A non-standard throw still saves. No main window, a disabled save action or a throwing saver
// leaves no file.
INSTANTIATE_TEST_SUITE_P(
    Cases, FatalError,
    testing::Values(SFatalCase{"OutOfMemoryWithProject", EThrow::BadAlloc, true, true, ESaver::MainWindow, true},
                    SFatalCase{"ErrorWithProject", EThrow::RuntimeError, true, true, ESaver::MainWindow, true},
                    SFatalCase{"ErrorWithoutProject", EThrow::RuntimeError, true, false, ESaver::MainWindow, false},
                    SFatalCase{"ErrorWithoutMainWindow", EThrow::RuntimeError, false, false, ESaver::MainWindow,
                               false},
                    SFatalCase{"OutOfMemoryWithoutMainWindow", EThrow::BadAlloc, false, false, ESaver::MainWindow,
                               false},
                    SFatalCase{"NonStandardThrow", EThrow::NotAnException, true, true, ESaver::MainWindow, true},
                    SFatalCase{"SaveThatThrows", EThrow::RuntimeError, true, true, ESaver::Throwing, false}),
    [](const testing::TestParamInfo<SFatalCase>& info) { return std::string(info.param.name); });
