/*
 * Routes the program's modal dialogs through one optional responder. When a responder is set, each
 * Exec function describes its dialog in an SDialogRequest, takes the answer and applies it to the
 * real widget or printer without showing anything. When no responder is set, the normal Qt dialog
 * runs. The responder and the URL opener are function-local statics, so they exist on first use,
 * and one that tests false lets the real dialogs and desktop services run again. OpenUrl rejects
 * missing local files itself and reports every failure through TellNotOpened.
 */
#include "GUI_DialogSeam.h"

#include "GUI_OpenFailure.h"

#include "HDRInputDialog.h"
#include "HDRMessageBox.h"

#include <QDesktopServices>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace GUI {
namespace {
DialogResponder& responder()
{
    // Built on first use, so a responder can be set before any other global is ready.
    static DialogResponder r;
    return r;
}

UrlOpener& urlOpener()
{
    static UrlOpener o;
    return o;
}

SDialogAnswer askFileDialog(EDialogKind kind, const QString& caption, const QString& startPath, const QString& filter,
                            QString* selectedFilter)
{
    SDialogRequest request;
    request.kind = kind;
    request.title = caption;
    request.startPath = startPath;
    request.filter = filter;
    // The caller's current filter goes into the request, and it is replaced only by a non-empty
    // answer; an answer without a filter keeps the caller's choice.
    if (selectedFilter)
        request.selectedFilter = *selectedFilter;
    const SDialogAnswer answer = responder()(request);
    if (selectedFilter && !answer.selectedFilter.isEmpty())
        *selectedFilter = answer.selectedFilter;
    return answer;
}

QString answerFileDialog(EDialogKind kind, const QString& caption, const QString& startPath, const QString& filter,
                         QString* selectedFilter)
{
    return askFileDialog(kind, caption, startPath, filter, selectedFilter).path;
}
} // namespace

void SetDialogResponder(DialogResponder r) { responder() = std::move(r); }

int ExecMessageBox(HDRMessageBox& box)
{
    if (!responder())
        return box.exec();
    SDialogRequest request;
    request.kind = EDialogKind::MessageBox;
    request.title = box.windowTitle();
    request.text = box.text();
    request.widget = &box;
    const SDialogAnswer answer = responder()(request);
    // On acceptance the accept button is clicked if the box has one; otherwise the reject button
    // is. The click sets the result that is returned.
    QPushButton* button = answer.accept && box.acceptButton() ? box.acceptButton() : box.rejectButton();
    button->click();
    return box.result();
}

QAbstractButton* ExecPlainMessageBox(QMessageBox& box)
{
    if (!responder()) {
        box.exec();
        return box.clickedButton();
    }
    SDialogRequest request;
    request.kind = EDialogKind::MessageBox;
    request.title = box.windowTitle();
    request.text = box.text();
    request.label = box.informativeText();
    request.widget = &box;
    const SDialogAnswer answer = responder()(request);
    const QList<QAbstractButton*> buttons = box.buttons();
    QAbstractButton* chosen = nullptr;
    // A non-empty answer text picks the button with exactly that text; if two buttons share the
    // text, the last one wins.
    for (QAbstractButton* button : buttons)
        if (!answer.text.isEmpty() && button->text() == answer.text)
            chosen = button;
    // An empty answer text chooses by accept: the first button when accepted, otherwise the escape
    // button, or the last button if there is none. A text that matches no button clicks nothing
    // and returns null.
    if (!chosen && answer.text.isEmpty() && !buttons.isEmpty())
        chosen = answer.accept ? buttons.first() : (box.escapeButton() ? box.escapeButton() : buttons.last());
    if (chosen)
        chosen->click();
    return chosen;
}

int ExecInputDialog(HDRInputDialog& dialog)
{
    if (!responder())
        return dialog.exec();
    SDialogRequest request;
    request.kind = EDialogKind::TextInput;
    request.title = dialog.windowTitle();
    request.label = dialog.label();
    request.proposedText = dialog.textValue();
    request.widget = &dialog;
    const SDialogAnswer answer = responder()(request);
    // The text is written only on acceptance, so a rejection leaves the proposed text in the
    // dialog.
    if (answer.accept)
        dialog.setTextValue(answer.text);
    // done sets the result without an event loop, so the return value is the answer's accept
    // turned into a dialog code.
    dialog.done(answer.accept ? QDialog::Accepted : QDialog::Rejected);
    return dialog.result();
}

QString ExecSaveFileDialog(QWidget* parent, const QString& caption, const QString& startPath, const QString& filter,
                           QString* selectedFilter, QFileDialog::Options options)
{
    if (responder())
        return answerFileDialog(EDialogKind::SaveFile, caption, startPath, filter, selectedFilter);
    return QFileDialog::getSaveFileName(parent, caption, startPath, filter, selectedFilter, options);
}

QString ExecOpenFileDialog(QWidget* parent, const QString& caption, const QString& startPath, const QString& filter,
                           QString* selectedFilter, QFileDialog::Options options)
{
    if (responder())
        return answerFileDialog(EDialogKind::OpenFile, caption, startPath, filter, selectedFilter);
    return QFileDialog::getOpenFileName(parent, caption, startPath, filter, selectedFilter, options);
}

QStringList ExecOpenFileDialogs(QWidget* parent, const QString& caption, const QString& startPath,
                                const QString& filter, QString* selectedFilter, QFileDialog::Options options)
{
    if (responder()) {
        const SDialogAnswer answer =
            askFileDialog(EDialogKind::OpenFiles, caption, startPath, filter, selectedFilter);
        // A list of paths wins. A single path becomes a one-item list, and an empty path gives an
        // empty list, the same as a cancelled dialog.
        if (!answer.paths.isEmpty())
            return answer.paths;
        return answer.path.isEmpty() ? QStringList() : QStringList{answer.path};
    }
    return QFileDialog::getOpenFileNames(parent, caption, startPath, filter, selectedFilter, options);
}

QString ExecDirectoryDialog(QWidget* parent, const QString& caption, const QString& startPath,
                            QFileDialog::Options options)
{
    if (responder())
        return answerFileDialog(EDialogKind::Directory, caption, startPath, QString(), nullptr);
    return QFileDialog::getExistingDirectory(parent, caption, startPath, options);
}

bool ExecPrintDialog(QPrinter& printer)
{
    if (!responder()) {
        QPrintDialog dialog(&printer);
        return dialog.exec() == QDialog::Accepted;
    }
    SDialogRequest request;
    request.kind = EDialogKind::Print;
    request.printer = &printer;
    const SDialogAnswer answer = responder()(request);
    // Accepting with a path sends the print to that file; accepting without one leaves the
    // printer's output as it was.
    if (answer.accept && !answer.path.isEmpty())
        printer.setOutputFileName(answer.path);
    return answer.accept;
}

void SetUrlOpener(UrlOpener opener) { urlOpener() = std::move(opener); }

bool OpenUrl(const QUrl& url)
{
    // The system would start a viewer for a missing file and let it fail
    // where the user does not see it.
    if (IsMissingLocalFile(url)) {
        // The opener is never called for a missing local file.
        TellNotOpened(url, true);
        return false;
    }
    // A set URL opener replaces the desktop services call; in both cases a false result is
    // reported through TellNotOpened with false.
    const bool opened = urlOpener() ? urlOpener()(url) : QDesktopServices::openUrl(url);
    if (!opened)
        TellNotOpened(url, false);
    return opened;
}
} // namespace GUI
