// The translation tool of the source tree (not shipped with the program):
//   TranslationTool update <source root>   brings data/translations/*.ts up to date
//   TranslationTool check <source root>    fails on any untranslated or damaged text
//   TranslationTool extract <source root> <file>   writes the data files' texts as source
#include "i18n/DataTexts.h"
#include "i18n/Translations.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString command = arguments.value(1);
    STranslationSetup setup;
    setup.root = arguments.value(2);
    setup.lupdate = ZR_LUPDATE;
    if (setup.root.isEmpty() || (command == "extract" && arguments.size() < 4))
    {
        std::fprintf(stderr, "usage: %s update|check <source root>\n       %s extract <source root> <file>\n",
                     argv[0], argv[0]);
        return 2;
    }
    if (command == "extract")
        return WriteDataTextSource(CollectDataTexts(setup.root), arguments.at(3)) ? 0 : 1;
    if (command == "update")
    {
        QString report;
        const bool ok = UpdateTranslations(setup, &report);
        std::fputs(qPrintable(report), ok ? stdout : stderr);
        return ok ? 0 : 1;
    }
    if (command == "check")
    {
        const QStringList findings = CheckTranslations(setup);
        if (findings.isEmpty())
        {
            std::puts("Every text has its English and German entry.");
            return 0;
        }
        std::fputs(qPrintable(CheckReport(findings, setup)), stderr);
        return 1;
    }
    std::fprintf(stderr, "unknown command %s\n", qPrintable(command));
    return 2;
}
