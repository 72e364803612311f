/*
 * Each function turns one tag text into a value an exposure keeps. Every number is read through
 * ExifDecimal, so an unreadable field becomes 0 rather than an error. Exposure times get a display
 * text snapped by the pass table, capture times become a second count from 1980, and table rows
 * are meant to sit between kExifTableBegin and kExifTableEnd.
 */
#include "ExifValues.h"

#include <QStringDecoder>
#include <QStringList>

#include <cmath>

const char* const kExifTableBegin = "<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">";
const char* const kExifTableEnd = "</table>";

namespace {
// Values v of one snapping pass and the distance r within which n becomes v.
struct SnapPass
{
    int first, last, step, r;
};
// Each r is under half its step, so the windows of one pass never overlap; a later pass tests the
// value an earlier pass snapped.
constexpr SnapPass kSnapPasses[] = {
    {10, 100, 5, 2}, {100, 200, 10, 4}, {200, 500, 25, 12}, {500, 1000, 50, 24}, {1000, 10000, 500, 249},
};

// Example: 247 falls in 238..262 and becomes 250; 7 and anything above 10249 fall in no window and
// stay as they are.
int snapDenominator(int n)
{
    for (const SnapPass& pass : kSnapPasses)
        for (int v = pass.first; v <= pass.last; v += pass.step)
            if (v - pass.r <= n && n <= v + pass.r)
                n = v;
    return n;
}
} // namespace

int ExifDecimal(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

SExifExposureTime ParseExifExposureTime(const QString& text)
{
    SExifExposureTime result{text, 0.0f};
    const int slash = text.indexOf(QLatin1Char('/'));
    const int blank = text.lastIndexOf(QLatin1Char(' '));
    // Without a slash, "2 sec" fails as a numerator, so num is 0 and the 2 is read as den, up to
    // the blank.
    const int num = ExifDecimal(slash < 0 ? text : text.left(slash));
    // The denominator runs to the last blank after the slash, or to the end
    // of the text when no blank follows.
    const int denStart = slash < 0 ? 0 : slash + 1;
    const int denEnd = blank >= denStart ? blank : int(text.size());
    const int den = ExifDecimal(text.mid(denStart, denEnd - denStart));
    const QString unit = blank < 0 ? QString() : text.mid(blank + 1);
    const auto withUnit = [&unit](const QString& number) {
        return unit.isEmpty() ? number : number + QLatin1Char(' ') + unit;
    };

    // Only positive fractions rewrite the tag text. "10/2500 sec" gives 1/k near 250, which snaps
    // to "1/250 sec"; "5/2 sec" truncates to "2 sec".
    if (num > 0 && den > 0) {
        const float k = float(num) / float(den);
        // A time already written as 1/n is a shutter speed as the camera
        // states it: rounding it to a neighbouring value would show a false one.
        if (num < den && num != 1)
            result.shown = withUnit(QStringLiteral("1/%1").arg(snapDenominator(int(std::trunc(1.0f / k)))));
        else if (num >= den)
            result.shown = withUnit(QString::number(int(std::trunc(k))));
    }
    // A zero numerator takes the bare den as seconds, so "2 sec" gives 2.
    if (num != 0 && den != 0)
        result.seconds = float(num) / float(den);
    else if (num == 0)
        result.seconds = float(den);
    return result;
}

int64_t ExifDateTimeSeconds(const QString& text)
{
    QString t = text;
    // Blanks become colons so that one split covers date and time; only the last six parts are
    // read.
    t.replace(QLatin1Char(' '), QLatin1Char(':'));
    const QStringList parts = t.split(QLatin1Char(':'));
    if (parts.size() < 6)
        return -1;
    const qsizetype at = parts.size() - 6;
    const int64_t year = ExifDecimal(parts[at]);
    const int64_t month = ExifDecimal(parts[at + 1]);
    const int64_t day = ExifDecimal(parts[at + 2]);
    const int64_t hours = ExifDecimal(parts[at + 3]);
    const int64_t minutes = ExifDecimal(parts[at + 4]);
    const int64_t seconds = ExifDecimal(parts[at + 5]);
    if (year < 1980 || year > 2054 || month < 1 || month > 12 || day < 1 || day > 31)
        return -1;
    static const int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int64_t days = (year - 1980) * 365;
    // Every fourth year counts as leap, which holds across 1980..2054 because 2000 was a leap
    // year. Example: 1980:03:01 00:00:00 is 31 + 28 + 1 = 60 days, or 5184000 seconds.
    for (int64_t y = 1980; y < year; ++y)
        if (y % 4 == 0)
            ++days;
    if (year % 4 == 0 && month >= 3)
        ++days;
    for (int64_t m = 1; m < month; ++m)
        days += kMonthDays[m - 1];
    days += day - 1;
    return ((days * 24 + hours) * 60 + minutes) * 60 + seconds;
}

QString ExifTableRow(const QString& key, const QString& value, const QString& description)
{
    const QString third = description.isEmpty() ? QStringLiteral("&nbsp;") : description.toHtmlEscaped();
    return QStringLiteral("<TR><TD width=\"125\">") + key.toHtmlEscaped() + QStringLiteral("</TD><TD width=\"200\">") +
           value.toHtmlEscaped() + QStringLiteral("</TD><TD width=\"200\">") + third + QStringLiteral("</TD></TR>");
}

QString ExifText(const char* text)
{
    if (!text)
        return QString();
    const QByteArray bytes(text);
    // The stateless decoder flags any invalid UTF-8; Latin-1 maps every byte, so the fallback
    // always yields text.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8(bytes);
    if (!utf8.hasError())
        return decoded;
    return QString::fromLatin1(bytes);
}
