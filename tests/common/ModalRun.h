#pragma once
// Runs a command that opens a dialog modally and acts inside it once the
// dialog is the active modal window: a dialog whose show processes events
// (a progress window while it loads) would otherwise meet a zero timer
// before its event loop runs and never see the close.
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

// `during` runs once inside the modal run; a dialog it leaves open is
// rejected, again at every tick while it refuses (a busy dialog ignores a
// rejection until its work is done). False when the dialog never became
// modal (it is rejected after ten seconds of waiting, so nothing hangs).
inline bool RunWhileModal(QDialog* dialog, const std::function<void()>& command,
                          const std::function<void()>& during = {})
{
    bool opened = false;
    int ticks = 0;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!opened) {
            if (QApplication::activeModalWidget() != dialog) {
                if (++ticks > 2000 && dialog->isVisible())
                    dialog->reject();
                return;
            }
            opened = true;
            if (during)
                during();
        }
        if (dialog->isVisible())
            dialog->reject();
        else
            poll.stop();
    });
    poll.start();
    command();
    return opened;
}
