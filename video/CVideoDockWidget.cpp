#include "CVideoDockWidget.h"

#include <iostream>

const QStringList CVideoDockWidget::s_slCodecNames = {tr("Video Codec 0"), tr("Video Codec 1")};

const QStringList CVideoDockWidget::s_slQualityNames = {tr("Video Quality Best"), tr("Video Quality Better"),
                                                        tr("Video Quality Normal"), tr("Video Quality Low"),
                                                        tr("Video Quality Lowest")};

const QStringList CVideoDockWidget::s_slArtefactNames = {
    tr("Video Artefact Unchanged"), tr("Video Artefact Slight"), tr("Video Artefact Strong"),
    tr("Video Artefact Intensive"), tr("Video Artefact Maximal")};

CVideoDockWidget::CVideoDockWidget(const QString& title, QWidget* parent, CMovieHandling* movieHandling,
                                   Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags), m_pMovieHandling(movieHandling)
{
}

CVideoDockWidget::~CVideoDockWidget() = default;

void CVideoDockWidget::Reset()
{
    std::cout << "CVideoDockWidget::Reset()" << std::endl;
    m_SrcDesc.Reset();
    m_DstDesc.Reset();
}

void CVideoDockWidget::Update()
{
}

void CVideoDockWidget::ReleaseSaveButton()
{
}

bool CVideoDockWidget::SaveProject(QSettings&, const QString&)
{
    // The video settings are not stored with projects yet.
    return true;
}

void CVideoDockWidget::LoadProject(QSettings&, const QString&)
{
}
