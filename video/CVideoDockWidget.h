#pragma once
// The video dock: the output settings of a video run, the resolution, length
// and rate of the loaded video, the thumbnail timeline with the buttons that
// move through it, and the save command. Every move shows the frame at the
// position as the main window's image. A project participant. Its name lists
// are built before main, when no translator is installed yet, so they hold
// the source texts of their translation context.
#include "CMovieHandling.h"
#include "VideoDockRules.h"
#include "model/IProject.h"

#include <QDockWidget>
#include <QSize>
#include <QStringList>

class CTimelineLabel;
class QBoxLayout;
class QHBoxLayout;
class QLabel;
namespace GUI {
class CComboBox;
class CPushButton;
} // namespace GUI

class CVideoDockWidget : public QDockWidget, public IProject
{
    Q_OBJECT

public:
    CVideoDockWidget(const QString& title, QWidget* parent, CMovieHandling* movieHandling,
                     Qt::WindowFlags flags = Qt::WindowFlags());
    ~CVideoDockWidget() override;

    // Forgets the video and the output settings and empties the timeline; the
    // controls follow at the next Update.
    void Reset();
    CMovieHandling* movieHandling() const { return m_pMovieHandling; }

    bool SaveProject(QSettings& settings, const QString& dataPath) override;
    void LoadProject(QSettings& settings, const QString& dataPath) override;

    // Title, texts, control states and timeline from the two descriptions.
    void Update();
    // Shows the frame at the timeline position as the main window's image.
    void UpdateMainImage();
    // The main window's save ends: the save button comes up again.
    void ReleaseSaveButton();

    // The loaded video and the output settings.
    CMovieHandling::SSrcDesc m_SrcDesc;
    CMovieHandling::SDstDesc m_DstDesc;
    // What the timeline reads: the probed size ((-2, -2) until probed), the
    // length in ms and the rounded rate (0 when unknown).
    QSize m_sizeVideo = QSize(-2, -2);
    int m_iLengthMs = 0;
    int m_iFps = 0;
    QWidget* m_pMainWindow = nullptr;

    static const QStringList s_slCodecNames;     // 2 codecs
    static const QStringList s_slQualityNames;   // 5 qualities, best first
    static const QStringList s_slArtefactNames;  // 5 artefact levels, unchanged first

    GUI::CComboBox* m_pCodecComboBox = nullptr;
    GUI::CComboBox* m_pQualityComboBox = nullptr;
    GUI::CComboBox* m_pArtefactComboBox = nullptr;
    GUI::CPushButton* m_pFlipXButton = nullptr;
    GUI::CPushButton* m_pFlipYButton = nullptr;
    GUI::CPushButton* m_pCopyMetadataButton = nullptr;
    GUI::CPushButton* m_pCopyAudioButton = nullptr;
    GUI::CPushButton* m_pSrcPlayButton = nullptr;
    GUI::CPushButton* m_pDstPlayButton = nullptr;
    GUI::CPushButton* m_pExpandTimelineButton = nullptr;
    GUI::CPushButton* m_pSaveButton = nullptr;
    GUI::CPushButton* m_pPosStartButton = nullptr;
    GUI::CPushButton* m_pPosLeftButton = nullptr;
    GUI::CPushButton* m_pPosStepLeftButton = nullptr;
    GUI::CPushButton* m_pPosCenterButton = nullptr;
    GUI::CPushButton* m_pPosStepRightButton = nullptr;
    GUI::CPushButton* m_pPosRightButton = nullptr;
    GUI::CPushButton* m_pPosEndButton = nullptr;
    QLabel* m_pResolutionLabel = nullptr;
    QLabel* m_pLengthLabel = nullptr;
    CTimelineLabel* m_pTimeline = nullptr;

signals:
    void SigSave();

public slots:
    void OnCodecSelected(int iIdx);
    void OnQualitySelected(int iIdx);
    void OnArtefactSelected(int iIdx);
    void OnFlipX(bool bState);
    void OnFlipY(bool bState);
    void OnCopyMetadata(bool bState);
    void OnCopyAudio(bool bState);
    void OnSrcPlay();
    void OnDstPlay();
    void OnExpandTimeline();
    void OnSave();
    void OnPosStart();
    void OnPosLeft();
    void OnPosStepLeft();
    void OnPosCenter();
    void OnPosStepRight();
    void OnPosRight();
    void OnPosEnd();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateLayout(QBoxLayout* layout);
    QHBoxLayout* CreateSettingsRow();
    QHBoxLayout* CreatePositionRow();
    QHBoxLayout* CreateSaveRow();
    GUI::CPushButton* CreateToolButton(const char* icon, const char* toolTip, bool checkable);
    GUI::CComboBox* CreateComboBox(const QStringList& names, const QList<QVariant>& values, const char* toolTip);
    GUI::CPushButton* CreatePositionButton(const char* name, int width, const char* toolTip);
    // The move of a position button: through the timeline, then the frame.
    void MovePosition(VideoDockRules::EPositionMove move);
    // The position and button states read from the timeline.
    float TimelinePos() const;
    bool ExpandPossible() const;

    CMovieHandling* m_pMovieHandling = nullptr;
    QString m_strTitle;
};
