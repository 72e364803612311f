// The series' name for saving results and its camera caption.
#include "CExposureSeries.h"

#include "CExposureSeriesHost.h"

#include <QStringList>

#include <algorithm>

namespace {
const char* const kMakers[] = {"Canon",     "Fujifilm", "Leica",           "Nikon",          "Olympus",
                               "Panasonic", "Pentax",   "Ricoh",           "Samsung",        "Sigma",
                               "Sony",      "Apple",    "Asus",            "BenQ",           "Casio",
                               "Epson",     "Hewlett Packard", "HTC",      "JVC",            "Kodak",
                               "Konica",    "Kyocera",  "LG Electronics",  "Maxell",         "Medion",
                               "Minolta",   "Motorola", "Sanyo",           "Sony Ericsson",  "Toshiba"};
} // namespace

// Builds a name from the file names of the non-synthetic exposures. The names are sorted, the
// first is kept whole, and each later name is added after an underscore with the prefix common to
// all names removed. For example, a_01, a_02 and a_03 share "a_0" and give a_01_2_3. If that is
// longer than maximumLength, only the first, second and last names are kept, as a_01_2___3. The
// result is empty when every exposure is synthetic.
QString CExposureSeries::GetSeriesName(int maximumLength) const
{
    QStringList names;
    for (const CExposure* e : m_vExposures) {
        if (e->m_bSynthetic)
            continue;
        // The extension is cut at the last dot; a name without a dot is used whole.
        const int dot = e->m_sFileName.lastIndexOf(QLatin1Char('.'));
        names << (dot < 0 ? e->m_sFileName : e->m_sFileName.left(dot));
    }
    if (names.isEmpty())
        return QString();
    // The comparison ignores case, and the order is reversed when the host's import application
    // equals the name compared here. stable_sort keeps names that differ only in case in series
    // order.
    const bool descending = SeriesHost()->importApplication() == QLatin1String("Lightroom");
    std::stable_sort(names.begin(), names.end(), [descending](const QString& a, const QString& b) {
        const QString la = a.toLower(), lb = b.toLower();
        return descending ? lb < la : la < lb;
    });
    // The common prefix cannot be longer than the shortest name, so the character test below never
    // reads past the end of any name.
    int shortest = int(names.first().size());
    for (const QString& n : names)
        shortest = std::min(shortest, int(n.size()));
    int common = 0;
    while (common < shortest) {
        const QChar c = names.first().at(common);
        bool same = true;
        for (const QString& n : names)
            same = same && n.at(common) == c;
        if (!same)
            break;
        ++common;
    }
    QString result = names.first();
    for (int i = 1; i < names.size(); ++i)
        result += QLatin1Char('_') + names[i].mid(common);
    // The shortened form is not cut further, so it can still be longer than maximumLength.
    if (result.size() > maximumLength) {
        result = names.first();
        if (names.size() >= 2)
            result += QLatin1Char('_') + names[1].mid(common);
        if (names.size() >= 3)
            result += QStringLiteral("___") + names.last().mid(common);
    }
    return result;
}

// For each master exposure, appends "make model", plus " - ISO n" when withIso is set. With
// several masters the parts follow each other with no separator.
QString CExposureSeries::CameraCaption(bool withIso) const
{
    QString caption;
    for (const CExposure* e : m_vExposures) {
        if (!e->m_bMaster)
            continue;
        QString model = e->m_sModel.trimmed();
        QString make = e->m_sMake.trimmed();
        // A make that contains a table name, in any case, is replaced by that name. Later table
        // entries are then tested against the replaced value.
        for (const char* maker : kMakers)
            if (make.contains(QLatin1String(maker), Qt::CaseInsensitive))
                make = QLatin1String(maker);
        // A make is dropped when the model already contains a maker name, so the name does not
        // appear twice.
        for (const char* maker : kMakers)
            if (model.contains(QLatin1String(maker), Qt::CaseInsensitive))
                make.clear();
        model = model.left(25);
        make = make.left(20);
        // A make or model of fewer than two characters is left out. The ISO is added only after
        // such a model and only when it is positive.
        if (make.size() > 1)
            caption += make + QLatin1Char(' ');
        if (model.size() > 1) {
            caption += model;
            if (withIso && e->m_iIso >= 1)
                caption += QStringLiteral(" - ISO ") + QString::number(e->m_iIso);
        }
        // Maker names written all in capitals anywhere in the caption so far are given the table's
        // spelling.
        for (const char* maker : kMakers)
            caption.replace(QString::fromLatin1(maker).toUpper(), QLatin1String(maker), Qt::CaseSensitive);
    }
    return caption;
}

// Returns "Unknown" when no master yields a caption. With sanitise, every character other than a
// letter, digit, space or -+()_ becomes an underscore, so "ISO 100/2" turns into "ISO 100_2".
// Spaces at either end are then trimmed.
QString CExposureSeries::GetCameraName(bool sanitise) const
{
    QString name = CameraCaption(true);
    if (name.isEmpty())
        return QStringLiteral("Unknown");
    if (sanitise) {
        static const QString allowed =
            QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ ");
        for (QChar& c : name)
            if (!allowed.contains(c))
                c = QLatin1Char('_');
        name = name.trimmed();
    }
    return name;
}
