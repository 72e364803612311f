#pragma once
// The audio extraction of a video job started while the frame pass still
// runs: the extraction reads only the source and writes only its own work
// files, so its ffmpeg runs need not wait for the encoder. Each run is the
// extraction's own (same arguments, one after another, on a runner of its
// own); the audio pass later takes their results in its usual order instead
// of starting them, and the runs after it keep theirs. Runs are started and
// chained while the GUI thread processes events, which the frame pass does
// once per frame.
#include <QObject>
#include <QStringList>

#include <vector>

class CBin;

class CAudioExtractionAhead : public QObject
{
    Q_OBJECT
public:
    explicit CAudioExtractionAhead(QObject* parent);
    ~CAudioExtractionAhead() override;

    // Allows Begin until Disarm; a job run arms it only when its audio pass
    // will extract.
    void Arm() { m_bArmed = true; }
    bool IsArmed() const { return m_bArmed; }
    // Ends every run and forgets them; nothing starts until armed again.
    void Disarm();

    // Queues the runs (an argument list each) and starts the first; only
    // once per arming.
    void Begin(const std::vector<QStringList>& runs);
    // The result of the run with these arguments once it has ended, waiting
    // for it (and those before it) with events processed; false when no
    // such run was queued, and the caller runs it itself.
    bool Take(const QStringList& arguments, bool* succeeded);

    bool IsRunning() const;
    // Kills the running process; the runs not yet ended count as failed.
    void Kill();

    CBin* Runner() const { return m_pRunner; }

private:
    struct SRun
    {
        QStringList arguments;
        bool started = false;
        bool ended = false;
        bool succeeded = false;
    };
    // Records the end of the running run once its process has ended.
    void RecordEnd();
    // RecordEnd, then starts the next run when none is running.
    void Advance();

    CBin* m_pRunner = nullptr;
    std::vector<SRun> m_Runs;
    int m_iCurrent = -1; // the run whose process is started, -1 none
    bool m_bArmed = false;
    bool m_bBegun = false;
};
