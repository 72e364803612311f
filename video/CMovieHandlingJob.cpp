// Opening and closing a video job: the caches and work files of the last
// job never outlive it.
#include "CMovieHandling.h"

#include <iostream>

CMovieHandling::SJob CMovieHandling::OpenJob(const QString& srcPath, const SDstDesc& dstDesc)
{
    std::cout << "CMovieHandling::OpenJob()" << std::endl;
    if (m_bJobOpen) {
        std::cout << "CMovieHandling::OpenJob() -> Job already open." << std::endl;
        return SJob();
    }
    const SJob job(srcPath, dstDesc);
    SetWorkDir(job);
    RemoveIniFiles();
    RemoveTmpFiles();
    m_bJobOpen = true;
    return job;
}

void CMovieHandling::CloseJob(const SJob&)
{
    std::cout << "CMovieHandling::CloseJob()" << std::endl;
    if (!m_bJobOpen) {
        std::cout << "CMovieHandling::OpenJob() -> Job already closed." << std::endl;
        return;
    }
    RemoveIniFiles();
    RemoveTmpFiles();
    m_bJobOpen = false;
}
