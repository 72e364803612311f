#pragma once
// The one folder where the program keeps its temporary files, private to the
// user, so that no other user can plant, read or clash with them.
#include <QString>

namespace Helper {
// The program's private temporary folder: QDir::tempPath() + "/zavaverudiz-"
// + the user id + "/", made with mode 0700 on first use. Empty (and logged)
// when the name is taken by a symbolic link, something that is not a folder,
// a folder of another user or a folder open to others: nothing may be
// written through a folder another user can plant or reach.
QString PrivateTempFolder();
} // namespace Helper
