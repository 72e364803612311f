#pragma once
// What the user is told when a page or file could not be handed to the
// system: without a browser or viewer installed the system does nothing
// visible, so the program names what it could not open.
#include <QUrl>

namespace GUI {
// True when the address is a local file that does not exist (nothing is
// asked of the system then).
bool IsMissingLocalFile(const QUrl& url);
// A warning naming the page or file; missing tells a missing local file
// apart from one the system had no program for.
void TellNotOpened(const QUrl& url, bool missing);
} // namespace GUI
