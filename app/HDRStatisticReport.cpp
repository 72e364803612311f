// The statistic window's report: a selection of the counters as a small HTML
// page, built from the counters at the moment of the call.
#include "HDRStatistic.h"

#include "app/ProgramIdentity.h"

#include <QCoreApplication>

namespace {
// What one row of kReport adds to the page: raw markup, the title line, a bold heading, a plain
// counter line, a counter shown as megapixels or as seconds, or line breaks.
enum class EPiece { Literal, Title, Heading, Line, Megapixels, Seconds, Blank };

// One row of the report table; which fields are read depends on kind, and the unused ones are
// nullptr.
struct SReportPiece
{
    EPiece kind;
    // For Blank, the digit string is turned into the number of break tags written.
    const char* text;    // literal, label or heading; blank count for EPiece::Blank as "1".."3"
    // A name as in kStatisticKeys; a name not found there prints as 0.
    const char* counter; // the counter of a line
};

// The report in its order; labels and headings are translated in "Statistic".
constexpr SReportPiece kReport[] = {
    {EPiece::Literal, "<center>", nullptr},
    {EPiece::Literal, "<font size=\"5\">", nullptr},
    {EPiece::Title, nullptr, nullptr},
    {EPiece::Literal, "</font>", nullptr},
    {EPiece::Literal, "<font size=\"4\">", nullptr},
    {EPiece::Line, QT_TRANSLATE_NOOP("Statistic", "Programmstarts"), "m_iProgramStarted"},
    {EPiece::Blank, "1", nullptr},
    {EPiece::Heading, QT_TRANSLATE_NOOP("Statistic", "Laden & Speichern"), nullptr},
    {EPiece::Blank, "1", nullptr},
    {EPiece::Line, QT_TRANSLATE_NOOP("Statistic", "Videos eingeladen"), "m_iVideosLoaded"},
    {EPiece::Line, QT_TRANSLATE_NOOP("Statistic", "Ergebnisbilder gespeichert"), "m_iImagesSaved"},
    {EPiece::Blank, "1", nullptr},
    {EPiece::Line, QT_TRANSLATE_NOOP("Statistic", "Bestehende Projekte eingeladen"), "m_iProjectsLoaded"},
    {EPiece::Line, QT_TRANSLATE_NOOP("Statistic", "Neue Projekte angelegt"), "m_iProjectsSaved"},
    {EPiece::Blank, "1", nullptr},
    {EPiece::Megapixels, QT_TRANSLATE_NOOP("Statistic", "Größte geladene Bilddatei (in Megapixel)"),
     "m_iLargestImageLoaded"},
    {EPiece::Blank, "1", nullptr},
    {EPiece::Line, QT_TRANSLATE_NOOP("Statistic", "An Externe Programme übertragene Bilddateien"),
     "m_iImagesExported"},
    {EPiece::Blank, "1", nullptr},
    {EPiece::Line, QT_TRANSLATE_NOOP("Statistic", "Gesicherte Wiederherstellungspunkte"), "m_iUndoSaved"},
    {EPiece::Line, QT_TRANSLATE_NOOP("Statistic", "Geladene Wiederherstellungspunkte"), "m_iUndoLoaded"},
    {EPiece::Blank, "1", nullptr},
    {EPiece::Line, QT_TRANSLATE_NOOP("Statistic", "Einzelbilder per Drag & Drop geladen"), "m_iDragDropLoadImage"},
    {EPiece::Line, QT_TRANSLATE_NOOP("Statistic", "Videos per Drag & Drop geladen"), "m_iDragDropLoadVideo"},
    {EPiece::Line, QT_TRANSLATE_NOOP("Statistic", "Projekte per Drag & Drop geladen"), "m_iDragDropLoadProject"},
    {EPiece::Line, QT_TRANSLATE_NOOP("Statistic", "Ordner per Drag & Drop geladen"), "m_iDragDropLoadFolder"},
    {EPiece::Blank, "1", nullptr},
    {EPiece::Line, QT_TRANSLATE_NOOP("Statistic", "Addons importiert"), "m_iAddonImported"},
    {EPiece::Line, QT_TRANSLATE_NOOP("Statistic", "Addons entfernt"), "m_iAddonDeleted"},
    {EPiece::Blank, "2", nullptr},
    {EPiece::Heading, QT_TRANSLATE_NOOP("Statistic", "Post-Processing & Voreinstellungen"), nullptr},
    {EPiece::Blank, "1", nullptr},
    {EPiece::Seconds, QT_TRANSLATE_NOOP("Statistic", "Aufwendigste Berechnung (in Sekunden)"),
     "m_iHighestPPCalcTime"},
    {EPiece::Blank, "1", nullptr},
    {EPiece::Line, QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen erzeugt"), "m_iPresetCreated"},
    {EPiece::Line, QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen gelöscht"), "m_iPresetDeleted"},
    {EPiece::Line, QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen umbenannt"), "m_iPresetRenamed"},
    {EPiece::Blank, "3", nullptr},
    {EPiece::Heading, QT_TRANSLATE_NOOP("Statistic", "Modulnutzung"), nullptr},
    {EPiece::Blank, "2", nullptr},
    {EPiece::Line, QT_TRANSLATE_NOOP("Statistic", "EXIF-Informationen geöffnet"), "m_iExifViewed"},
    {EPiece::Line, QT_TRANSLATE_NOOP("Statistic", "Histogramm geöffnet"), "m_iHistogramViewed"},
    {EPiece::Line, QT_TRANSLATE_NOOP("Statistic", "Vergleichsfenster geöffnet"), "m_iCompareWindowViewed"},
    {EPiece::Blank, "1", nullptr},
    {EPiece::Line, QT_TRANSLATE_NOOP("Statistic", "Grenzpixelanzeige angesehen"), "m_iBorderPixelViewed"},
    {EPiece::Blank, "1", nullptr},
    {EPiece::Line, QT_TRANSLATE_NOOP("Statistic", "Einstellungen geöffnet"), "m_iOptionsOpened"},
    {EPiece::Line, QT_TRANSLATE_NOOP("Statistic", "Benchmark geöffnet"), "m_iBenchmarkOpened"},
    {EPiece::Line, QT_TRANSLATE_NOOP("Statistic", "Hilfe geöffnet"), "m_iHelpOpened"},
    {EPiece::Line, QT_TRANSLATE_NOOP("Statistic", "Homepage aufgerufen"), "m_iHomepageOpened"},
    {EPiece::Line, QT_TRANSLATE_NOOP("Statistic", "About Fenster angezeigt"), "m_iAboutOpened"},
    {EPiece::Blank, "1", nullptr},
    {EPiece::Line, QT_TRANSLATE_NOOP("Statistic", "Fenster zurückgesetzt"), "m_iWindowsResetted"},
    {EPiece::Blank, "2", nullptr},
    {EPiece::Heading, QT_TRANSLATE_NOOP("Statistic", "Zusatzfunktionen"), nullptr},
    {EPiece::Blank, "1", nullptr},
    {EPiece::Line, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe horizontal gespiegelt"), "m_iHMirrorClicked"},
    {EPiece::Line, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe vertikal gespiegelt"), "m_iVMirrorClicked"},
    {EPiece::Line, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe nach links rotiert"), "m_iRotateLeftClicked"},
    {EPiece::Line, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe nach rechts rotiert"), "m_iRotateRightClicked"},
    {EPiece::Literal, "</font>", nullptr},
    {EPiece::Literal, "</center>", nullptr},
};

// Looks text up in the "Statistic" context at run time. The QT_TRANSLATE_NOOP markers in kReport
// only mark strings for extraction, so a text with no translation comes back as given.
QString Statistic(const char* text)
{
    return QCoreApplication::translate("Statistic", text);
}
} // namespace

// Walks kReport in order while holding the lock that CounterLocked needs, and returns a reference
// to the member, so the text stays valid until the next call rebuilds it.
const QString& HDRStatistic::ToHtml()
{
    // Worker threads may update while the window builds its page.
    const QMutexLocker lock(&m_mutex);
    // Cleared first, so a second call never appends to the previous report.
    m_sHtml.clear();
    for (const SReportPiece& piece : kReport) {
        switch (piece.kind) {
        case EPiece::Literal:
            m_sHtml += QLatin1String(piece.text);
            break;
        case EPiece::Title:
            // The program name translated in the program's own context, the version label and the
            // translated word "Statistik", joined by " - " and followed by two breaks.
            m_sHtml += QCoreApplication::translate(Program::TranslationContext, Program::NameNeutralKey) + " - " +
                       Program::VersionLabel() + " - " + Statistic(QT_TRANSLATE_NOOP("Statistic", "Statistik")) +
                       "<br/><br/>";
            break;
        case EPiece::Heading:
            m_sHtml += "<b>" + Statistic(piece.text) + "</b><br/>";
            break;
        case EPiece::Line:
            // A label and an integer: a counter of 12 gives the translated label followed by ":
            // 12" and a break.
            m_sHtml += Statistic(piece.text) + QStringLiteral(": %1").arg(CounterLocked(piece.counter)) + "<br/>";
            break;
        case EPiece::Megapixels:
            // Divides by one million and pads to six characters with two decimals, so 24000000
            // prints as ":  24.00" with a leading blank in the number.
            m_sHtml += Statistic(piece.text) +
                       QString::asprintf(": %6.2f", double(float(CounterLocked(piece.counter)) / 1000000.0f)) +
                       "<br/>";
            break;
        case EPiece::Seconds:
            // Divides by one thousand and keeps two decimals, so 12340 prints as ": 12.34".
            m_sHtml += Statistic(piece.text) +
                       QString::asprintf(": %.2f", double(float(CounterLocked(piece.counter)) / 1000.0f)) + "<br/>";
            break;
        case EPiece::Blank:
            // "2" gives two break tags; a text that is not a number converts to 0 and adds
            // nothing.
            m_sHtml += QStringLiteral("<br/>").repeated(QByteArray(piece.text).toInt());
            break;
        }
    }
    return m_sHtml;
}
