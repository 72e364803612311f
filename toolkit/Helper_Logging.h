#pragma once
// Diagnostic output of long jobs into "<name>.log" in the per-user folder.
#include <QString>

namespace Helper {
// Ends any active log; for a non-empty name, std::cout then writes into
// "<per-user folder><name>.log" (truncated).
void StartLogging(const QString& name);
// Optionally writes a closing line into the log, then ends the redirection.
void StopLogging(bool announce);
} // namespace Helper
