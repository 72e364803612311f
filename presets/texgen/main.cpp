// The texture picture generator, run by the build: writes every texture of
// the library's table as "<stem>.tif" into the given folder and, when all
// were written, touches the stamp file. With --raw it writes one entry's raw
// ".dat" form instead (for the loader's raw-path tests).
//
//   texgen <folder> [--stamp <file>] [--only <stem>,<stem>...]
//   texgen --raw <stem> <file>
//   texgen --choosers <folder>    (the style chooser windows' pictures)
#include "TexGen.h"

#include <FreeImage.h>
#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    FreeImage_Initialise();
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 3 && args[0] == "--raw") {
        for (const STextureEntry& e : TextureTable())
            if (e.stem() == args[1])
                return TexGenWriteRaw(TexGenDraw(e), args[2]) ? 0 : 1;
        std::fprintf(stderr, "texgen: no texture named %s\n", qPrintable(args[1]));
        return 2;
    }
    if (args.size() == 2 && args[0] == "--choosers")
        return TexGenWriteChoosers(args[1]) ? 0 : 1;
    if (args.isEmpty() || args[0].startsWith("--")) {
        std::fprintf(stderr, "usage: texgen <folder> [--stamp <file>] [--only <stems>] | --raw <stem> <file>\n");
        return 2;
    }
    QString stamp;
    QStringList only;
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == "--stamp")
            stamp = args[i + 1];
        else if (args[i] == "--only")
            only = args[i + 1].split(',', Qt::SkipEmptyParts);
    }
    if (!TexGenWriteAll(args[0], only)) {
        std::fprintf(stderr, "texgen: some texture pictures could not be written into %s\n", qPrintable(args[0]));
        return 1;
    }
    if (!stamp.isEmpty()) {
        QFile file(stamp);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 1;
        file.write("texture pictures written\n");
    }
    FreeImage_DeInitialise();
    return 0;
}
