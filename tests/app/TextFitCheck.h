#pragma once
// The text-fit check shared by the window families' tests: every visible
// label, button, check box, radio button, group title, spin box and combo box
// of a shown window is at least as wide as its text needs, at the default
// font, and the window lies within the screen. A case is a language and a
// screen: the windows are built after the language was chosen as start-up
// chooses it (language.ini in the per-user folder), since they translate
// their texts when they are built; a screen other than the offscreen default
// runs the test again in a child process on a screen of that size.
#include "mainwindow/HDRMainWindow.h"
#include "toolkit/CProgramState.h"
#include "toolkit/ProgramTranslators.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/OffscreenScreenRun.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"
#include "tests/common/BuildPaths.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>


struct STextFitCase
{
    const char* locale;
    int width;
    int height;
};

inline void PrintTo(const STextFitCase& c, std::ostream* out)
{
    *out << c.locale << " " << c.width << "x" << c.height;
}

inline std::string TextFitCaseName(const ::testing::TestParamInfo<STextFitCase>& info)
{
    return std::string(info.param.locale) + "_" + std::to_string(info.param.width);
}

// Both languages on the full HD screen and on the small laptop screen; the
// windows a user meets on the main road are checked on both.
inline const std::vector<STextFitCase>& TextFitCases()
{
    static const std::vector<STextFitCase> cases = {
        {"de_DE", 1920, 1080}, {"en_GB", 1920, 1080}, {"de_DE", 1366, 768}, {"en_GB", 1366, 768}};
    return cases;
}

// Both languages on the full HD screen, for the windows no control opens.
inline const std::vector<STextFitCase>& TextFitLanguages()
{
    static const std::vector<STextFitCase> cases = {{"de_DE", 1920, 1080}, {"en_GB", 1920, 1080}};
    return cases;
}

namespace TextFitCheck {
struct SOffender
{
    QString window;
    QString object;
    QString text;
    int width = 0;
    int needed = 0;
};

inline QString Describe(const QWidget* widget)
{
    QString name = widget->objectName();
    for (const QObject* up = widget->parent(); name.isEmpty() && up; up = up->parent())
        if (!up->objectName().isEmpty())
            name = "child of " + up->objectName();
    return QString::fromLatin1(widget->metaObject()->className()) + " " + (name.isEmpty() ? "(unnamed)" : name);
}

// The width the widget needs to show its text whole, or -1 when it shows no
// text of its own that could be cut (empty, wrapped, or a picture).
inline int NeededWidth(QWidget* widget, QString* text)
{
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->text().isEmpty() || label->wordWrap() || !label->pixmap().isNull() ||
            Qt::mightBeRichText(label->text()))
            return -1;
        *text = label->text();
        return label->sizeHint().width();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (button->text().isEmpty())
            return -1;
        *text = button->text();
        if (qobject_cast<QPushButton*>(button)) {
            // The text with the style's margins, padding and border: the
            // button's size hint without the least width the plain style
            // gives every text button (a "..." button does not need it).
            QStyleOptionButton option;
            option.initFrom(button);
            option.icon = button->icon();
            option.iconSize = button->iconSize();
            QSize content(button->fontMetrics().horizontalAdvance(button->text()), button->fontMetrics().height());
            if (!button->icon().isNull())
                content.rwidth() += button->iconSize().width() + 4;
            return button->style()->sizeFromContents(QStyle::CT_PushButton, &option, content, button).width();
        }
        return button->sizeHint().width();
    }
    if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        if (group->title().isEmpty())
            return -1;
        *text = group->title();
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.lineWidth = 1;
        option.midLineWidth = 0;
        option.textAlignment = Qt::Alignment(group->alignment());
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (group->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        const QRect title =
            group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        return title.right() + 1 + title.left();
    }
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) {
        *text = spin->text();
        return spin->sizeHint().width();
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        if (combo->currentText().isEmpty())
            return -1;
        // The shown entry must fit; the list that opens shows the others.
        *text = combo->currentText();
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        option.currentText = combo->currentText();
        option.subControls = QStyle::SC_All;
        const QSize content(combo->fontMetrics().horizontalAdvance(combo->currentText()),
                            combo->fontMetrics().height());
        return combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, content, combo).width();
    }
    return -1;
}

// The offenders among the visible widgets of a shown window, and the window
// itself when it does not fit on its screen (checked where the test runs on
// a screen of the case's size).
inline std::vector<SOffender> Offenders(const QString& windowName, QWidget* window, const QSize& caseScreen)
{
    std::vector<SOffender> found;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        if (!widget->isVisible() || widget->window() != window->window())
            continue;
        QString text;
        const int needed = NeededWidth(widget, &text);
        if (needed > widget->width())
            found.push_back({windowName, Describe(widget), text, widget->width(), needed});
    }
    QWidget* top = window->window();
    if (top->isVisible() && top->screen() && top->screen()->size() == caseScreen) {
        const QSize screen = top->screen()->availableGeometry().size();
        const QSize frame = top->frameGeometry().size();
        if (frame.width() > screen.width() || frame.height() > screen.height())
            found.push_back({windowName, Describe(top), "the window on the screen",
                             std::max(frame.width() - screen.width(), frame.height() - screen.height()) * -1, 0});
    }
    return found;
}

// A desktop's title bar: the test platform frames windows thinly.
constexpr int kTitleBar = 30;

// Where the window's frame, title bar included, leaves the screen's available
// area; empty when it lies on it. A desktop puts the frame where the window
// was placed and the window's inside below its title bar, so a frame thinner
// than a title bar on top is taken that much taller.
inline QString FrameOffScreen(const QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return "no screen";
    const QRect area = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    frame.setBottom(frame.bottom() + std::max(0, kTitleBar - (window->geometry().top() - frame.top())));
    if (area.contains(frame))
        return QString();
    const auto rect = [](const QRect& r) {
        return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    return "frame " + rect(frame) + " outside the screen's " + rect(area);
}

inline void Show(QWidget* window)
{
    window->show();
    (void)QTest::qWaitForWindowExposed(window);
    QCoreApplication::processEvents();
}
} // namespace TextFitCheck

// The language chosen as start-up chooses it, the engine told the screen's
// width, and (by Start) the main window built as the program builds it.
class TextFitFixture : public ::testing::TestWithParam<STextFitCase>
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        m_savedCwd = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(build_paths::appFolder));
        m_screen.Set(GetParam().width);
    }
    void TearDown() override
    {
        {
            CoutCapture quiet;
            m_window.reset();
        }
        if (m_bTranslated) {
            RemoveProgramTranslators();
            CProgramState::Release();
        }
        QDir::setCurrent(m_savedCwd);
    }
    // False where the body must not run: in the parent of a child that ran
    // the test on a smaller screen.
    bool OnScreen()
    {
        const STextFitCase& c = GetParam();
        return c.width == 1920 ? true : OnOffscreenScreen(c.width, c.height);
    }
    // Chooses the language; the windows built afterwards speak it.
    void ChooseLanguage()
    {
        if (!m_home.MakeUserFolder())
            ADD_FAILURE() << "no per-user folder";
        QSettings(m_home.UserFolder() + "language.ini", QSettings::IniFormat).setValue("locale", GetParam().locale);
        CoutCapture quiet;
        CProgramState::Instance()->selectLanguage();
        InstallProgramTranslators();
        m_bTranslated = true;
    }
    // The screen's run of the test, the language and the main window; false
    // where the body must not run.
    bool Start()
    {
        if (!OnScreen())
            return false;
        ChooseLanguage();
        CoutCapture quiet;
        m_window = std::make_unique<HDRMainWindow>(0, QString(), "Linux Test");
        return true;
    }
    // With onScreen false the window's size against the screen is not checked.
    void Check(const QString& windowName, QWidget* window, bool onScreen = true)
    {
        const QSize screen = onScreen ? QSize(GetParam().width, GetParam().height) : QSize();
        for (const TextFitCheck::SOffender& o : TextFitCheck::Offenders(windowName, window, screen))
            m_offenders.push_back(o);
    }
    void Report()
    {
        std::string report;
        const STextFitCase& c = GetParam();
        const QString where = QString("[%1 %2x%3]").arg(c.locale).arg(c.width).arg(c.height);
        for (const TextFitCheck::SOffender& o : m_offenders) {
            if (o.needed == 0)
                report += (o.window + " " + where + ": the window is " + QString::number(-o.width) +
                           " px larger than the screen\n")
                              .toStdString();
            else
                report += (o.window + " / " + o.object + " " + where + " \"" + o.text + "\": " +
                           QString::number(o.width) + " px wide, needs " + QString::number(o.needed) + "\n")
                              .toStdString();
        }
        EXPECT_TRUE(m_offenders.empty()) << report;
        m_offenders.clear();
    }

    TempHome m_home;
    EngineScreen m_screen{1920};
    QString m_savedCwd;
    bool m_bTranslated = false;
    std::unique_ptr<HDRMainWindow> m_window;
    std::vector<TextFitCheck::SOffender> m_offenders;
};
