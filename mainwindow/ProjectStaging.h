#pragma once
// A project (file and data folder) prepared in a hidden folder beside the
// target and swapped in only when it is complete: a failure at any point
// leaves the previous project as it was on disk.
#include "ProjectNames.h"

#include <QStringList>
#include <QTemporaryDir>

#include <utility>
#include <vector>

class CProjectStaging
{
public:
    explicit CProjectStaging(SProjectNames names);

    // Creates the hidden folder and the staged data folder.
    bool open();
    // What the writer fills.
    QString stagedFile() const;
    QString stagedDataFolder() const;

    // Takes over the sub-folders of the previous data folder that the staged
    // one does not hold, except those named in dropped, then swaps the staged
    // file and data folder in. On failure everything is put back.
    bool commit(const QStringList& dropped);

private:
    bool carryOver(const QStringList& dropped);
    void undoCarryOver();

    SProjectNames m_names;
    QTemporaryDir m_stage;
    std::vector<std::pair<QString, QString>> m_vMoved; // from, to
};
