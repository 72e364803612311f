/*
 * Keeps one lazily created program state, chooses the interface language at start-up and records
 * the choice in language.ini in the user folder. selectLanguage reads the stored or system locale
 * and narrows it to SupportedLocales. It then loads translations/translation_<locale> into
 * m_translator. When that load yields no version name, it probes the other locales with a
 * throwaway translator. Finally it stores the result.
 */
#include "CProgramState.h"

#include "Helper_UserFolder.h"
#include "ProgramTranslators.h"

#include "engine/core/MP_State.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>

#include <iostream>

namespace {
CProgramState* g_pProgramState = nullptr;

const char* const kContext = "Program";

QString LanguageIniPath()
{
    return Helper::UserFolder() + "language.ini";
}

bool LoadTranslation(QTranslator& translator, const QString& locale)
{
    // QTranslator's standard lookup: the .qm suffix first, then the name
    // shortened at its last "_" or ".".
    return translator.load("translation_" + locale, QDir::currentPath() + "/translations");
}
} // namespace

// Created on the first call and kept until Release; every caller shares the same object and its
// translator.
CProgramState* CProgramState::Instance()
{
    if (!g_pProgramState)
        g_pProgramState = new CProgramState();
    return g_pProgramState;
}

void CProgramState::Release()
{
    delete g_pProgramState;
    g_pProgramState = nullptr;
}

const QStringList& CProgramState::SupportedLocales()
{
    // The order counts: when the chosen translation fails, selectLanguage takes the first entry
    // here that hasTranslation accepts.
    static const QStringList locales = {"de_DE", "en_GB", "en_US", "fr_FR", "it_IT", "es_ES", "jp_JP", "ru_RU"};
    return locales;
}

QString CProgramState::MapSystemLocale(const QString& name)
{
    struct SMapping
    {
        QStringList from;
        QString to;
    };
    static const SMapping mappings[] = {
        {{"de_AT", "de_CH", "de_LU", "de_LI"}, "de_DE"},
        {{"en_AU", "en_BZ", "en_CA", "en_CB", "en_IN", "en_IE", "en_JM", "en_NZ", "en_PH", "en_ZA", "en_TT"},
         "en_GB"},
        {{"fr_BE", "fr_CA", "fr_LU", "fr_CH"}, "fr_FR"},
    };
    // Each listed name is replaced as a substring, ignoring case, so "de_AT" becomes "de_DE" and
    // "fr_CA" becomes "fr_FR"; an unlisted name such as "pt_BR" passes through and is later
    // rejected by SupportedLocales.
    QString result = name;
    for (const SMapping& mapping : mappings)
        for (const QString& from : mapping.from)
            result.replace(from, mapping.to, Qt::CaseInsensitive);
    return result;
}

void CProgramState::selectLanguage()
{
    // Preview mode follows MP_UI_GetBatchMode, while real-time mode is always switched on here.
    m_bPreviewMode = MP_UI_GetBatchMode() != 0;
    m_bRealTimeMode = true;

    QString candidate;
    if (QFile::exists(LanguageIniPath()))
        candidate = QSettings(LanguageIniPath(), QSettings::IniFormat).value("locale").toString();
    else
        candidate = MapSystemLocale(QLocale::system().name());
    // A stored or mapped locale outside the list, including an empty ini value, falls back to
    // en_GB.
    if (!SupportedLocales().contains(candidate))
        candidate = "en_GB";

    LoadTranslation(m_translator, candidate);
    // An empty translation of this key means the load failed or the file lacks it; if no locale
    // passes hasTranslation, the candidate and translator stay as they are.
    if (m_translator.translate(kContext, "VERSION_NAME_NEUTRAL ZAVAVERUDIZ").isEmpty())
    {
        for (const QString& locale : SupportedLocales())
        {
            if (hasTranslation(locale))
            {
                candidate = locale;
                LoadTranslation(m_translator, candidate);
                break;
            }
        }
    }
    std::cout << "Selected Locale: " << candidate.toLatin1().constData() << std::endl;
    // Even a locale taken from the system is written to language.ini, so the next start reads it
    // from there.
    storeLocale(candidate);
    LoadQtBaseTranslation(candidate);
}

bool CProgramState::hasTranslation(const QString& locale) const
{
    // A separate translator, so probing never disturbs m_translator.
    QTranslator probe;
    return LoadTranslation(probe, locale) && !probe.isEmpty() &&
           !probe.translate(kContext, "VERSION_NAME ZAVAVERUDIZ").isEmpty();
}

void CProgramState::storeLocale(const QString& locale)
{
    if (!SupportedLocales().contains(locale))
        return;
    QSettings settings(LanguageIniPath(), QSettings::IniFormat);
    settings.setValue("locale", locale);
    m_strLocale = locale;
}
