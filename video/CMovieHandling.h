#pragma once
// The video job engine: opens a video, extracts frames and runs every frame
// through the main window. For now it holds no job.
#include <QObject>

class CMovieHandling : public QObject
{
    Q_OBJECT
public:
    explicit CMovieHandling(QObject* parent);
};
