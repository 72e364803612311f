#pragma once
// What every translation must keep of its source text, and which sources are
// translation keys rather than German words.
#include <QString>
#include <QStringList>

// The faults of one translation, in words ("lost \"%1\""); empty when the
// translation keeps every placeholder of its source ("%1" to "%9",
// "CODE_HOMEPAGEURL", "COLOR_TAG"), keeps the tags of an HTML source and holds
// no web address (addresses are build settings, never translations).
QStringList TranslationFaults(const QString& source, const QString& translation);

// True for a source that is plainly a key ("VERSION_NAME ZAVAVERUDIZ",
// "tooltip TM Radius"): its German text must be written by hand. Keys written
// as ordinary words ("Video Quality Best") are not recognised.
bool LooksLikeKey(const QString& source);

// True for a source whose German entry must hold German words rather than
// the source itself: it contains an underscore outside the placeholders
// ("Fraktales_Korn"), starts with "tooltip" or a bracketed group
// ("[Menu]loadImageAct"), names a "Window" ("Raw Adjust Window"), or is one
// of the keys written as ordinary words that the catalogue and the windows
// use ("Preset Title", "SearchTag leer", "HDR Preset Entropie scharf").
bool NeedsGermanWords(const QString& source);

// The fault of a German entry that repeats such a source; empty otherwise.
QString GermanEntryFault(const QString& source, const QString& translation);
