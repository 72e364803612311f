/*
 * Drives the line edit with simulated keys, clicks and screen widths, and checks its clear button,
 * its editing-finished signal and the paddings set for its icon and button. The fixture creates
 * the Qt application and the icon theme before any widget exists, and m_screen sets the screen
 * width the edit sizes itself from. Dialog puts the edit beside a plain field and a default
 * button, for the focus and Return tests.
 */
#include "toolkit/GUI_Appearance.h"
#include "toolkit/GUI_LineEdit.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/WidgetInput.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using GUI::CLineEdit;

namespace {
class LineEdit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        GUI::SelectIconTheme();
    }
    EngineScreen m_screen;
};

// A dialog with the line edit, a second field and a default button.
struct Dialog
{
    QDialog dialog;
    CLineEdit* edit = new CLineEdit(0, QString(), &dialog);
    QLineEdit* other = new QLineEdit(&dialog);
    QPushButton* ok = new QPushButton("OK", &dialog);
    Dialog()
    {
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(edit);
        layout->addWidget(other);
        layout->addWidget(ok);
        // Making OK the default button lets the test show that Return in the edit does not trigger
        // it.
        ok->setDefault(true);
        ShowAndActivate(&dialog);
        edit->setFocus(Qt::MouseFocusReason);
    }
};
} // namespace

TEST_F(LineEdit, ClearButtonFollowsTheText)
{
    QWidget window;
    auto* edit = new CLineEdit(CLineEdit::ClearButtonBit, QString(), &window);
    edit->resize(200, edit->height());
    ShowAndActivate(&window);
    edit->setFocus();
    auto* button = edit->findChild<QToolButton*>();
    ASSERT_NE(button, nullptr);
    // Empty text hides and disables the button; one typed character shows and enables it.
    EXPECT_FALSE(button->isVisible());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->toolTip(), "<H4><p>tooltip LineEdit Clear Button</p></H4><p></p>");
    EXPECT_FALSE(button->icon().isNull());

    QTest::keyClick(edit, Qt::Key_A);
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(button->isEnabled());
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_FALSE(button->isVisible());

    QTest::keyClicks(edit, "Name");
    CoutCapture out;
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(out.Text(), "GUI::CLineEdit::OnClearBtn()\n");
}

TEST_F(LineEdit, EditingEndsWithTabOrReturnNotWithAClickElsewhere)
{
    Dialog d;
    QSignalSpy finished(d.edit, &CLineEdit::SigEditingFinished);
    QSignalSpy okClicked(d.ok, &QPushButton::clicked);
    QTest::keyClicks(d.edit, "abc");
    QTest::keyClick(d.edit, Qt::Key_Tab);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(d.edit->hasFocus());

    // Back into the field, then a click into the other field.
    QTest::mouseClick(d.edit, Qt::LeftButton);
    // Focus is set explicitly after each simulated click, so the key clicks that follow land in
    // the intended field.
    d.edit->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(d.edit, "d");
    QTest::mouseClick(d.other, Qt::LeftButton);
    d.other->setFocus(Qt::MouseFocusReason);
    // Losing focus to a click elsewhere emits nothing; only Tab, Return and Enter end the editing.
    EXPECT_EQ(finished.count(), 1);

    QTest::mouseClick(d.edit, Qt::LeftButton);
    d.edit->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(d.edit, "e");
    QTest::keyClick(d.edit, Qt::Key_Return);
    EXPECT_EQ(finished.count(), 2);
    QTest::keyClick(d.edit, Qt::Key_Enter);
    EXPECT_EQ(finished.count(), 3);
    // Return and Enter are consumed by the edit: the default button is not clicked and the dialog
    // stays open.
    EXPECT_EQ(okClicked.count(), 0);
    EXPECT_TRUE(d.dialog.isVisible());
    EXPECT_EQ(d.edit->text(), "abcde");
}

TEST_F(LineEdit, IconAndClearButtonSetThePaddings)
{
    const struct
    {
        int screen;
        int height;
    } cases[] = {{1920, 24}, {2560, 26}, {3840, 30}};
    for (const auto& c : cases) {
        m_screen.Set(c.screen);
        CLineEdit edit(CLineEdit::ClearButtonBit, "LineeditSearch", nullptr);
        // Height grows with the screen width: 24, 26 and 30 pixels at 1920, 2560 and 3840.
        EXPECT_EQ(edit.height(), c.height);
        CoutCapture out;
        edit.show();
        EXPECT_NE(out.Text().find("GUI::CLineEdit::showEvent()\n"), std::string::npos);
        const int h = c.height;
        // Left padding is h + 6 for the icon and right padding h + 2 for the button, which gives
        // 30 and 26 at height 24.
        EXPECT_EQ(edit.styleSheet(),
                  QString("QLineEdit {padding-left: %1px;padding-right: %2px;}").arg(h + 6).arg(h + 2));
        auto* icon = edit.findChild<QLabel*>();
        auto* button = edit.findChild<QToolButton*>();
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(icon->size(), QSize(h - 2, h - 2));
        EXPECT_EQ(button->size(), QSize(h - 2, h - 2));
        EXPECT_FALSE(icon->pixmap().isNull());
    }
    m_screen.Set(1920);
    CLineEdit iconOnly(0, "LineeditSearch", nullptr);
    iconOnly.show();
    // Without the clear button only the left padding is set, 30 pixels at 1920, and no button is
    // created.
    EXPECT_EQ(iconOnly.styleSheet(), "QLineEdit {padding-left: 30px;}");
    EXPECT_EQ(iconOnly.findChild<QToolButton*>(), nullptr);
    CLineEdit bare(0, QString(), nullptr);
    bare.show();
    EXPECT_TRUE(bare.styleSheet().isEmpty());
    // With neither an icon nor a button there is no style sheet and no layout.
    EXPECT_EQ(bare.layout(), nullptr);
}
