#pragma once
// A user who answers every progress window that waits after an error with
// "continue", while the object lives.
#include "toolkit/HDRProgressWindow.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

class ContinueClicker
{
public:
    ContinueClicker()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* window = qobject_cast<HDRProgressWindow*>(widget); window && window->inErrorWait())
                    window->continueButton()->click();
        });
        m_timer.start(20);
    }

private:
    QTimer m_timer;
};
