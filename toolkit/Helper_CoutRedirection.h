#pragma once
// Sends the buffer of std::cout into a file and gives the previous buffer back
// later. Only std::cout's buffer is exchanged: printf output stays on the
// process's standard output.
#include <QString>

#include <fstream>
#include <streambuf>

namespace Helper {
class CCoutRedirection
{
public:
    CCoutRedirection() = default;
    ~CCoutRedirection();
    CCoutRedirection(const CCoutRedirection&) = delete;
    CCoutRedirection& operator=(const CCoutRedirection&) = delete;

    // Ends any active redirection, then opens (truncates) the file and points
    // std::cout at it. When the file cannot be opened, std::cout keeps writing
    // where it wrote before and false is returned.
    bool Redirect(const QString& path);
    // Gives std::cout its previous buffer back and closes the file.
    void End();
    bool IsActive() const { return m_pSavedBuffer != nullptr; }

private:
    std::streambuf* m_pSavedBuffer = nullptr;
    std::ofstream m_file;
};
} // namespace Helper
