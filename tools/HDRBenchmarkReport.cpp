// The benchmark window's report: the heading with program, system and date,
// one section per phase that ran with its speed (the running one
// highlighted), and after 25 seconds the points with their stars. The first
// report with the result sends the finish and points events, once per run.
#include "HDRBenchmarkWindow.h"

#include "BenchmarkScore.h"

#include "app/ProgramIdentity.h"
#include "mainwindow/HDRMainWindow.h"

#include "engine/core/MP_State.h"
#include "engine/core/MP_Types.h"
#include "toolkit/GUI_ComboBox.h"
#include "toolkit/GUI_UsageEvents.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QTextBrowser>
#include <QTime>

namespace {
// Translation keys of the five timed phases in report order; entry k belongs to m_PhaseStats[k].
// QT_TRANSLATE_NOOP only marks them; they are translated when the report is built, under the
// "Benchmark" context.
const char* const kBenchmarkPhaseNames[5] = {
    QT_TRANSLATE_NOOP("Benchmark", "Strukturbeleuchtung"), QT_TRANSLATE_NOOP("Benchmark", "Geometrie"),
    QT_TRANSLATE_NOOP("Benchmark", "Details extrahieren"), QT_TRANSLATE_NOOP("Benchmark", "Farbtöne"),
    QT_TRANSLATE_NOOP("Benchmark", "Skizze")};

// For example FontOpen(4) gives <font size="4">; every use is closed by a "</font>" appended
// later.
QString FontOpen(int size)
{
    return QString("<font size=\"%1\">").arg(size);
}

// Events go through the main window when one exists, otherwise straight to the usage-event call.
void TrackBenchmarkEvent(const QString& id)
{
    if (g_pMainWindow)
        g_pMainWindow->trackEvent(id);
    else
        GUI::TrackUsageEvent(id);
}
} // namespace

void HDRBenchmarkWindow::updateReport()
{
    // s is the text-size index, 0 to 3 with 1 the default, added to every font size: at "normal"
    // the heading uses size 4 and the title size 6.
    const int s = m_pTextSizeComboBox ? m_pTextSizeComboBox->currentIndex() : 0;
    const double t = m_dElapsedMs;
    const QString programName = QCoreApplication::translate("Program", Program::NameNeutralKey);

    m_sReport.clear();
    m_sReport += "<center>";
    m_sReport += FontOpen(s + 3);
    m_sReport += "<u>" + programName + " " + QCoreApplication::translate("Program", Program::EditionKey) + " - " +
                 Program::VersionLabel() + "</u>" + "<br/><br/>";
    m_sReport += "</font>";
    m_sReport += FontOpen(s + 5) + QCoreApplication::translate("Benchmark", "Benchmark") + "<br/>" + "</font>";
    m_sReport += FontOpen(s + 3);
    const QString openCL = g_pMainWindow ? g_pMainWindow->getOpenCLVersionText() : QString();
    m_sReport += g_pMainWindow ? g_pMainWindow->getOperatingSystemText() : QString();
    // The OpenCL version is shown only when its text is non-empty and the GPU mode is set;
    // otherwise the logical core count.
    if (!openCL.isEmpty() && MP_UI_GetCalcMode() == MP_CALCMODE_OPENCL_GPU)
        m_sReport += " - " + openCL;
    else
        m_sReport += QString(" - %1 logical cores").arg(MP_UI_GetThreadCount());
    m_sReport += "<br/>" + QLocale().toString(QDate::currentDate(), "dd.MMMM yyyy") + " - " +
                 QTime::currentTime().toString("hh:mm:ss") + "<br/><br/>" + "</font>";

    // Rates are computed for all five phases, also those skipped in the text, so Points always
    // gets a full array.
    float rates[5] = {};
    for (int k = 0; k < 5; ++k) {
        rates[k] = Benchmark::PhaseRate(m_PhaseStats[k].frames, m_PhaseStats[k].milliseconds);
        if (!(m_PhaseStats[k].frames > 0.0f))
            continue;
        // Phase k runs while 5000 k <= t < 5000 (k + 1) ms; for example t = 7300 highlights k = 1,
        // and after 25000 ms none is highlighted.
        const bool running = t >= 5000.0 * k && t < 5000.0 * (k + 1);
        m_sReport += FontOpen(s + 3);
        m_sReport += "<b>" + QCoreApplication::translate("Benchmark", kBenchmarkPhaseNames[k]) + "</b><br/>";
        if (running)
            m_sReport += "<font color=\"#4f0f0f\">";
        m_sReport += QString::asprintf("%6.2f ", double(rates[k])) +
                     QCoreApplication::translate("Statistic", "Megapixel/Sekunde") + "<br/>";
        if (running)
            m_sReport += "</font>";
        m_sReport += "</font>";
        m_sReport += FontOpen(s + 2) + "<br/></font>";
    }

    if (t > 25000.0) {
        const float points = Benchmark::Points(rates);
        m_sReport += "<br/>" + FontOpen(s + 4);
        m_sReport += "<b>" + QCoreApplication::translate("Benchmark", "Ihr Ergebnis") + "</b><br/>";
        m_sReport += QString::asprintf("%6.0f ", double(points)) + " " + programName + "-" +
                     QCoreApplication::translate("Benchmark", "Marks") + "<br/>";
        m_sReport += Benchmark::StarRow(points) + "<br/>";
        // m_bFinished makes the two events go out once per run; showEvent resets it for the next
        // run.
        if (!m_bFinished) {
            m_bFinished = true;
            TrackBenchmarkEvent("0581_BenchmarkFinished");
            TrackBenchmarkEvent(Benchmark::PointsEvent(points));
        }
        m_sReport += "</font>";
    }
    m_sReport += "</center>";
    if (m_pReportBrowser)
        m_pReportBrowser->setHtml(m_sReport);
}
