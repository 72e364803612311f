#pragma once
// Collects Qt's warnings while the object lives (style-sheet parse errors,
// for example), leaving out the offscreen platform's own notices.
#include <QStringList>
#include <QtGlobal>

class WarningCollector
{
public:
    WarningCollector() : m_previous(qInstallMessageHandler(&WarningCollector::Collect)) { Warnings().clear(); }
    ~WarningCollector() { qInstallMessageHandler(m_previous); }
    WarningCollector(const WarningCollector&) = delete;
    WarningCollector& operator=(const WarningCollector&) = delete;

    QStringList Text() const { return Warnings(); }

private:
    static QStringList& Warnings()
    {
        static QStringList warnings;
        return warnings;
    }
    static void Collect(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type != QtDebugMsg && type != QtInfoMsg && !message.contains("propagateSizeHints"))
            Warnings() << message;
    }

    QtMessageHandler m_previous;
};
