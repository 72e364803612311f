#include "GUI_SaveProposal.h"

#include "GUI_DialogSeam.h"
#include "HDRMessageBox.h"
#include "Helper_FileNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

QString FilterExtension(const QString& filter)
{
    static const QRegularExpression firstPattern(R"(\*(\.\w+))");
    const QRegularExpressionMatch match = firstPattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString WithExtension(const QString& path, const QString& extension)
{
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + extension;
}

QString FirstFreeName(const QString& folder, const QString& name, const QString& extension,
                      const FinalSavePath& finalPath)
{
    const auto taken = [&finalPath](const QString& candidate) {
        return QFileInfo::exists(finalPath ? finalPath(candidate) : candidate);
    };
    QString candidate = folder + "/" + name + extension;
    // The counter ends long before it could run out; a folder of that many
    // names gets the last one proposed and the question on saving.
    for (int counter = 1; taken(candidate) && counter < 100000; ++counter)
        candidate = folder + "/" + name + QStringLiteral("_%1").arg(counter) + extension;
    return candidate;
}

bool MayReplace(QWidget* parent, const QString& path)
{
    if (!QFileInfo::exists(path))
        return true;
    // The main window's texts: every save of the program asks the same question.
    HDRMessageBox box(parent, QMessageBox::Question, QCoreApplication::translate("HDRMainWindow", "Warnung"),
                      QCoreApplication::translate("HDRMainWindow", "Datei existiert bereits. Überschreiben?"),
                      QCoreApplication::translate("HDRMainWindow", "Ja"),
                      QCoreApplication::translate("HDRMainWindow", "Nein"));
    GUI::ExecMessageBox(box);
    return box.acceptClicked();
}

bool SameFile(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath()))
        return true;
    return first.exists() && second.exists() && first.canonicalFilePath() == second.canonicalFilePath();
}

namespace GUI {
QString AskSavePath(QWidget* parent, SSaveRequest& request)
{
    const QString preselected = request.selectedFilter.isEmpty() ? request.filter : request.selectedFilter;
    QString proposal = FirstFreeName(request.folder, request.name, FilterExtension(preselected), request.finalPath);
    // The dialog does not ask about replacing: the question below sees the
    // path that is really written, with the extension the writer adds.
    QString path = ExecSaveFileDialog(parent, request.caption, proposal, request.filter, &request.selectedFilter,
                                      request.options | QFileDialog::DontConfirmOverwrite);
    if (path.isEmpty())
        return QString();
    path = WithExtension(path, FilterExtension(request.selectedFilter.isEmpty() ? preselected
                                                                                : request.selectedFilter));
    const QString written = request.finalPath ? request.finalPath(path) : path;
    if (SameFile(written, request.protectedPath)) {
        // The source is never replaced: its next free numbered name is taken
        // without a question (empty when the path cannot be numbered).
        return Helper::NextFreeFileName(QDir::cleanPath(written), true);
    }
    return MayReplace(parent, written) ? path : QString();
}
} // namespace GUI
