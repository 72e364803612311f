// Each test program runs with a temporary folder of its own. The program keeps
// its work files under fixed names (a video's extracted frame, its probe
// caches) in one private folder per user, as it runs once per user. Test
// programs run side by side as one user, and in the shared folder one of them
// removed or overwrote the files another had just made: a frame extracted for
// a video load was gone before the load read it.
//
// A child a test program starts again (a test run in a fresh process or on a
// screen of its own) inherits the folder, as its parent may check what the
// child left there.
#include "tests/common/OwnTempFolder.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace {
class OwnTempFolder
{
public:
    OwnTempFolder()
    {
        const char* given = std::getenv("TMPDIR");
        const char* own = std::getenv(kOwnTempFolderVariable);
        if (given && own && std::strcmp(given, own) == 0)
            return;
        std::string pattern = std::string(given && *given ? given : "/tmp") + "/zr-tests-XXXXXX";
        // Without a folder of its own the program runs in the shared one, as before.
        if (!mkdtemp(pattern.data()))
            return;
        m_folder = pattern;
        setenv("TMPDIR", m_folder.c_str(), 1);
        setenv(kOwnTempFolderVariable, m_folder.c_str(), 1);
    }
    ~OwnTempFolder()
    {
        std::error_code ignored;
        if (!m_folder.empty())
            std::filesystem::remove_all(m_folder, ignored);
    }
    OwnTempFolder(const OwnTempFolder&) = delete;
    OwnTempFolder& operator=(const OwnTempFolder&) = delete;

private:
    std::string m_folder;
};

const OwnTempFolder ownTempFolder;
} // namespace
