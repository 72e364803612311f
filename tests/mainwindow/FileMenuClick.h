#pragma once
// Choosing an entry of the main window's menus with real clicks: the menu's
// title in the menu bar, each submenu on the way, then the entry itself.
#include "mainwindow/HDRMainWindow.h"

#include "tests/common/CoutCapture.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QTest>

// Appends the menus from items down to the one that holds the entry; false
// (path unchanged) when none does.
inline bool FindMenuPath(const QList<QAction*>& items, const QAction* entry, QList<QMenu*>& path)
{
    for (QAction* item : items) {
        if (item == entry)
            return true;
        if (QMenu* sub = item->menu()) {
            path.append(sub);
            if (FindMenuPath(sub->actions(), entry, path))
                return true;
            path.removeLast();
        }
    }
    return false;
}

// The menus that lead to the entry, outermost first; empty when none does.
inline QList<QMenu*> MenusLeadingTo(const QMenuBar* bar, const QAction* entry)
{
    QList<QMenu*> path;
    FindMenuPath(bar->actions(), entry, path);
    return path;
}

// Opens the menus that hold the entry with clicks on their titles and clicks
// the entry, as a user does. A window the entry opens modally runs inside the
// last click.
inline void ChooseMenuEntry(QMainWindow& window, QAction* entry)
{
    QMenuBar* bar = window.menuBar();
    const QList<QMenu*> menus = MenusLeadingTo(bar, entry);
    ASSERT_FALSE(menus.isEmpty()) << entry->text().toStdString() << " is in no menu";
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menus.front()->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return menus.front()->isVisible(); }, 2000)) << "the menu did not open";
    for (int i = 1; i < menus.size(); ++i) {
        QMenu* outer = menus[i - 1];
        QMenu* sub = menus[i];
        QTest::mouseClick(outer, Qt::LeftButton, Qt::NoModifier, outer->actionGeometry(sub->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([sub] { return sub->isVisible(); }, 2000))
            << sub->title().toStdString() << " did not open";
    }
    QMenu* holder = menus.back();
    const QRect place = holder->actionGeometry(entry);
    ASSERT_TRUE(place.isValid() && entry->isVisible()) << entry->text().toStdString() << " is not shown in the menu";
    CoutCapture quiet;
    QTest::mouseClick(holder, Qt::LeftButton, Qt::NoModifier, place.center());
}

inline void ChooseFromFileMenu(HDRMainWindow& window, QAction* entry)
{
    ASSERT_TRUE(window.menuFile()->actions().contains(entry) || MenusLeadingTo(window.menuBar(), entry).size() > 1)
        << entry->text().toStdString() << " is not in \"Datei\"";
    ChooseMenuEntry(window, entry);
}

// The same for an entry of the submenu "Projekte..." of "Datei".
inline void ChooseFromProjectMenu(HDRMainWindow& window, QAction* entry)
{
    ASSERT_TRUE(window.menuProject()->actions().contains(entry))
        << entry->text().toStdString() << " is not in \"Projekte...\"";
    ChooseMenuEntry(window, entry);
}
