/*
 * Checks GUI::Critical, GUI::SystemError and GUI::GetText through the dialog responder seam. Each
 * request carries the built widget and gets back a SDialogAnswer, so no dialog waits for a user.
 * DialogRecorder collects the requests, and a custom responder also reads the widget's style sheet
 * and button count. EngineScreen sets the screen width, which picks the button and field sizes in
 * the style sheet.
 */
#include "toolkit/GUI_SmallDialogs.h"
#include "toolkit/HDRInputDialog.h"
#include "toolkit/HDRMessageBox.h"

#include "tests/common/DialogRecorder.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/QtTestApp.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {
class SmallDialogs : public ::testing::Test
{
protected:
    void SetUp() override { EnsureQtApp(); }
    EngineScreen m_screen;
};

// Counts top-level widgets that are dialogs; qobject_cast gives null for every other widget.
int TopLevelDialogs()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        n += qobject_cast<QDialog*>(w) ? 1 : 0;
    return n;
}
} // namespace

TEST_F(SmallDialogs, CriticalShowsOneButtonOnlyWhenAsked)
{
    DialogRecorder dialogs;
    QString style;
    int buttons = -1;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    GUI::SetDialogResponder([&](const GUI::SDialogRequest& request) {
        dialogs.requests.push_back(request);
        auto* box = qobject_cast<HDRMessageBox*>(request.widget);
        style = box->styleSheet();
        buttons = int(box->buttons().size());
        icon = box->icon();
        return GUI::SDialogAnswer{};
    });
    const int before = TopLevelDialogs();
    // With the last argument false, Critical must neither ask the responder nor leave a dialog
    // widget behind.
    GUI::Critical(nullptr, "Fehler", "Text", "OK", false);
    EXPECT_TRUE(dialogs.requests.empty());
    EXPECT_EQ(TopLevelDialogs(), before);

    const struct
    {
        int width;
        const char* style;
    } cases[] = {{3840, "QPushButton{min-width:80px; min-height: 30px}"},
                 {3839, "QPushButton{min-width:50px; min-height: 20px}"}};
    for (const auto& c : cases) {
        m_screen.Set(c.width);
        // Each call overwrites the captured style, so the check reads the sheet of this call's
        // box.
        GUI::Critical(nullptr, "Fehler", "Text", "OK", true);
        EXPECT_EQ(style, c.style);
    }
    ASSERT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(dialogs.requests[0].title, "Fehler");
    EXPECT_EQ(dialogs.requests[0].text, "Text");
    // The button count and icon come from the last call, which asked for a dialog.
    EXPECT_EQ(buttons, 1);
    EXPECT_EQ(icon, QMessageBox::Critical);
}

TEST_F(SmallDialogs, SystemErrorShowsTheExceptionText)
{
    DialogRecorder dialogs;
    // Only the recorder is set up here, and it alone must receive the one request with the
    // exception text in it.
    GUI::SystemError(std::runtime_error("Speicher voll"));
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].kind, GUI::EDialogKind::MessageBox);
    EXPECT_EQ(dialogs.requests[0].title, "Critical Error");
    EXPECT_EQ(dialogs.requests[0].text, "A system error has occurred: Speicher voll");
}

TEST_F(SmallDialogs, GetTextAnswersThroughTheSeam)
{
    DialogRecorder dialogs;
    QString style;
    GUI::SetDialogResponder([&](const GUI::SDialogRequest& request) {
        dialogs.requests.push_back(request);
        style = request.widget->styleSheet();
        // Answers are taken in queue order, one per GetText call; three are queued for the three
        // calls below.
        GUI::SDialogAnswer answer = dialogs.answers.front();
        dialogs.answers.pop_front();
        return answer;
    });
    // The first answer is not accepted, so GetText returns a null string and drops the text
    // carried in the answer.
    dialogs.answers.push_back(GUI::SDialogAnswer{false, {}, {}, "ignoriert"});
    dialogs.answers.push_back(GUI::SDialogAnswer{true, {}, {}, "Neuer Name"});
    dialogs.answers.push_back(GUI::SDialogAnswer{true, {}, {}, ""});

    const QString cancelled = GUI::GetText(nullptr, "Umbenennen", "Name:", "Alter Name", "OK", "Abbrechen");
    EXPECT_TRUE(cancelled.isNull());
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].kind, GUI::EDialogKind::TextInput);
    EXPECT_EQ(dialogs.requests[0].title, "Umbenennen");
    EXPECT_EQ(dialogs.requests[0].label, "Name:");
    EXPECT_EQ(dialogs.requests[0].proposedText, "Alter Name");
    // The default screen gives 80/25 buttons and a 22px line edit; the 3840 screen below gives
    // 110/30 and 30.
    EXPECT_EQ(style, "QPushButton{min-width:80px; min-height: 25px} QLineEdit{min-height: 22px};");

    m_screen.Set(3840);
    EXPECT_EQ(GUI::GetText(nullptr, "Umbenennen", "Name:", "Alter Name", "OK", "Abbrechen"), "Neuer Name");
    EXPECT_EQ(style, "QPushButton{min-width:110px; min-height: 30px} QLineEdit{min-height: 30px};");
    // An accepted empty entry is an empty string, not a cancel.
    const QString empty = GUI::GetText(nullptr, "Umbenennen", "Name:", "Alter Name", "OK", "Abbrechen");
    EXPECT_FALSE(empty.isNull());
    EXPECT_TRUE(empty.isEmpty());
}
