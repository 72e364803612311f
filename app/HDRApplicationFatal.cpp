// The last-resort handler: an exception that escapes event delivery saves a
// recovery project when there is one, tells the user and ends the program
// with a non-zero code.
#include "HDRApplication.h"

#include "toolkit/GUI_DialogSeam.h"
#include "toolkit/HDRMessageBox.h"
#include "toolkit/Helper_UserFolder.h"
#include "ProgramIdentity.h"

#include <QCoreApplication>

#include <cxxabi.h>
#include <cstdlib>
#include <new>
#include <typeinfo>

namespace {
// The code the event loop returns after a fatal error.
constexpr int fatalExitCode = 1;

QByteArray runtimeClassName(const std::type_info& type)
{
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    QByteArray result = (status == 0 && name) ? QByteArray(name) : QByteArray(type.name());
    std::free(name);
    return result;
}
} // namespace

bool HDRApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc& error) {
        handleFatal(receiver, event, &error, true);
    } catch (const std::exception& error) {
        handleFatal(receiver, event, &error, false);
    } catch (...) {
        handleFatal(receiver, event, nullptr, false);
    }
    return false;
}

bool HDRApplication::trySaveRecovery()
{
    if (!m_recoverySaver)
        return false;
    try {
        return m_recoverySaver(Helper::UserFolder() + "Recover" + Program::ProjectExtension);
    } catch (...) {
        return false;
    }
}

void HDRApplication::handleFatal(QObject* receiver, QEvent* event, const std::exception* error, bool outOfMemory)
{
    // A second failure while the first box is open (its own event loop runs
    // inside this handler) adds nothing: the program ends after the first.
    static bool handling = false;
    if (handling)
        return;
    handling = true;
    try {
        const bool saved = trySaveRecovery();
        const QString lineBreak = "\r\n";
        const QString head = tr("Client Version") + ": " + Program::VersionLabel() + " (64-Bit)";
        const QString recovery = tr("Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten "
                                    "regulären Programmstart automatisch geladen.");
        QString text = head + lineBreak + m_strOperatingSystem + lineBreak + lineBreak;
        if (outOfMemory) {
            text += tr("Ein schwerwiegender Speicherfehler ist aufgetreten") + lineBreak + lineBreak;
            if (saved)
                text += recovery + lineBreak + lineBreak;
            text += QString::asprintf("Error %s sending event %s to object %s (%s)", error ? error->what() : "",
                                      runtimeClassName(typeid(*event)).constData(),
                                      receiver->objectName().toLocal8Bit().constData(),
                                      receiver->metaObject()->className());
        } else {
            text += tr("Ein schwerwiegender Fehler ist aufgetreten");
            if (saved)
                text += lineBreak + lineBreak + recovery + lineBreak + lineBreak;
        }
        HDRMessageBox box(nullptr, QMessageBox::Critical, QString(), text, QString(), tr("OK"));
        GUI::ExecMessageBox(box);
    } catch (...) {
        // Telling the user failed as well; ending the program still must happen.
    }
    QCoreApplication::exit(fatalExitCode);
    handling = false;
}
