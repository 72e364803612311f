#pragma once
// The project registry: every object of a class derived from IProject that is
// made on the GUI thread joins one process-wide list when it is constructed and
// leaves it when destroyed (saves and loads run on the GUI thread; an object a
// worker makes for itself, as the series of a batch run, is no participant);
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

    // Writes the participant's own keys; side files go into the data folder.
    // False when a key or side file could not be written.
    virtual bool SaveProject(QSettings& settings, const QString& dataPath) = 0;
    // Reads the participant's own keys and side files.
    virtual void LoadProject(QSettings& settings, const QString& dataPath) = 0;
    // Bytes the participant's side files will take in the data folder, so a
    // save that cannot fit is refused before anything is written.
    virtual qint64 ProjectBytes() const { return 0; }

    // True when every participant wrote all its keys and side files. Stops at
    // the first that failed and names it in failed (its class name).
    static bool saveAll(QSettings& settings, const QString& dataPath, QString* failed = nullptr);
    static void loadAll(QSettings& settings, const QString& dataPath);
    // The sum of the participants' ProjectBytes.
    static qint64 projectBytes();

    // In registration order, without duplicates; never owns the participants.
    // The list itself is never destroyed, so a participant that dies during
    // program exit still leaves it safely.
    static std::vector<IProject*>& s_vParticipants;
    // True only while saveAll (loadAll) runs.
    static bool s_bSaving;
    static bool s_bLoading;

protected:
    // Made on the GUI thread and so in the list.
    bool isParticipant() const { return m_bParticipant; }

private:
    bool m_bParticipant = false;
};
