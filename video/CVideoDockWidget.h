#pragma once
// The video dock: the settings of a video run and the save command. A project
// participant. Its name lists are built before main, when no translator is
// installed yet, so they hold the source texts of their translation context.
#include "CMovieHandling.h"
#include "model/IProject.h"

#include <QDockWidget>
#include <QStringList>

class CVideoDockWidget : public QDockWidget, public IProject
{
    Q_OBJECT

public:
    CVideoDockWidget(const QString& title, QWidget* parent, CMovieHandling* movieHandling,
                     Qt::WindowFlags flags = Qt::WindowFlags());
    ~CVideoDockWidget() override;

    // Clears the job state and the timeline.
    void Reset();
    CMovieHandling* movieHandling() const { return m_pMovieHandling; }

    bool SaveProject(QSettings& settings, const QString& dataPath) override;
    void LoadProject(QSettings& settings, const QString& dataPath) override;

    // Refreshes the controls from the descriptions; the save button is
    // released after a save. Both have nothing to do before the dock has its
    // controls.
    void Update();
    void ReleaseSaveButton();

    // The loaded video and the output settings.
    CMovieHandling::SSrcDesc m_SrcDesc;
    CMovieHandling::SDstDesc m_DstDesc;

    static const QStringList s_slCodecNames;     // 2 codecs
    static const QStringList s_slQualityNames;   // 5 qualities, best first
    static const QStringList s_slArtefactNames;  // 5 artefact levels, unchanged first

signals:
    void SigSave();

private:
    CMovieHandling* m_pMovieHandling = nullptr;
};
