#pragma once
// The project registry: every object of a class derived from IProject joins
// one process-wide list when it is constructed and leaves it when destroyed;
// a project save or load calls each participant in list order with the open
// settings object and the project's data folder (no trailing separator).

#include <QString>

#include <vector>

class QSettings;

class IProject
{
public:
    IProject();
    virtual ~IProject();
    IProject(const IProject&) = delete;
    IProject& operator=(const IProject&) = delete;

    // Writes (reads) the participant's own keys; side files go into the data folder.
    virtual void SaveProject(QSettings& settings, const QString& dataPath) = 0;
    virtual void LoadProject(QSettings& settings, const QString& dataPath) = 0;

    static void saveAll(QSettings& settings, const QString& dataPath);
    static void loadAll(QSettings& settings, const QString& dataPath);

    // In registration order, without duplicates; never owns the participants.
    // The list itself is never destroyed, so a participant that dies during
    // program exit still leaves it safely.
    static std::vector<IProject*>& s_vParticipants;
    // True only while saveAll (loadAll) runs.
    static bool s_bSaving;
    static bool s_bLoading;
};
