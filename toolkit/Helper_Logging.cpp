#include "Helper_Logging.h"

#include "Helper_CoutRedirection.h"
#include "Helper_UserFolder.h"

#include <iostream>

namespace Helper {
namespace {
// The logging functions' own stream; built before main and closed until a job
// starts a log.
CCoutRedirection g_jobLog;
} // namespace

void StartLogging(const QString& name)
{
    std::cout << "Helper::StartLogging() -> " << name.toLatin1().constData() << std::endl;
    g_jobLog.End();
    if (name.isEmpty())
        return;
    MakeUserFolder();
    g_jobLog.Redirect(UserFolder() + name + ".log");
}

void StopLogging(bool announce)
{
    if (announce)
        std::cout << "Helper::StopLogging()" << std::endl;
    g_jobLog.End();
}
} // namespace Helper
