// The sibling products of the family: found at start in the family registry
// folder, offered in the chooser, the choice kept in "selectedexternal.ini".
#include "HDRMainWindow.h"

#include "toolkit/GUI_ComboBox.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

namespace {
// Filled from the keys Application, Path, Display_Name, Version_Family and Version_Version of one
// ini file; missing keys leave empty text or 0.
struct SSiblingRecord
{
    QString application;
    QString path;
    QString displayName;
    int family = 0;
    int generation = 0;
};

// This program's own record, left out of the list.
constexpr int kOwnFamily = 20;
constexpr int kOwnGeneration = 2;
// Generations above this one, or below 0, are never listed.
constexpr int kHighestListedGeneration = 4;

QString SelectedSiblingFile(const QString& userFolder)
{
    return userFolder + "selectedexternal.ini"; // the folder ends in "/"
}

// A product counts only when its program is there to be started.
bool SiblingProgramExists(const SSiblingRecord& record)
{
    // The program is looked for as path + "/" + display name.
    const QFileInfo program(record.path + "/" + record.displayName);
    return program.isFile() && program.isExecutable();
}
} // namespace

// Appends to the name and application lists in step, so equal indexes belong to one product.
void HDRMainWindow::LoadAllProductSeriesIniInformation()
{
    const QDir folder(QDir::homePath() + "/ProjectData/");
    std::vector<SSiblingRecord> records;
    int highestFamily = 0;
    // Files come in name order, which decides the order of records with equal family and
    // generation.
    for (const QString& name : folder.entryList({"*.ini"}, QDir::Files, QDir::Name)) {
        const QSettings file(folder.filePath(name), QSettings::IniFormat);
        SSiblingRecord record;
        record.application = file.value("Application").toString();
        record.path = file.value("Path").toString();
        record.displayName = file.value("Display_Name").toString();
        record.family = file.value("Version_Family").toInt();
        record.generation = file.value("Version_Version").toInt();
        highestFamily = std::max(highestFamily, record.family);
        records.push_back(record);
    }
    // Lists families ascending and, within each, generations from newest down. Example: records
    // (1,0), (3,1), (3,4) are listed as (1,0), (3,4), (3,1).
    for (int family = 0; family <= highestFamily; ++family) {
        for (int generation = kHighestListedGeneration; generation >= 0; --generation) {
            for (const SSiblingRecord& record : records) {
                if (record.family != family || record.generation != generation)
                    continue;
                if (family == kOwnFamily && generation == kOwnGeneration)
                    continue;
                // Products whose display name contains "Video" in any letter case are never
                // offered.
                if (record.displayName.contains("Video", Qt::CaseInsensitive) || !SiblingProgramExists(record))
                    continue;
                m_slPelionApplications.append(record.displayName);
                m_slPelionApplicationPaths.append(record.application);
            }
        }
    }
    const std::string line(61, '_');
    std::cout << line << "\nLooking for other installed products\n";
    for (const QString& name : std::as_const(m_slPelionApplications))
        std::cout << name.toStdString() << "\n";
    std::cout << line << std::endl;
}

void HDRMainWindow::restoreSelectedSiblingProduct()
{
    if (!selectedPelionComboBox)
        return;
    const QSettings file(SelectedSiblingFile(m_strUserFolder), QSettings::IniFormat);
    if (!file.contains("Selected"))
        return;
    const QString stored = file.value("Selected").toString();
    // Compares the exact item text; with duplicate texts the last match wins, and without one the
    // current item stays.
    for (int i = 0; i < selectedPelionComboBox->count(); ++i) {
        if (selectedPelionComboBox->itemText(i) == stored)
            selectedPelionComboBox->setCurrentIndex(i);
    }
}

void HDRMainWindow::storeSelectedSiblingProduct()
{
    // Nothing is stored while no product is listed, so an empty chooser cannot overwrite the saved
    // choice.
    if (!selectedPelionComboBox || m_slPelionApplications.isEmpty())
        return;
    QSettings file(SelectedSiblingFile(m_strUserFolder), QSettings::IniFormat);
    file.setValue("Selected", selectedPelionComboBox->currentText());
}

// The index is ignored; the chooser's current text is what gets stored.
void HDRMainWindow::SelectedPelionComboBoxChanged(int)
{
    storeSelectedSiblingProduct();
}
