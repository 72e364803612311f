// Closing the main window: the busy refusal, the session's usage event, the
// save question, the clean-up and the kept layout; the quit command; and the
// filter through which the window watches every event of the application.
#include "MainRoadFixture.h"

#include "app/HDROptionsWindow.h"
#include "toolkit/GUI_ComboBox.h"

#include "tests/common/WidgetInput.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QHelpEvent>
#include <QLineEdit>
#include <QSettings>
#include <QTest>

#include <functional>

namespace {
// Tests the main window's close path and the application-wide event filter it installs, on top of
// the fixture's opened window. The fixture class captures what is printed while the window closes,
// and sets the save-question flag and the options window's checkbox together. The counter widget
// records how many events of one type get past the application's filters, so a test can tell when
// the filter swallowed one. Each close test sets state through the MP_UI setters or window
// actions, closes, then checks the usage events, dialog requests, visibility and files in the user
// folder.
class MainWindowClose : public MainRoadFixture
{
protected:
    HDRMainWindow& W() { return *m_window; }
    // Seconds since the epoch cut to 32 bits, the same unsigned width as m_uStartTime.
    static std::uint32_t Now() { return std::uint32_t(QDateTime::currentSecsSinceEpoch()); }
    void AskBeforeDiscarding(bool on)
    {
        // The engine flag and the options checkbox are both set so the two never disagree during a
        // test.
        MP_UI_SetAskSaveProject(on ? 1 : 0);
        g_pHDROptionsWindow->m_pAutoSafeBoxCheckBox->setChecked(on);
    }
    // Closes as the window system does; true when the window went.
    bool Close(std::string* log = nullptr)
    {
        // Capture starts before close() so everything printed during the close, including the
        // session timing lines, lands in the log.
        CoutCapture out;
        const bool closed = W().close();
        if (log)
            *log = out.Text();
        // False when the close event was ignored and the window stayed open.
        return closed;
    }
};

// Counts the events of one type that reach it.
class EventCounter : public QLineEdit
{
public:
    explicit EventCounter(QEvent::Type type) : m_type(type) {}
    int count = 0;

protected:
    bool event(QEvent* event) override
    {
        // Counting happens before the base handler, and only for events that application-level
        // filters let through, so a filtered event leaves count unchanged.
        if (event->type() == m_type)
            ++count;
        return QLineEdit::event(event);
    }

private:
    QEvent::Type m_type;
};
} // namespace

TEST_F(MainWindowClose, TheSessionsLengthChoosesOneUsageEvent)
{
    struct Row
    {
        const char* name;
        std::int64_t secondsAgo;
        const char* event;
        const char* difference;
    };
    // 59 s falls in the first duration bucket, 60 s in the second and 3600 s in the last; -1000
    // puts the start 1000 s in the future, which the log reports as a 0 sec difference with the
    // shortest bucket recorded.
    const Row rows[] = {
        {"59 s", 59, "0030_Duration001Min", nullptr},
        {"60 s", 60, "0031_Duration002Min", nullptr},
        {"3600 s", 3600, "0036_DurationMoreMin", nullptr},
        {"clock set back", -1000, "0030_Duration001Min", "Difference   : 0 sec"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        W().show();
        // Worked in 64 bits so that a negative secondsAgo is added before the cast, e.g. Now() +
        // 1000 for the clock-set-back row.
        W().m_uStartTime = std::uint32_t(std::int64_t(Now()) - row.secondsAgo);
        UsageEventRecorder usage;
        std::string log;
        ASSERT_TRUE(Close(&log));
        EXPECT_EQ(usage.events, QStringList{row.event});
        EXPECT_NE(log.find("Starting Time: "), std::string::npos);
        if (row.difference) {
            EXPECT_NE(log.find(row.difference), std::string::npos) << log;
        }
    }
}

TEST_F(MainWindowClose, ABusyEngineRefusesTheCloseSilently)
{
    // Two busy states are tried in turn; each pass sets one flag and clears both right after the
    // close so the next pass starts idle.
    for (const bool realtime : {false, true}) {
        SCOPED_TRACE(realtime ? "real-time preview" : "calculation");
        if (realtime)
            MP_UI_SetRealtimePreview(1);
        else
            MP_UI_SetProcessingActive(1);
        UsageEventRecorder usage;
        DialogRecorder dialogs;
        EXPECT_FALSE(Close());
        MP_UI_SetRealtimePreview(0);
        MP_UI_SetProcessingActive(0);
        EXPECT_TRUE(W().isVisible());
        EXPECT_TRUE(usage.events.isEmpty());
        EXPECT_TRUE(dialogs.requests.empty());
        // The refused close stops before the layout is ever written.
        EXPECT_FALSE(QFile::exists(m_home.UserFolder() + "window.ini"));
    }
}

TEST_F(MainWindowClose, NoQuestionWithoutUnsavedWorkOrWithoutTheAskFlagOrAsAPlugIn)
{
    struct Row
    {
        const char* name;
        std::function<void(HDRMainWindow&)> prepare;
    };
    // Each row removes exactly one of the three conditions for the question while the other two
    // stay as set in the loop.
    const std::vector<Row> rows = {
        {"filter plug-in", [](HDRMainWindow& w) { w.m_strPluginType = "FILTER"; }},
        {"nothing unsaved", [](HDRMainWindow& w) { w.saveProjectAct->setEnabled(false); }},
        {"ask flag unset", [](HDRMainWindow&) { MP_UI_SetAskSaveProject(0); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Open({Photo("Feld.png")});
        W().show();
        AskBeforeDiscarding(true);
        // Opening the photo must leave unsaved work, or the row would prove nothing.
        ASSERT_TRUE(W().saveProjectAct->isEnabled());
        row.prepare(W());
        DialogRecorder dialogs;
        EXPECT_TRUE(Close());
        EXPECT_TRUE(dialogs.requests.empty());
        // Put back the row's change and the ask flag before the next pass.
        W().m_strPluginType.clear();
        AskBeforeDiscarding(false);
    }
}

TEST_F(MainWindowClose, CancellingTheQuestionKeepsTheWindowCountsAndShowsTheInterface)
{
    Open({Photo("Wald.png")});
    AskBeforeDiscarding(true);
    W().showFullscreenAct->trigger();
    ASSERT_TRUE(W().isFullScreen());
    UsageEventRecorder usage;
    DialogRecorder dialogs;
    // The single queued answer presses the button labelled Abbrechen.
    dialogs.answers.push_back(GUI::SDialogAnswer(true, {}, {}, QStringLiteral("Abbrechen")));
    EXPECT_FALSE(Close());
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_TRUE(W().isVisible());
    // The duration event is still sent, so usage is counted before the question is asked.
    EXPECT_EQ(usage.events.filter("_Duration").size(), 1);
    // Even a cancelled close turns the hidden interface back off.
    EXPECT_FALSE(W().showFullscreenAct->isChecked());
    EXPECT_FALSE(W().isFullScreen());
    EXPECT_NE(W().m_pExposureSeries, nullptr);
}

TEST_F(MainWindowClose, AnAcceptedCloseClearsTheUndoPointsAndKeepsTheLayout)
{
    Open({Photo("Dorf.png")});
    {
        CoutCapture quiet;
        // Making an undo point creates the temp0 folder that the accepted close must remove.
        W().setUndo();
    }
    ASSERT_TRUE(QDir(m_home.UserFolder() + "temp0").exists());
    W().showFullscreenAct->trigger();
    std::string log;
    {
        CoutCapture out;
        // The quit command runs the same close path, announced in the log.
        W().exitAct->trigger();
        log = out.Text();
    }
    EXPECT_NE(log.find("HDRMainWindow::exit()"), std::string::npos);
    EXPECT_FALSE(W().isVisible());
    EXPECT_FALSE(QDir(m_home.UserFolder() + "temp0").exists());
    const QSettings ini(m_home.UserFolder() + "window.ini", QSettings::IniFormat);
    // Eleven layout keys are written to window.ini.
    EXPECT_EQ(ini.allKeys().size(), 11);
    // The layout kept is the normal one, not the hidden interface.
    EXPECT_FALSE(W().showFullscreenAct->isChecked());
}

TEST_F(MainWindowClose, TheWheelNeverChangesAPlainComboBoxButTheToolkitsOwn)
{
    QWidget host;
    auto* plain = new QComboBox(&host);
    auto* own = new GUI::CComboBox(&host, false);
    for (QComboBox* box : {plain, static_cast<QComboBox*>(own)}) {
        box->addItems({"eins", "zwei", "drei"});
        box->setCurrentIndex(1);
    }
    // Moved so the two boxes do not overlap on the host.
    own->move(0, 40);
    ShowAndActivate(&host);
    std::string log;
    {
        CoutCapture out;
        // Each with the keyboard focus, which the toolkit's box asks for.
        plain->setFocus();
        SendWheel(plain, plain->rect().center());
        own->setFocus();
        SendWheel(own, own->rect().center());
        log = out.Text();
    }
    // The filter eats the wheel event for the plain box, so its index stays 1.
    EXPECT_EQ(plain->currentIndex(), 1);
    EXPECT_NE(own->currentIndex(), 1);
    EXPECT_NE(log.find("HDRMainWindow::eventFilter() -> Wheel event of a 'QComboBox' caught."), std::string::npos);
}

TEST_F(MainWindowClose, ToolTipsReachWidgetsOnlyWhenTheOptionIsOn)
{
    EventCounter widget(QEvent::ToolTip);
    widget.show();
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        W().m_pOptionsWindow->m_pToolTipsCheckBox->setChecked(on);
        widget.count = 0;
        // The tool tip request carries the point (2, 2) both locally and mapped to the screen.
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), widget.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&widget, &help);
        EXPECT_EQ(widget.count, on ? 1 : 0);
    }
}

TEST_F(MainWindowClose, EscapeShowsAHiddenInterfaceOtherwiseItReachesTheFocusedWidget)
{
    Open({Photo("Ufer.png")});
    EventCounter field(QEvent::KeyPress);
    ShowAndActivate(&field);
    field.setFocus();
    // With no hidden interface, Escape passes through to the focused field.
    QTest::keyClick(&field, Qt::Key_Escape);
    EXPECT_EQ(field.count, 1);

    W().showFullscreenAct->trigger();
    ASSERT_TRUE(W().showFullscreenAct->isChecked());
    field.count = 0;
    // Once the interface is hidden, the filter consumes Escape and shows the interface again.
    QTest::keyClick(&field, Qt::Key_Escape);
    EXPECT_EQ(field.count, 0);
    EXPECT_FALSE(W().showFullscreenAct->isChecked());
    EXPECT_FALSE(W().isFullScreen());
}
