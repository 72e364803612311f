// Every text of the landed windows shows whole, in German and in English, at
// the default font on a 1920 x 1080 screen: each visible label, button, check
// box, radio button, group title and spin box is at least as wide as its text
// needs. The windows are built after the language was chosen as start-up
// chooses it (language.ini in the per-user folder), since they translate
// their texts when they are built.
#include "app/HDROptionsWindow.h"
#include "app/HDRShortcutWindow.h"
#include "app/HDRStatisticWindow.h"
#include "app/HDRWelcomeWindow.h"
#include "mainwindow/HDRMainWindow.h"
#include "mainwindow/HDRTimelineDockWidget.h"
#include "postprocessing/HDRPostProcessingDockWidget.h"
#include "presets/HDRPresetsDockWidget.h"
#include "toolkit/CProgramState.h"
#include "toolkit/HDRMessageBox.h"
#include "toolkit/HDRProgressWindow.h"
#include "views/HDRExifDockwidget.h"
#include "views/HDRExposureDockWidget.h"
#include "views/HDRHistogramDockWidget.h"
#include "views/HDRInfoDockWidget.h"
#include "views/HDROperatorDockWidget.h"

#include "tests/common/CoutCapture.h"
#include "tests/common/EngineScreen.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

#ifndef ZR_APP_FOLDER
#error "ZR_APP_FOLDER names the application folder of the build"
#endif

namespace {
struct SOffender
{
    QString window;
    QString object;
    QString text;
    int width = 0;
    int needed = 0;
};

QString Describe(const QWidget* widget)
{
    QString name = widget->objectName();
    for (const QObject* up = widget->parent(); name.isEmpty() && up; up = up->parent())
        if (!up->objectName().isEmpty())
            name = "child of " + up->objectName();
    return QString::fromLatin1(widget->metaObject()->className()) + " " + (name.isEmpty() ? "(unnamed)" : name);
}

// The width the widget needs to show its text whole, or -1 when it shows no
// text of its own that could be cut (empty, wrapped, or a picture).
int NeededWidth(QWidget* widget, QString* text)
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
        const QSize content(combo->fontMetrics().horizontalAdvance(combo->currentText()), combo->fontMetrics().height());
        return combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, content, combo).width();
    }
    return -1;
}

// The offenders among the visible widgets of a shown window.
std::vector<SOffender> Offenders(const QString& windowName, QWidget* window)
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
    return found;
}

void Show(QWidget* window)
{
    window->show();
    (void)QTest::qWaitForWindowExposed(window);
    QCoreApplication::processEvents();
}

class TextFit : public ::testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        EnsureQtApp();
        m_savedCwd = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(ZR_APP_FOLDER));
        ASSERT_TRUE(m_home.MakeUserFolder());
        QSettings(m_home.UserFolder() + "language.ini", QSettings::IniFormat).setValue("locale", GetParam());
        CoutCapture quiet;
        CProgramState::Instance()->selectLanguage();
        QCoreApplication::installTranslator(&CProgramState::Instance()->m_translator);
        m_window = std::make_unique<HDRMainWindow>(0, QString(), "Linux Test");
    }
    void TearDown() override
    {
        {
            CoutCapture quiet;
            m_window.reset();
        }
        QCoreApplication::removeTranslator(&CProgramState::Instance()->m_translator);
        CProgramState::Release();
        QDir::setCurrent(m_savedCwd);
    }
    void Check(const QString& windowName, QWidget* window)
    {
        for (const SOffender& o : Offenders(windowName, window))
            m_offenders.push_back(o);
    }
    void Report()
    {
        std::string report;
        for (const SOffender& o : m_offenders)
            report += (o.window + " / " + o.object + " [" + GetParam() + "] \"" + o.text + "\": " +
                       QString::number(o.width) + " px wide, needs " + QString::number(o.needed) + "\n")
                          .toStdString();
        EXPECT_TRUE(m_offenders.empty()) << report;
    }

    TempHome m_home;
    EngineScreen m_screen{1920};
    QString m_savedCwd;
    std::unique_ptr<HDRMainWindow> m_window;
    std::vector<SOffender> m_offenders;
};
} // namespace

TEST_P(TextFit, TheOptionsDialogShowsEveryTextWholeOnEveryPage)
{
    HDROptionsWindow* options = m_window->m_pOptionsWindow;
    ASSERT_NE(options, nullptr);
    Show(options);
    for (int page = 0; page < options->m_pTabWidget->count(); ++page) {
        options->m_pTabWidget->setCurrentIndex(page);
        QCoreApplication::processEvents();
        Check("options dialog, page " + options->m_pTabWidget->tabText(page).trimmed(), options);
    }
    options->hide();
    Report();
}

TEST_P(TextFit, TheDocksShowEveryTextWhole)
{
    Show(m_window.get());
    m_window->m_pInfoDockWidgetStart->hide();
    const struct
    {
        const char* name;
        QDockWidget* dock;
    } docks[] = {
        {"presets dock", m_window->m_pPresetsDockWidget},
        {"post-processing dock", m_window->m_pPostProcessingDockWidget},
        {"timeline dock", m_window->m_pTimelineDock},
        {"exposure dock", m_window->m_pExposureSeriesDock},
        {"EXIF dock", m_window->m_pExifDock},
        {"histogram dock", m_window->m_pHistogramDock},
        {"info dock", m_window->m_pInfoDockWidget},
        {"HDR method dock", m_window->m_pHDROperatorDock},
    };
    for (const auto& d : docks) {
        ASSERT_NE(d.dock, nullptr) << d.name;
        d.dock->show();
        QCoreApplication::processEvents();
        Check(d.name, d.dock);
        d.dock->hide();
    }
    Report();
}

TEST_P(TextFit, TheShortcutWindowMessageBoxesAndProgressWindowShowEveryTextWhole)
{
    ASSERT_NE(m_window->m_pShortcutWindow, nullptr);
    Show(m_window->m_pShortcutWindow);
    Check("shortcut window", m_window->m_pShortcutWindow);
    m_window->m_pShortcutWindow->hide();

    // The two kinds of the window's boxes with their button styles.
    HDRMessageBox question(m_window.get(), QMessageBox::Question, HDRMainWindow::tr("Warnung"),
                           HDRMainWindow::tr("Preview-Modus! Neu berechnen?"), HDRMainWindow::tr("Ja"),
                           HDRMainWindow::tr("Nein"));
    question.setStyleSheet("QPushButton{min-width:80px; min-height: 20px}");
    Show(&question);
    Check("question box", &question);
    HDRMessageBox information(m_window.get(), QMessageBox::Information, HDRMainWindow::tr("Update-Information"),
                              HDRMainWindow::tr("Sie benutze die aktuelle Version"), QString(),
                              HDRMainWindow::tr("Ok"));
    information.setStyleSheet("QPushButton{min-width:50px; min-height: 20px}");
    Show(&information);
    Check("information box", &information);

    HDRProgressWindow progress;
    Show(&progress);
    Check("progress window", &progress);
    Report();
}

TEST_P(TextFit, TheStatisticAndWelcomeWindowsShowEveryTextWhole)
{
    ASSERT_NE(m_window->m_pStatisticWindow, nullptr);
    Show(m_window->m_pStatisticWindow);
    Check("statistic window", m_window->m_pStatisticWindow);
    m_window->m_pStatisticWindow->hide();
    ASSERT_NE(m_window->m_pWelcomeWindow, nullptr);
    Show(m_window->m_pWelcomeWindow);
    Check("welcome window", m_window->m_pWelcomeWindow);
    m_window->m_pWelcomeWindow->hide();

    // The boxes of the update check and the logo button.
    HDRMessageBox news(m_window.get(), QMessageBox::Information, HDRMainWindow::tr("Neuigkeiten"), "News",
                       QString(), HDRMainWindow::tr("Ok"));
    news.setStyleSheet("QMessageBox { background-color: #5f5f5f; } QPushButton {min-width:50px; min-height: 20px}");
    Show(&news);
    Check("news box", &news);
    Report();
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit, ::testing::Values("de_DE", "en_GB"),
                         [](const auto& info) { return std::string(info.param); });
