#include "CVideoDockWidget.h"

const QStringList CVideoDockWidget::s_slCodecNames = {tr("Video Codec 0"), tr("Video Codec 1")};

const QStringList CVideoDockWidget::s_slQualityNames = {tr("Video Quality Best"), tr("Video Quality Better"),
                                                        tr("Video Quality Normal"), tr("Video Quality Low"),
                                                        tr("Video Quality Lowest")};

const QStringList CVideoDockWidget::s_slArtefactNames = {
    tr("Video Artefact Unchanged"), tr("Video Artefact Slight"), tr("Video Artefact Strong"),
    tr("Video Artefact Intensive"), tr("Video Artefact Maximal")};
