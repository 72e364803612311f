#include "Helper_CoutRedirection.h"

#include <QFile>

#include <iostream>

namespace Helper {
CCoutRedirection::~CCoutRedirection()
{
    End();
}

bool CCoutRedirection::Redirect(const QString& path)
{
    End();
    // The file name goes through the local 8-bit encoding of the file system,
    // so home folders with non-ASCII letters work.
    m_file.open(QFile::encodeName(path).constData(), std::ios::out | std::ios::trunc);
    if (!m_file.is_open())
    {
        m_file.clear();
        return false;
    }
    std::cout.flush();
    m_pSavedBuffer = std::cout.rdbuf(m_file.rdbuf());
    return true;
}

void CCoutRedirection::End()
{
    if (m_pSavedBuffer)
    {
        std::cout.flush();
        std::cout.rdbuf(m_pSavedBuffer); // also clears the stream's error state
        m_pSavedBuffer = nullptr;
    }
    if (m_file.is_open())
        m_file.close();
    m_file.clear();
}
} // namespace Helper
