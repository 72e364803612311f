#pragma once
// The one place through which every message box, question and file dialog of
// the application runs. Without a responder the real modal dialog runs. A
// test installs a responder: each dialog is then not shown, the responder
// receives what would have been shown (kind, title, text, start path,
// filter) and returns the user's answer (accept or reject for a message box,
// the chosen path and filter for a file dialog; an empty path is a cancel;
// accept and the entered text for a text question; accept or cancel for a
// print dialog, whose answer's path, when set, becomes the printer's output
// file).
// Pages and files are opened with the system's handler through the same seam,
// so that no test starts a browser.
#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <utility>

class HDRInputDialog;
class HDRMessageBox;
class QPrinter;

namespace GUI {
enum class EDialogKind { MessageBox, SaveFile, OpenFile, Directory, TextInput, OpenFiles, Print };

struct SDialogRequest
{
    EDialogKind kind = EDialogKind::MessageBox;
    QString title;      // window title or file dialog caption
    QString text;       // message text
    QString startPath;  // file dialogs
    QString filter;     // file dialogs
    QString selectedFilter; // file dialogs: the preselected filter
    QString label;        // text question
    QString proposedText; // text question: the text offered for editing
    QWidget* widget = nullptr; // the message box itself, for inspection
    QPrinter* printer = nullptr; // print dialog: the printer it would set up
};

struct SDialogAnswer
{
    // Constructors rather than an aggregate, so answers written with fewer
    // values stay complete as fields are added.
    SDialogAnswer() = default;
    SDialogAnswer(bool accepted, QString chosenPath = {}, QString filter = {}, QString entered = {})
        : accept(accepted), path(std::move(chosenPath)), selectedFilter(std::move(filter)), text(std::move(entered))
    {
    }

    bool accept = false;    // message box: the accept button was clicked
    QString path;           // file dialog: the chosen path, empty for cancel
    QString selectedFilter; // file dialog: kept as selected when not empty
    QString text;           // text question: the entered text when accepted
    QStringList paths;      // multi-file open dialog: the chosen files (else path, when set)
};

using DialogResponder = std::function<SDialogAnswer(const SDialogRequest&)>;

// An empty responder restores the real dialogs.
void SetDialogResponder(DialogResponder responder);

// Runs the box modally; with a responder, clicks the button it chose instead.
// Returns the box's result code.
int ExecMessageBox(HDRMessageBox& box);
// Runs the text question modally; with a responder, takes its answer
// instead. Returns the dialog's result code.
int ExecInputDialog(HDRInputDialog& dialog);
// Runs a plain box of several buttons modally. A responder sees the text in
// text and the informative text in label; its answer's text names the button
// to click, else accept clicks the first button and reject the escape (or
// last) button. Returns the clicked button, null when none.
QAbstractButton* ExecPlainMessageBox(QMessageBox& box);

QString ExecSaveFileDialog(QWidget* parent, const QString& caption, const QString& startPath, const QString& filter,
                           QString* selectedFilter, QFileDialog::Options options);
QString ExecOpenFileDialog(QWidget* parent, const QString& caption, const QString& startPath, const QString& filter,
                           QString* selectedFilter, QFileDialog::Options options);
// The open dialog of several files; an empty list is a cancel.
QStringList ExecOpenFileDialogs(QWidget* parent, const QString& caption, const QString& startPath,
                                const QString& filter, QString* selectedFilter, QFileDialog::Options options);
QString ExecDirectoryDialog(QWidget* parent, const QString& caption, const QString& startPath,
                            QFileDialog::Options options);
// The system's print dialog for the printer, without a parent; true when it
// was accepted. With a responder its answer accepts or cancels, and a path
// in the answer becomes the printer's output file.
bool ExecPrintDialog(QPrinter& printer);

// Receives the address instead of the system's handler; returns whether it
// was opened. An empty opener restores the system's handler.
using UrlOpener = std::function<bool(const QUrl&)>;
void SetUrlOpener(UrlOpener opener);

// Every page and local file the program opens goes through here. A missing
// local file, or a page or file the system could not hand to a program, is
// named in a warning (through the seam) and gives false.
bool OpenUrl(const QUrl& url);
} // namespace GUI
