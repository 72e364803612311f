#pragma once
// Records the usage events passed to the event hook while the object lives.
#include "toolkit/GUI_UsageEvents.h"

#include <QStringList>

class UsageEventRecorder
{
public:
    UsageEventRecorder()
    {
        GUI::SetUsageEventRecorder([this](const QString& id) { events << id; });
    }
    ~UsageEventRecorder() { GUI::SetUsageEventRecorder({}); }
    UsageEventRecorder(const UsageEventRecorder&) = delete;
    UsageEventRecorder& operator=(const UsageEventRecorder&) = delete;

    QStringList events;
};
