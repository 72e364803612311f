#pragma once
// Choosing an entry of the main window's menu "Datei" with real clicks.
#include "mainwindow/HDRMainWindow.h"

#include "tests/common/CoutCapture.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QTest>

// Opens "Datei" with a click on its title in the menu bar and clicks the
// entry, as a user does.
inline void ChooseFromFileMenu(HDRMainWindow& window, QAction* entry)
{
    QMenuBar* bar = window.menuBar();
    QMenu* file = window.menuFile();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(file->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([file] { return file->isVisible(); }, 2000)) << "the menu did not open";
    const QRect place = file->actionGeometry(entry);
    ASSERT_TRUE(place.isValid()) << entry->text().toStdString() << " is not in the menu";
    CoutCapture quiet;
    QTest::mouseClick(file, Qt::LeftButton, Qt::NoModifier, place.center());
}
