#pragma once
// The video dock. Its name lists are built before main, when no translator is
// installed yet, so they hold the source texts of their translation context.
#include <QDockWidget>
#include <QStringList>

class CVideoDockWidget : public QDockWidget
{
    Q_OBJECT

public:
    using QDockWidget::QDockWidget;

    static const QStringList s_slCodecNames;     // 2 codecs
    static const QStringList s_slQualityNames;   // 5 qualities, best first
    static const QStringList s_slArtefactNames;  // 5 artefact levels, unchanged first
};
