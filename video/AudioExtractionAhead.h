#pragma once
// The audio extraction of a video job started while the frame pass still
// runs: the extraction reads only the source and writes only its own work
// files, so its ffmpeg runs need not wait for the encoder. Each run is the
// extraction's own (same arguments, one after another, on a runner of its
// own); the audio pass later takes their results in its usual order instead
// of starting them, and the runs after it keep theirs. The probes that the
// runs' arguments are made from run the same way first, so that no wait for
// ffprobe holds up the frames. Runs are started and chained while the GUI
// thread processes events, which the frame pass does once per frame.
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>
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

    // A probe whose report the runs are made from: ffprobe's arguments and
    // the report file.
    struct SProbe
    {
        QStringList arguments;
        QString report;
    };
    // Told each probe's end: whether it succeeded, and its output.
    using ProbeEnd = std::function<void(const SProbe& probe, bool succeeded, const QByteArray& output)>;
    using RunsMaker = std::function<std::vector<QStringList>()>;
    // Runs the probes one after another, each within the probe limit, tells
    // each end, then begins the runs that makeRuns gives; only once per
    // arming, as Begin.
    void BeginAfterProbes(const std::vector<SProbe>& probes, ProbeEnd probeEnd, RunsMaker makeRuns);
    // Waits, with events processed, until the probes have ended and the runs
    // are begun; at once when no probe runs.
    void FinishProbes();
    // The result of the run with these arguments once it has ended, waiting
    // for the probes, the run and those before it with events processed;
    // false when no such run was queued, and the caller runs it itself.
    bool Take(const QStringList& arguments, bool* succeeded);

    // A probe or a run is under way.
    bool IsRunning() const;
    // Kills the running process; the runs not yet ended count as failed.
    void Kill();

    CBin* Runner() const { return m_pRunner; }
    CBin* ProbeRunner() const { return m_pProbeRunner; }

private:
    struct SRun
    {
        QStringList arguments;
        bool started = false;
        bool ended = false;
        bool succeeded = false;
    };
    bool RunRunning() const;
    // Records the end of the running run once its process has ended.
    void RecordEnd();
    // RecordEnd, then starts the next run when none is running.
    void Advance();

    // Records the end of the running probe, starts the next one, and begins
    // the runs after the last.
    void AdvanceProbes();
    // Ends the probes; the probes not yet ended count as failed, and no
    // run is begun after them.
    void StopProbes();

    CBin* m_pRunner = nullptr;
    CBin* m_pProbeRunner = nullptr;
    QTimer m_ProbeLimit; // a probe's time, single shot
    std::vector<SProbe> m_Probes;
    size_t m_iNextProbe = 0;
    int m_iCurrentProbe = -1; // the probe whose process is started, -1 none
    bool m_bProbing = false;
    ProbeEnd m_ProbeEnd;
    RunsMaker m_MakeRuns;
    std::vector<SRun> m_Runs;
    int m_iCurrent = -1; // the run whose process is started, -1 none
    bool m_bArmed = false;
    bool m_bBegun = false;
};
