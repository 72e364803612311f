// A new user's view: every text the windows of the program show at this
// stage, walked widget by widget under the shipped English and German files.
#include "AppFolderLanguage.h"

#include "app/HDROptionsWindow.h"
#include "i18n/TsFile.h"
#include "mainwindow/HDRMainWindow.h"
#include "toolkit/HDRProgressWindow.h"

#include "tests/common/EngineScreen.h"
#include "tests/common/BuildPaths.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <memory>

namespace {
// The source texts whose entry in the file differs from them: shown as they
// stand, they would be untranslated German (English file) or raw keys
// (German file).
QSet<QString> SourcesTranslatedAway(const char* locale)
{
    const auto messages =
        ReadTsFile(QString(build_paths::sourceRoot) + "/data/translations/translation_" + locale + ".ts");
    QSet<QString> sources;
    if (messages)
        for (const STsMessage& message : *messages)
            if (message.translation != message.source)
                sources.insert(message.source);
    return sources;
}

// A rich text (the tool tips' "<H4><p>" title wrapping) counts by its lines
// as the user reads them.
void AddText(QStringList& texts, const QString& text)
{
    if (text.isEmpty())
        return;
    texts.append(text);
    if (Qt::mightBeRichText(text))
        texts.append(QTextDocumentFragment::fromHtml(text).toPlainText().split('\n', Qt::SkipEmptyParts));
}

void AddAction(QStringList& texts, const QAction* action)
{
    AddText(texts, action->text());
    if (action->toolTip() != action->text())
        AddText(texts, action->toolTip());
    if (action->menu())
        AddText(texts, action->menu()->title());
}

// Every text a user sees in a shown window and its visible children, and the
// texts of its actions (menu entries).
QStringList ShownTexts(QWidget* window)
{
    QStringList texts;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    AddText(texts, window->windowTitle());
    for (QWidget* widget : widgets)
    {
        if (!widget->isVisible())
            continue;
        AddText(texts, widget->toolTip());
        if (auto* label = qobject_cast<QLabel*>(widget))
            AddText(texts, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            AddText(texts, button->text());
        if (auto* group = qobject_cast<QGroupBox*>(widget))
            AddText(texts, group->title());
        if (auto* tabs = qobject_cast<QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                AddText(texts, tabs->tabText(i));
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < combo->count(); ++i)
                AddText(texts, combo->itemText(i));
        if (auto* edit = qobject_cast<QTextEdit*>(widget))
            texts.append(edit->toPlainText().split('\n', Qt::SkipEmptyParts));
    }
    for (const QAction* action : window->findChildren<QAction*>())
        AddAction(texts, action);
    return texts;
}

struct SWalk
{
    QStringList texts;
    QStringList wrong;
};

// Opens what the program can open today and collects what it shows.
SWalk Walk(const char* locale)
{
    AppFolderLanguage language;
    EngineScreen screen;
    EXPECT_EQ(language.Select(locale), locale);
    const QSet<QString> forbidden = SourcesTranslatedAway(locale);
    EXPECT_FALSE(forbidden.isEmpty());

    QStringList texts;
    auto window = std::make_unique<HDRMainWindow>(0, QString(), QString());
    window->show();
    texts += ShownTexts(window.get());

    auto options = std::make_unique<HDROptionsWindow>(window.get());
    options->show();
    texts += ShownTexts(options.get());
    options->m_pTabWidget->setCurrentIndex(1);
    texts += ShownTexts(options.get());
    options->close();

    HDRProgressWindow progress;
    progress.enableCancel(true);
    progress.show();
    texts += ShownTexts(&progress);
    progress.showErrorWait();
    texts += ShownTexts(&progress);
    QString elapsed;
    QString remaining;
    HDRProgressWindow::TimeTexts(0.5f, 90000000.0f, 90000000.0, &elapsed, &remaining);
    texts += elapsed.split(' ') + remaining.split(' ');
    HDRProgressWindow::TimeTexts(0.001f, 1000.0f, std::nullopt, &elapsed, &remaining);
    texts += remaining;
    progress.close();

    SWalk walk;
    walk.texts = texts;
    for (const QString& text : texts)
        if (forbidden.contains(text))
            walk.wrong.append(text);
    return walk;
}
} // namespace

TEST(WidgetWalk, EnglishShowsNoGermanSourceText)
{
    const SWalk walk = Walk("en_GB");
    EXPECT_TRUE(walk.wrong.isEmpty()) << walk.wrong.join(" | ").toStdString();
    // The walk saw the windows' texts, in English.
    for (const char* text : {"Settings", "Save project", "Always show confirmation questions", "Continue",
                             "Always show the progress window", "day", "hour", "minutes"})
        EXPECT_TRUE(walk.texts.contains(text)) << text << ": " << walk.texts.join(" | ").toStdString();
}

TEST(WidgetWalk, GermanShowsNoRawKey)
{
    const SWalk walk = Walk("de_DE");
    EXPECT_TRUE(walk.wrong.isEmpty()) << walk.wrong.join(" | ").toStdString();
    for (const char* text : {"Einstellungen", "Projekt speichern", "Fortschrittsfenster immer anzeigen", "Tag"})
        EXPECT_TRUE(walk.texts.contains(text)) << text << ": " << walk.texts.join(" | ").toStdString();
}
