#pragma once
// A QPixmap made from a QImage on the GUI thread, whichever thread asks: pixmaps
// belong to the GUI thread, so a worker hands its image over and waits until
// the conversion is done.

#include <QImage>
#include <QPixmap>

class CThreadSafePixmap
{
public:
    // The image is not owned; it must live until the constructor returns.
    explicit CThreadSafePixmap(const QImage* image);
    ~CThreadSafePixmap() = default;

    const QImage* m_pImage;
    QPixmap m_Pixmap;
};
