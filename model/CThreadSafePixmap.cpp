/*
 * Turns the QImage of a request into a QPixmap through the converter installed process-wide, or,
 * without one, by running the conversion on the GUI thread itself. Both the constructor with an
 * image and setImage convert at once.
 */
#include "CThreadSafePixmap.h"
#include "GuiThreadCall.h"

#include <QGuiApplication>
#include <QThread>

#include <atomic>

namespace {
std::atomic<CThreadSafePixmap::FConverter> s_pixmapConverter{nullptr};

void ConvertOnGuiThreadDirectly(CThreadSafePixmap* request)
{
    QCoreApplication* app = QGuiApplication::instance();
    // No image, no application, or an application without a GUI leaves the pixmap as it is.
    if (!request->m_pImage || !app || !qobject_cast<QGuiApplication*>(app))
        return;
    if (QThread::currentThread() == app->thread()) {
        request->m_Pixmap = QPixmap::fromImage(*request->m_pImage);
        return;
    }
    RunOnGuiThreadAndWait([request] { request->m_Pixmap = QPixmap::fromImage(*request->m_pImage); });
}
} // namespace

CThreadSafePixmap::CThreadSafePixmap() : m_pImage(nullptr)
{
}

CThreadSafePixmap::CThreadSafePixmap(const QImage* image) : m_pImage(image)
{
    convert();
}

void CThreadSafePixmap::setImage(const QImage* image)
{
    m_pImage = image;
    // Cleared first, so a skipped conversion leaves no pixmap of the old image.
    m_Pixmap = QPixmap();
    convert();
}

void CThreadSafePixmap::SetConverter(FConverter converter)
{
    s_pixmapConverter.store(converter);
}

void CThreadSafePixmap::ClearConverter(FConverter converter)
{
    s_pixmapConverter.compare_exchange_strong(converter, nullptr);
}

void CThreadSafePixmap::convert()
{
    if (const FConverter converter = s_pixmapConverter.load())
        converter(this);
    else
        ConvertOnGuiThreadDirectly(this);
}
