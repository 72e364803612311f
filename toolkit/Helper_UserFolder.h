#pragma once
// The per-user folder that holds everything the program remembers for one
// user: settings files, logs, recovery projects.
#include <QString>

namespace Helper {
// "<home>/ZavaveRudiz 1/" with forward slashes and the trailing "/", built
// from the home folder at the moment of the call (tests move HOME).
QString UserFolder();
// The same folder, created with its missing parents; false when that failed.
bool MakeUserFolder();
} // namespace Helper
