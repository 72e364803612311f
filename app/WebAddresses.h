#pragma once
// The web addresses the program may use. They are build settings, empty by
// default: with an empty address nothing is requested and nothing is opened.
#include <QString>

namespace Program {
// The server of the start-up downloads, such as "http://host" (no trailing
// "/"). Tests point it elsewhere with ZR_TEST_DOWNLOAD_SERVER.
QString DownloadServerAddress();
// The home page; every "CODE_HOMEPAGEURL" in it stands for the language's
// home page code. Tests point it elsewhere with ZR_TEST_HOMEPAGE_URL.
QString HomepageAddress();
} // namespace Program
