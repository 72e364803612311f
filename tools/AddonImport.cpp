#include "AddonImport.h"

#include "AddonPackages.h"

#include "app/ProgramIdentity.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// One install step: the package file, where it goes and the folder that
// destination must stay in. An empty source records the destination only.
struct SAddonInstallStep
{
    QString strSource;
    QString strTarget;
    QString strTargetFolder;
};

// A package folder named by the descriptor: relative, and inside the package.
bool addonFolderInsidePackage(const QString& packageFolder, const QString& folder)
{
    if (folder.contains(QChar(0)) || QDir::isAbsolutePath(folder))
        return false;
    const QString root = QDir::cleanPath(QDir(packageFolder.isEmpty() ? "." : packageFolder).absolutePath());
    const QString clean = QDir::cleanPath(root + "/" + folder);
    return clean == root || clean.startsWith(root.endsWith('/') ? root : root + "/");
}

// A file of a package folder; an empty folder name is the package folder.
QString addonPackageFile(const QString& packageFolder, const QString& folder, const QString& name)
{
    const QString base = packageFolder + folder;
    return base.isEmpty() || base.endsWith('/') ? base + name : base + "/" + name;
}

QList<SAddonInstallStep> addonFolderSteps(const QString& packageFolder, const QString& folder, const char* pattern,
                                          const QString& targetFolder)
{
    QList<SAddonInstallStep> steps;
    const QString source = packageFolder + folder;
    const QDir dir(source.isEmpty() ? QStringLiteral(".") : source);
    for (const QString& name : dir.entryList({QString::fromLatin1(pattern)}, QDir::Files, QDir::Name))
        steps.append({addonPackageFile(packageFolder, folder, name), targetFolder + name, targetFolder});
    return steps;
}

// Deletes the destination, then copies the source to it. A source that is
// no regular file (missing, a folder, a pipe) fails without being read.
bool installAddonFile(const SAddonInstallStep& step)
{
    const QFileInfo source(step.strSource);
    const QString canonical = source.canonicalFilePath();
    // Importing the installed descriptor again must not delete it first.
    if (!canonical.isEmpty() && canonical == QFileInfo(step.strTarget).canonicalFilePath())
        return true;
    QFile::remove(step.strTarget);
    return source.isFile() && QFile::copy(step.strSource, step.strTarget);
}

} // namespace

QString AddonProgramDisplayName()
{
    return QStringLiteral("%1 %2").arg(QCoreApplication::translate(Program::TranslationContext, Program::NameNeutralKey),
                                       QCoreApplication::translate(Program::TranslationContext, Program::EditionKey));
}

bool AddonIsPlainFileName(const QString& name)
{
    return !name.isEmpty() && !name.contains('/') && !name.contains('\\') && !name.contains("..")
        && !name.contains(QChar(0)) && name != ".";
}

SAddonImportResult ImportAddonPackage(const QString& packagePath, const QString& userFolder)
{
    SAddonImportResult result;
    QString path = packagePath;
    path.replace('\\', '/');
    const qsizetype slash = path.lastIndexOf('/');
    const QString packageFolder = path.left(slash + 1);
    result.strPackageFile = path.mid(slash + 1);
    readAddonDescriptor(path, result.info);
    const SAddonInfo& info = result.info;

    if (info.iFamily != kAddonProgramFamily || info.iCompatibilityId != kAddonCompatibilityId) {
        result.eOutcome = EAddonImportOutcome::Incompatible;
        return result;
    }
    if (AddonVersionNumber(info.iMajor, info.iMinor, info.iBuild) > kAddonProgramVersionNumber) {
        result.eOutcome = EAddonImportOutcome::NeedsNewerProgram;
        return result;
    }

    // Every name is checked before anything is deleted or copied: an
    // unchecked catalogue name would delete a file outside the tree.
    result.eOutcome = EAddonImportOutcome::InvalidPaths;
    const bool hasCatalogue = !info.strCatalogueFile.isEmpty();
    if ((hasCatalogue && !AddonIsPlainFileName(info.strCatalogueFile))
        || (!info.strPresetPrefix.isEmpty() && !AddonIsPlainFileName(info.strPresetPrefix)))
        return result;
    for (const QString& folder : {info.strCatalogueFolder, info.strPresetFolder, info.strTextureFolder})
        if (!addonFolderInsidePackage(packageFolder, folder))
            return result;

    const QString a = AddonFolder(userFolder);
    const QString x = AddonXmlFolder(userFolder);
    const QString s = AddonSettingsFolder(userFolder);
    const QString t = AddonTexturesFolder(userFolder);
    QList<SAddonInstallStep> steps;
    steps.append({path, a + result.strPackageFile, a});
    if (hasCatalogue)
        steps.append({addonPackageFile(packageFolder, info.strCatalogueFolder, info.strCatalogueFile),
                      x + info.strCatalogueFile, x});
    else
        steps.append({QString(), x, QString()});
    const qsizetype presetsBegin = steps.size();
    steps += addonFolderSteps(packageFolder, info.strPresetFolder, "*.ini", s);
    const qsizetype texturesBegin = steps.size();
    steps += addonFolderSteps(packageFolder, info.strTextureFolder, "*.dat", t);
    const QString fileList = a + AddonFileListName(result.strPackageFile);
    if (!AddonPathInside(fileList, a, EAddonLeaf::Itself))
        return result;
    for (const SAddonInstallStep& step : std::as_const(steps))
        if (!step.strTargetFolder.isEmpty() && !AddonPathInside(step.strTarget, step.strTargetFolder, EAddonLeaf::Itself))
            return result;

    // A folder that cannot be made shows as the failed copies into it.
    for (const QString& folder : {a, x, s, t})
        QDir().mkpath(folder);
    QList<SAddonFileEntry> entries;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const SAddonInstallStep& step = steps[i];
        // A package without a catalogue keeps entry 1: the folder, size 0.
        if (!step.strSource.isEmpty() && !installAddonFile(step))
            result.failedFiles << step.strSource;
        SAddonFileEntry entry;
        entry.strName = step.strTarget;
        entry.bHasSize = true;
        entry.iSize = AddonFileSize32(step.strTarget);
        entry.bRemove = i < 2;
        entry.bCheckSize = i < presetsBegin || i >= texturesBegin;
        entries << entry;
    }
    if (!WriteAddonFileList(fileList, entries))
        result.failedFiles << fileList;
    result.eOutcome =
        result.failedFiles.isEmpty() ? EAddonImportOutcome::Installed : EAddonImportOutcome::Incomplete;
    return result;
}
