#pragma once
// One QApplication for a test program, created on first use and kept for the
// rest of the run (tests run with the offscreen platform).
#include <QApplication>

#include <cstdlib>

inline QApplication* EnsureQtApp()
{
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        return app;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "tests";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
}
