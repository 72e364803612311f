#pragma once
// One probe cache as the queries read it. ffprobe writes its reports in two
// INI-like forms: lower-case sections ("[format]", "[streams.stream.0]") and
// upper-case blocks that open and close ("[STREAM]" ... "[/STREAM]") with
// nested blocks ("[SIDE_DATA]") and loose lines without "=". Sections and
// keys are matched without regard to case; a closing line returns to the
// enclosing block; the first value of a key in a section wins; "N/A" and
// empty values count as missing. A damaged file reads as missing values.
#include <QHash>
#include <QString>

struct SProbeReport
{
    // The report of the file; empty when it cannot be read.
    static SProbeReport Read(const QString& path);
    // The same from a report's text.
    static SProbeReport Parse(const QByteArray& text);

    // The value, or an empty text when it is missing.
    QString Value(const QString& section, const QString& key) const;
    bool Has(const QString& section, const QString& key) const { return !Value(section, key).isEmpty(); }

    bool m_bLoaded = false;
    // section (lower case) -> key (lower case) -> value
    QHash<QString, QHash<QString, QString>> m_values;
};
