#pragma once
// A QPixmap made from a QImage on the GUI thread, whichever thread asks: pixmaps
// belong to the GUI thread, so a worker hands its image over and waits until
// the conversion is done. The main window serves the requests once it exists
// (it installs itself as the converter); without it the GUI thread is asked
// directly.

#include <QImage>
#include <QPixmap>

class CThreadSafePixmap
{
public:
    using FConverter = void (*)(CThreadSafePixmap* request);

    // No image, an empty pixmap, until setImage.
    CThreadSafePixmap();
    // The image is not owned; it must live until the constructor returns.
    explicit CThreadSafePixmap(const QImage* image);
    ~CThreadSafePixmap() = default;

    // Takes a new image and converts again, replacing the pixmap.
    void setImage(const QImage* image);

    // The one converter of the process; ClearConverter removes it only when it
    // is still the given one.
    static void SetConverter(FConverter converter);
    static void ClearConverter(FConverter converter);

    const QImage* m_pImage;
    QPixmap m_Pixmap;

private:
    void convert();
};
