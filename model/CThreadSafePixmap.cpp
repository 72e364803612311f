#include "CThreadSafePixmap.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QThread>

CThreadSafePixmap::CThreadSafePixmap(const QImage* image) : m_pImage(image)
{
    QCoreApplication* app = QGuiApplication::instance();
    if (!image || !app || !qobject_cast<QGuiApplication*>(app))
        return;
    if (QThread::currentThread() == app->thread()) {
        m_Pixmap = QPixmap::fromImage(*image);
        return;
    }
    QMetaObject::invokeMethod(
        app, [this] { m_Pixmap = QPixmap::fromImage(*m_pImage); }, Qt::BlockingQueuedConnection);
}
