/*
 * Builds a project in a temporary folder named ".<base>.saving-XXXXXX" beside the target, then
 * swaps it in by renames. Call open first; the writer then fills stagedFile and stagedDataFolder,
 * and commit moves them into place.
 */
#include "ProjectStaging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

CProjectStaging::CProjectStaging(SProjectNames names)
    : m_names(std::move(names)), m_stage(m_names.folder + "/." + m_names.base + ".saving-XXXXXX")
{
}

bool CProjectStaging::open()
{
    // mkdir fails when the temporary folder could not be created.
    return m_stage.isValid() && QDir().mkdir(stagedDataFolder());
}

QString CProjectStaging::stagedFile() const
{
    return m_stage.path() + "/" + m_names.file;
}

QString CProjectStaging::stagedDataFolder() const
{
    return m_stage.path() + "/data";
}

// Moves folders by rename rather than copying. It skips names in dropped and names already present
// in the staged data folder, including dangling links. Each move is logged for undoCarryOver. A
// missing previous data folder leaves nothing to carry.
bool CProjectStaging::carryOver(const QStringList& dropped)
{
    const QDir previous(m_names.dataFolder);
    if (!previous.exists())
        return true;
    const QFileInfoList entries =
        previous.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        const QString target = stagedDataFolder() + "/" + name;
        if (dropped.contains(name) || QFileInfo(target).exists() || QFileInfo(target).isSymLink())
            continue;
        if (!QFile::rename(entry.filePath(), target))
            return false;
        m_vMoved.emplace_back(entry.filePath(), target);
    }
    return true;
}

void CProjectStaging::undoCarryOver()
{
    // Reverse order restores the folders exactly as they were moved.
    for (auto it = m_vMoved.rbegin(); it != m_vMoved.rend(); ++it)
        QFile::rename(it->second, it->first);
    m_vMoved.clear();
}

bool CProjectStaging::commit(const QStringList& dropped)
{
    if (!carryOver(dropped)) {
        undoCarryOver();
        return false;
    }
    // The previous file and data are parked inside the temporary folder.
    const QString oldData = m_stage.path() + "/previous-data";
    const QString oldFile = m_stage.path() + "/previous-file";
    const bool hadData = QFileInfo(m_names.dataFolder).isDir();
    const QString target = m_names.folder + "/" + m_names.file;
    const bool hadFile = QFileInfo::exists(target);

    if (hadData && !QFile::rename(m_names.dataFolder, oldData)) {
        undoCarryOver();
        return false;
    }
    if (!QFile::rename(stagedDataFolder(), m_names.dataFolder)) {
        if (hadData)
            QFile::rename(oldData, m_names.dataFolder);
        undoCarryOver();
        return false;
    }
    // The data folder is renamed back to the staged path before undoCarryOver runs. The carried
    // folders now sit inside it, and their logged targets under stagedDataFolder must exist again
    // for the reverse renames to work.
    const auto putDataBack = [&] {
        QFile::rename(m_names.dataFolder, stagedDataFolder());
        if (hadData)
            QFile::rename(oldData, m_names.dataFolder);
        undoCarryOver();
    };
    if (hadFile && !QFile::rename(target, oldFile)) {
        putDataBack();
        return false;
    }
    if (!QFile::rename(stagedFile(), target)) {
        if (hadFile)
            QFile::rename(oldFile, target);
        putDataBack();
        return false;
    }
    // The previous file and data folder go with the hidden folder.
    m_vMoved.clear();
    return true;
}
