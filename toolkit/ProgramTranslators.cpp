#include "ProgramTranslators.h"

#include "CProgramState.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
QTranslator& QtBaseTranslator()
{
    static QTranslator translator;
    return translator;
}
} // namespace

void LoadQtBaseTranslation(const QString& locale)
{
    // A failed load leaves the translator empty: no earlier language stays.
    (void)QtBaseTranslator().load(QLocale(locale), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void InstallProgramTranslators()
{
    // The translator installed last is asked first.
    QCoreApplication::installTranslator(&QtBaseTranslator());
    QCoreApplication::installTranslator(&CProgramState::Instance()->m_translator);
}

void RemoveProgramTranslators()
{
    QCoreApplication::removeTranslator(&CProgramState::Instance()->m_translator);
    QCoreApplication::removeTranslator(&QtBaseTranslator());
}
