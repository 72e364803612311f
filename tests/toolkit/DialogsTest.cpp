/*
 * Tests the dialog base class's Show result, the message and input dialogs, and the free question
 * functions. ShowAnd queues an action on a 20 ms single-shot timer before entering Show, so the
 * action runs while the dialog is open. SecurityQuery and Information are checked with a recorder
 * of dialog requests, and where options are faked, with the safety and information switches.
 * Button style sheets are checked per screen width.
 */
#include "toolkit/GUI_CDialog.h"
#include "toolkit/GUI_Questions.h"
#include "toolkit/HDRInputDialog.h"
#include "toolkit/HDRMessageBox.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/DialogRecorder.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/FakeToolkitOptions.h"
#include "tests/common/QtPrinters.h"
#include "tests/common/QtTestApp.h"

#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using GUI::CDialog;

namespace {
class Dialogs : public ::testing::Test
{
protected:
    void SetUp() override { EnsureQtApp(); }
    EngineScreen m_screen;
};

// Runs Show() while a timer does something to the open dialog.
CDialog::EShowResult ShowAnd(CDialog& dialog, const std::function<void()>& action)
{
    // With the dialog as the context object, the action is dropped if the dialog is destroyed
    // first; the delay lets Show begin waiting before the action runs.
    QTimer::singleShot(20, &dialog, action);
    return dialog.Show();
}
} // namespace

TEST_F(Dialogs, ShowReportsHowTheDialogEnded)
{
    // done(7), a code that is neither accept nor reject, is expected to map to eCONTROLLED_CLOSED
    // like CloseControlled, while close() maps to eREJECTED.
    const struct
    {
        std::function<void(CDialog&)> action;
        CDialog::EShowResult expected;
        const char* name;
    } cases[] = {
        {[](CDialog& d) { d.CloseControlled(); }, CDialog::eCONTROLLED_CLOSED, "eCONTROLLED_CLOSED"},
        {[](CDialog& d) { d.close(); }, CDialog::eREJECTED, "eREJECTED"},
        {[](CDialog& d) { d.accept(); }, CDialog::eACCEPTED, "eACCEPTED"},
        {[](CDialog& d) { d.done(7); }, CDialog::eCONTROLLED_CLOSED, "eCONTROLLED_CLOSED"},
    };
    for (const auto& c : cases) {
        CDialog dialog(nullptr);
        CoutCapture out;
        // Each pass builds a new dialog and capture, then checks both the returned value and the
        // name that Show logs for it.
        EXPECT_EQ(ShowAnd(dialog, [&] { c.action(dialog); }), c.expected);
        EXPECT_NE(out.Text().find(std::string("GUI::CDialog::Show() -> Return value: ") + c.name + "\n"),
                  std::string::npos)
            << out.Text();
    }
}

TEST_F(Dialogs, ControlledCloseOfAHiddenDialogDoesNothing)
{
    CDialog dialog(nullptr);
    CoutCapture out;
    // On a dialog never shown, CloseControlled logs nothing, and the next Show still reports
    // eACCEPTED.
    dialog.CloseControlled();
    EXPECT_EQ(out.Text(), "");
    EXPECT_EQ(ShowAnd(dialog, [&] { dialog.accept(); }), CDialog::eACCEPTED);
    // Codes without a name are reported as Unknown.
    EXPECT_EQ(CDialog::ResultName(5), "Unknown");
}

TEST_F(Dialogs, ControlledCloseLogsAndTheNextShowStartsClear)
{
    CDialog dialog(nullptr);
    CoutCapture out;
    EXPECT_EQ(ShowAnd(dialog, [&] { dialog.CloseControlled(); }), CDialog::eCONTROLLED_CLOSED);
    EXPECT_NE(out.Text().find("GUI::CDialog::CloseControlled() -> Window closed.\n"), std::string::npos);
    // The controlled-close state from the first Show is not carried into the second, which ends
    // with eREJECTED.
    EXPECT_EQ(ShowAnd(dialog, [&] { dialog.reject(); }), CDialog::eREJECTED);
}

TEST_F(Dialogs, MessageBoxWithoutAcceptTextHasOnlyTheRejectButton)
{
    // An empty accept text leaves out the accept button, so only the reject button exists and it
    // is the default.
    HDRMessageBox box(nullptr, QMessageBox::Information, "T", "x", QString(), "OK");
    EXPECT_EQ(box.acceptButton(), nullptr);
    EXPECT_EQ(box.buttons().size(), 1);
    EXPECT_EQ(box.defaultButton(), box.rejectButton());
    box.rejectButton()->click();
    EXPECT_FALSE(box.acceptClicked());

    HDRMessageBox question(nullptr, QMessageBox::Question, "T", "x", "Ja", "Nein");
    EXPECT_EQ(question.defaultButton(), question.rejectButton());
    // setDefaultToAccept moves the default from the reject button to the accept button.
    question.setDefaultToAccept();
    EXPECT_EQ(question.defaultButton(), question.acceptButton());
    EXPECT_FALSE(question.acceptClicked()); // closed without a button
    question.acceptButton()->click();
    EXPECT_TRUE(question.acceptClicked());
}

TEST_F(Dialogs, SecurityQuerySuppressionAndAnswers)
{
    FakeToolkitOptions options;
    DialogRecorder dialogs;
    CoutCapture out;

    // With the sixth argument false, the question is skipped and true is returned without any
    // request.
    EXPECT_TRUE(GUI::SecurityQuery(nullptr, "T", "Wirklich?", "Ja", "Nein", false, true)); // not asked
    EXPECT_TRUE(dialogs.requests.empty());

    options.safety = false;
    // With the safety option off, a suppressible query returns true without asking and logs the
    // suppression.
    EXPECT_TRUE(GUI::SecurityQuery(nullptr, "T", "Wirklich?", "Ja", "Nein", true, true));
    EXPECT_EQ(out.Text(), "GUI::SecurityQuery() -> Security query suppressed.\n");
    EXPECT_TRUE(dialogs.requests.empty());

    // Not suppressible: asked even with the switch off.
    dialogs.QueueAccept(false);
    // QueueAccept(false) makes the next recorded dialog answer with reject, so the query returns
    // false.
    EXPECT_FALSE(GUI::SecurityQuery(nullptr, "T", "Wirklich?", "Ja", "Nein", true, false));
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].title, "T");
    EXPECT_EQ(dialogs.requests[0].text, "Wirklich?");

    options.safety = true;
    dialogs.QueueAccept(true);
    // With safety on, the query is asked as the second request, and the queued accept makes it
    // return true.
    EXPECT_TRUE(GUI::SecurityQuery(nullptr, "T", "Wirklich?", "Ja", "Nein", true, true));
    EXPECT_EQ(dialogs.requests.size(), 2u);
}

TEST_F(Dialogs, QuestionsWithoutOptionsDialogAreAsked)
{
    DialogRecorder dialogs;
    dialogs.QueueAccept(true);
    // Without FakeToolkitOptions, both questions are shown and recorded.
    EXPECT_TRUE(GUI::SecurityQuery(nullptr, "T", "Wirklich?", "Ja", "Nein", true, true));
    GUI::Information(nullptr, "Info", "Hinweis", "OK", true, true);
    ASSERT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(dialogs.requests[1].text, "Hinweis");
}

TEST_F(Dialogs, InformationSuppressionAndButtonStyleByScreenClass)
{
    FakeToolkitOptions options;
    DialogRecorder dialogs;
    QString style;
    QList<QAbstractButton*> buttons;
    dialogs.defaultAnswer.accept = true;
    // The responder takes over the answers: it reads the message box's style and buttons, then
    // accepts.
    GUI::SetDialogResponder([&](const GUI::SDialogRequest& request) {
        auto* box = qobject_cast<HDRMessageBox*>(request.widget);
        style = box->styleSheet();
        buttons = box->buttons();
        return GUI::SDialogAnswer{true, {}, {}};
    });
    const struct
    {
        int width;
        const char* style;
    } cases[] = {{3840, "QPushButton{min-width:80px; min-height: 30px}"},
                 {3839, "QPushButton{min-width:50px; min-height: 20px}"}};
    for (const auto& c : cases) {
        m_screen.Set(c.width);
        GUI::Information(nullptr, "Info", "Hinweis", "OK", true, true);
        EXPECT_EQ(style, c.style);
        EXPECT_EQ(buttons.size(), 1);
    }

    m_screen.Set(1920);
    style.clear();
    // With the fifth argument false, the message is skipped and the responder is never reached.
    GUI::Information(nullptr, "Info", "Hinweis", "OK", false, true); // not shown
    EXPECT_TRUE(style.isEmpty());
    // With the information option off, a suppressible message is logged as suppressed instead of
    // shown.
    options.information = false;
    CoutCapture out;
    GUI::Information(nullptr, "Info", "Hinweis", "OK", true, true);
    EXPECT_TRUE(style.isEmpty());
    EXPECT_EQ(out.Text(), "GUI::Information() -> Information suppressed.\n");
}

TEST_F(Dialogs, SecurityQueryButtonStyleByScreenClass)
{
    DialogRecorder dialogs;
    QString style;
    GUI::SetDialogResponder([&](const GUI::SDialogRequest& request) {
        style = request.widget->styleSheet();
        return GUI::SDialogAnswer{};
    });
    m_screen.Set(3840);
    GUI::SecurityQuery(nullptr, "T", "x", "Ja", "Nein", true, false);
    // At the same width, security queries get wider buttons than information messages: 110 against
    // 80 at 3840, and 80 against 50 below it.
    EXPECT_EQ(style, "QPushButton{min-width:110px; min-height: 30px}");
    m_screen.Set(3839);
    GUI::SecurityQuery(nullptr, "T", "x", "Ja", "Nein", true, false);
    EXPECT_EQ(style, "QPushButton{min-width:80px; min-height: 20px}");
}

TEST_F(Dialogs, InputDialogIsWidenedByItsLabel)
{
    HDRInputDialog dialog(nullptr, "Name", "Preset", "Mein Preset", "OK", "Abbrechen");
    EXPECT_EQ(dialog.inputMode(), QInputDialog::TextInput);
    EXPECT_EQ(dialog.windowTitle(), "Name");
    // The label gets 50 trailing spaces, which widens the dialog.
    EXPECT_EQ(dialog.labelText(), "Preset" + QString(50, QLatin1Char(' ')));
    EXPECT_EQ(dialog.textValue(), "Mein Preset");
    EXPECT_EQ(dialog.okButtonText(), "OK");
    EXPECT_EQ(dialog.cancelButtonText(), "Abbrechen");
}
