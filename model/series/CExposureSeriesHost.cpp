/*
 * Provides the fallback host, whose allocation-failure handler prints a translated message to
 * standard error and exits with -1, and keeps the pointer to the installed host.
 */
#include "CExposureSeriesHost.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

void ISeriesHost::criticalOutOfMemory()
{
    std::fprintf(stderr, "%s: %s\n",
                 qPrintable(QCoreApplication::translate("IExposure", "Kritischer Fehler")),
                 qPrintable(QCoreApplication::translate("IExposure",
                                                        "Es steht nicht genug Arbeitsspeicher zur Verfügung.")));
    std::exit(-1);
}

namespace {
ISeriesHost defaultHost;
ISeriesHost* currentHost = nullptr;
} // namespace

ISeriesHost* SeriesHost() { return currentHost ? currentHost : &defaultHost; }
// Passing null makes SeriesHost answer with the defaults again.
void SetSeriesHost(ISeriesHost* host) { currentHost = host; }
