#pragma once
// Choosing an entry of the main window's menu "Datei" with real clicks.
#include "mainwindow/HDRMainWindow.h"

#include "tests/common/CoutCapture.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QTest>

// Clicks the entry of an open menu.
inline void ClickMenuEntry(QMenu* menu, QAction* entry)
{
    ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000)) << "the menu did not open";
    const QRect place = menu->actionGeometry(entry);
    ASSERT_TRUE(place.isValid()) << entry->text().toStdString() << " is not in the menu";
    CoutCapture quiet;
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, place.center());
}

// Opens "Datei" with a click on its title in the menu bar and clicks the
// entry, as a user does.
inline void ChooseFromFileMenu(HDRMainWindow& window, QAction* entry)
{
    QMenuBar* bar = window.menuBar();
    const QPoint title = bar->actionGeometry(window.menuFile()->menuAction()).center();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, title);
    ClickMenuEntry(window.menuFile(), entry);
}

// The same for an entry of the submenu "Projekte..." of "Datei".
inline void ChooseFromProjectMenu(HDRMainWindow& window, QAction* entry)
{
    ChooseFromFileMenu(window, window.menuProject()->menuAction());
    ClickMenuEntry(window.menuProject(), entry);
}
