// Destroying the main window: its docks and sub-windows still emit while Qt
// hides and deletes them, and none of that reaches a slot of the window once
// its destructor has begun.
#include "mainwindow/HDRMainWindow.h"
#include "presets/HDRPresetsDockWidget.h"

#include "tests/common/EngineScreen.h"
#include "tests/common/QtTestApp.h"
#include "tests/common/TempHome.h"

#include <QDockWidget>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST(MainWindowDestruction, NoSlotRunsOnceTheDestructorBegan)
{
    EnsureQtApp();
    TempHome home;
    ASSERT_TRUE(home.MakeUserFolder());
    EngineScreen screen;
    auto window = std::make_unique<HDRMainWindow>(0, QString(), "Linux Test");
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

    const QList<QDockWidget*> docks = window->findChildren<QDockWidget*>();
    ASSERT_GE(docks.size(), 5);
    for (QDockWidget* dock : docks)
        dock->show();
    // The presets dock floats as a window of its own, shown.
    QDockWidget* floating = window->m_pPresetsDockWidget;
    ASSERT_NE(floating, nullptr);
    floating->setFloating(true);
    floating->show();
    QCoreApplication::processEvents();
    ASSERT_TRUE(floating->isVisible());
    ASSERT_TRUE(floating->isFloating());

    HDRMainWindow::s_iSlotEntriesAfterDestruction = 0;
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QDockWidget* dock : docks)
        spies.push_back(std::make_unique<QSignalSpy>(dock, &QDockWidget::visibilityChanged));
    const QPointer<QDockWidget> watch(floating);
    window.reset();
    EXPECT_TRUE(watch.isNull());
    // The docks still emitted while Qt took them down ...
    qsizetype emitted = 0;
    for (const auto& spy : spies)
        emitted += spy->count();
    EXPECT_GE(emitted, 1);
    // ... and nothing of it entered the window.
    EXPECT_EQ(HDRMainWindow::s_iSlotEntriesAfterDestruction, 0);
}
