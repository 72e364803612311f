#pragma once
// The process-wide program state: preview mode, real-time mode, the chosen
// locale and the application's translator.
#include <QString>
#include <QStringList>
#include <QTranslator>

class CProgramState
{
public:
    // The one record, created on the first call.
    static CProgramState* Instance();
    // Deletes the record with its translator; a later Instance makes a new one.
    static void Release();

    // Chooses the language from language.ini or the system locale, loads its
    // translation (falling back to the first supported language that has a
    // working one) and stores the choice. Called once at start-up.
    void selectLanguage();
    // True when translations/translation_<locale> of the current folder loads
    // and translates the program's version name.
    bool hasTranslation(const QString& locale) const;
    // Stores a supported locale in language.ini and m_strLocale; any other
    // value is ignored.
    void storeLocale(const QString& locale);

    static const QStringList& SupportedLocales();
    // The system locale name mapped onto the supported country variants.
    static QString MapSystemLocale(const QString& name);

    // True while calculations run on the reduced preview image.
    bool m_bPreviewMode = true;
    // True while every parameter change is recomputed at once.
    bool m_bRealTimeMode = true;
    QString m_strLocale;
    QTranslator m_translator;

private:
    CProgramState() = default;
    CProgramState(const CProgramState&) = delete;
    CProgramState& operator=(const CProgramState&) = delete;
};
