// Writes the factory presets of the table in presets/FactoryPresets.cpp into
// a folder. The files in data/settings/ are its output and are committed; run
// it again after changing the table:
//   cmake --build build --target WriteFactoryPresets && build/tools/WriteFactoryPresets data/settings
#include "presets/FactoryPresets.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    QString error;
    if (!WriteFactoryPresets(QString::fromLocal8Bit(argv[1]), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
