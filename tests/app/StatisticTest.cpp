// The usage counters in statistic.ini.
#include "app/HDRStatistic.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <random>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {
// Each test gets an empty temporary folder. Folder() ends in a slash so that "statistic.ini" can
// be appended directly. Stored opens a fresh QSettings on every call, so it reads what is on disk
// at that moment.
class Statistic : public ::testing::Test
{
protected:
    QString Folder() const { return m_dir.path() + "/"; }
    QVariant Stored(const QString& key) const
    {
        return QSettings(Folder() + "statistic.ini", QSettings::IniFormat).value(key);
    }
    QTemporaryDir m_dir;
};
} // namespace

// A fresh folder gets the four header values, and every counter in Keys() is written as 0.
TEST_F(Statistic, AFirstConstructionWritesTheHeaderAndEveryCounterAsZero)
{
    HDRStatistic statistic(Folder());
    const QSettings stored(Folder() + "statistic.ini", QSettings::IniFormat);
    EXPECT_EQ(stored.value("Title").toString(), "This values are generated for support and debug purposes.");
    EXPECT_EQ(stored.value("VERSION_FAMILY").toString(), "ZavaveRudiz pelion");
    EXPECT_EQ(stored.value("VERSION").toInt(), 200);
    EXPECT_EQ(stored.value("VERSION_BUILD").toInt(), 3607);
    for (const char* key : HDRStatistic::Keys()) {
        ASSERT_NE(key, nullptr);
        // The default of -1 tells a missing key apart from a stored 0.
        EXPECT_EQ(stored.value(key, -1).toInt(), 0) << key;
    }
    EXPECT_EQ(HDRStatistic::Keys().front(), std::string("m_iProgramStarted"));
    EXPECT_EQ(HDRStatistic::Keys().back(), std::string("m_iHDRstyleSaved"));
}

// There are two kinds of counter. Sums add each amount, so 3 then -1 leaves 2. Maxima keep the
// largest value seen and ignore smaller or negative ones, so 12000000 stays. Key names are
// case-sensitive, so an upper-case name updates nothing.
TEST_F(Statistic, SumsAddAndMaximaKeepTheLargerValue)
{
    {
        HDRStatistic statistic(Folder());
        statistic.Update("m_iWindowsResetted", 3);
        statistic.Update("m_iWindowsResetted", -1);
        statistic.Update("m_iLargestImageLoaded", 12000000);
        statistic.Update("m_iLargestImageLoaded", 11000000);
        statistic.Update("m_iLargestImageLoaded", -5);
        statistic.Update("m_iHighestPPCalcTime", 40);
        statistic.Update("m_iHighestPPCalcTime", 41);
        statistic.Update("M_IWINDOWSRESETTED", 7); // no counter
        EXPECT_EQ(statistic.Value("m_iWindowsResetted"), 2);
        EXPECT_EQ(statistic.Value("m_iLargestImageLoaded"), 12000000);
        EXPECT_EQ(statistic.Value("m_iHighestPPCalcTime"), 41);
    }
    // Every accepted update was saved at once.
    EXPECT_EQ(Stored("m_iWindowsResetted").toInt(), 2);
    EXPECT_EQ(Stored("m_iLargestImageLoaded").toInt(), 12000000);
    // A new object reads the saved values back from the file.
    HDRStatistic reloaded(Folder());
    EXPECT_EQ(reloaded.Value("m_iHighestPPCalcTime"), 41);
}

// A stored value that is not a number loads as 0 and is written back as "0". A changed header
// value is replaced by the fixed one on construction, while valid counters such as the 4 survive.
TEST_F(Statistic, AValueThatIsNoNumberLoadsAsZeroAndAFixedHeaderIsWrittenAgain)
{
    {
        QSettings file(Folder() + "statistic.ini", QSettings::IniFormat);
        file.setValue("m_iProgramStarted", "viele");
        file.setValue("m_iAboutOpened", 4);
        file.setValue("Title", "anders");
    }
    HDRStatistic statistic(Folder());
    EXPECT_EQ(statistic.Value("m_iProgramStarted"), 0);
    EXPECT_EQ(statistic.Value("m_iAboutOpened"), 4);
    EXPECT_EQ(Stored("Title").toString(), "This values are generated for support and debug purposes.");
    EXPECT_EQ(Stored("m_iProgramStarted").toString(), "0");
}

namespace {
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The report's line of a label: from the label to the next "<br/>".
QString ReportLine(const QString& html, const QString& label)
{
    // The line runs from the label up to, but not including, the next "<br/>". A missing label
    // gives an empty string.
    const qsizetype start = html.indexOf(label);
    return start < 0 ? QString() : html.mid(start, html.indexOf("<br/>", start) - start);
}
} // namespace

// Each case starts from a file holding one seeded counter. An update that leaves the value
// unchanged leaves the file byte for byte unchanged; this covers an equal or smaller maximum and
// an unknown key. A larger maximum changes the file. Sums saturate rather than wrap: 2147483600 +
// 100 stops at 2147483647, and -2147483600 - 100 stops at the lowest int.
TEST_F(Statistic, UpdatesThatChangeNothingOrSaturate)
{
    struct SCase
    {
        const char* key;
        int start;
        int amount;
        const char* readKey;
        int expected;
        bool fileUnchanged;
    };
    const SCase cases[] = {
        {"m_iLargestImageLoaded", 12000000, 12000000, "m_iLargestImageLoaded", 12000000, true},
        {"m_iLargestImageLoaded", 12000000, 11999999, "m_iLargestImageLoaded", 12000000, true},
        {"m_iLargestImageLoaded", 12000000, 12000001, "m_iLargestImageLoaded", 12000001, false},
        {"M_IPROGRAMSTARTED", 5, 1, "m_iProgramStarted", 5, true},
        {"m_iProgramStarted", 2147483600, 100, "m_iProgramStarted", 2147483647, false},
        {"m_iWindowsResetted", -2147483600, -100, "m_iWindowsResetted", -2147483647 - 1, false},
    };
    for (const SCase& c : cases) {
        QFile::remove(Folder() + "statistic.ini");
        {
            QSettings file(Folder() + "statistic.ini", QSettings::IniFormat);
            file.setValue(c.readKey, c.start);
        }
        HDRStatistic statistic(Folder());
        // before is read after construction, which may already have rewritten the header.
        const QByteArray before = FileBytes(Folder() + "statistic.ini");
        statistic.Update(c.key, c.amount);
        EXPECT_EQ(statistic.Value(c.readKey), c.expected) << c.key << " " << c.amount;
        EXPECT_EQ(Stored(c.readKey).toInt(), c.expected) << c.key;
        // A key that names no counter rewrites the same bytes.
        EXPECT_EQ(FileBytes(Folder() + "statistic.ini") == before, c.fileUnchanged) << c.key << " " << c.amount;
    }
}

// Keys in another order, a wrong Title and VERSION_BUILD, and a non-number are all repaired on
// load. Valid counters keep their values.
TEST_F(Statistic, ADamagedFileInAnotherOrderLoadsWithTheFixedHeader)
{
    {
        QFile file(Folder() + "statistic.ini");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[General]\nm_iHelpOpened=7\nm_iAboutOpened=abc\nTitle=geaendert\nVERSION_BUILD=1\n"
                   "m_iProgramStarted=3\n");
    }
    HDRStatistic statistic(Folder());
    EXPECT_EQ(statistic.Value("m_iHelpOpened"), 7);
    EXPECT_EQ(statistic.Value("m_iAboutOpened"), 0);
    EXPECT_EQ(statistic.Value("m_iProgramStarted"), 3);
    EXPECT_EQ(Stored("Title").toString(), "This values are generated for support and debug purposes.");
    EXPECT_EQ(Stored("VERSION_BUILD").toInt(), 3607);
    EXPECT_EQ(Stored("m_iAboutOpened").toString(), "0");
}

// Each case starts with a fresh file. The largest image is shown in megapixels, that is the value
// divided by a million, with two decimals, padded to six characters: 123456789 shows as "123.46"
// and 0 as "  0.00". The calculation time is divided by a thousand, so 2345 shows as "2.35". Other
// counters appear as plain integers, negative ones included.
TEST_F(Statistic, TheReportShowsTheCountersInTheirFormat)
{
    struct SCase
    {
        const char* key;
        int value;
        const char* label;
        const char* line;
    };
    const SCase cases[] = {
        {nullptr, 0, "Programmstarts", "Programmstarts: 0"},
        {nullptr, 0, "Größte geladene Bilddatei (in Megapixel)", "Größte geladene Bilddatei (in Megapixel):   0.00"},
        {nullptr, 0, "Aufwendigste Berechnung (in Sekunden)", "Aufwendigste Berechnung (in Sekunden): 0.00"},
        {"m_iLargestImageLoaded", 12000000, "Größte geladene Bilddatei", "Größte geladene Bilddatei (in Megapixel):  12.00"},
        {"m_iLargestImageLoaded", 123456789, "Größte geladene Bilddatei",
         "Größte geladene Bilddatei (in Megapixel): 123.46"},
        {"m_iHighestPPCalcTime", 2345, "Aufwendigste Berechnung", "Aufwendigste Berechnung (in Sekunden): 2.35"},
        {"m_iWindowsResetted", -1, "Fenster zurückgesetzt", "Fenster zurückgesetzt: -1"},
        {"m_iRotateRightClicked", 42, "Belichtungsreihe nach rechts rotiert", "Belichtungsreihe nach rechts rotiert: 42"},
    };
    for (const SCase& c : cases) {
        QFile::remove(Folder() + "statistic.ini");
        HDRStatistic statistic(Folder());
        if (c.key)
            statistic.Update(c.key, c.value);
        const QString html = statistic.ToHtml();
        EXPECT_EQ(ReportLine(html, c.label), QString::fromUtf8(c.line)) << c.line;
        // Cases without an update must still show the start counter at 0.
        EXPECT_TRUE(html.contains("Programmstarts: 0<br/>") || c.key) << html.toStdString();
    }
}

// Giving counter i the value 100000 + i ties each report line to exactly one counter. Only the 31
// counters in shown appear as raw "label: value" lines. The two counters with units appear
// formatted, and other counters, such as index 73, are left out.
TEST_F(Statistic, TheReportHoldsTheTitleAndExactlyItsThirtyThreeCounters)
{
    HDRStatistic statistic(Folder());
    // Every counter gets a value no other counter has.
    const auto& keys = HDRStatistic::Keys();
    for (size_t i = 0; i < keys.size(); ++i)
        statistic.Update(keys[i], 100000 + int(i));
    const QString html = statistic.ToHtml();
    EXPECT_TRUE(html.startsWith("<center><font size=\"5\">VERSION_NAME_NEUTRAL ZAVAVERUDIZ - V1.16.03607 - "
                                "Statistik<br/><br/></font><font size=\"4\">"))
        << html.toStdString();
    EXPECT_TRUE(html.endsWith("</font></center>"));
    const char* const shown[] = {
        "m_iProgramStarted", "m_iVideosLoaded", "m_iImagesSaved", "m_iProjectsLoaded", "m_iProjectsSaved",
        "m_iImagesExported", "m_iUndoSaved", "m_iUndoLoaded", "m_iDragDropLoadImage", "m_iDragDropLoadVideo",
        "m_iDragDropLoadProject", "m_iDragDropLoadFolder", "m_iAddonImported", "m_iAddonDeleted", "m_iPresetCreated",
        "m_iPresetDeleted", "m_iPresetRenamed", "m_iExifViewed", "m_iHistogramViewed", "m_iCompareWindowViewed",
        "m_iBorderPixelViewed", "m_iOptionsOpened", "m_iBenchmarkOpened", "m_iHelpOpened", "m_iHomepageOpened",
        "m_iAboutOpened", "m_iWindowsResetted", "m_iHMirrorClicked", "m_iVMirrorClicked", "m_iRotateLeftClicked",
        "m_iRotateRightClicked"};
    int lines = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
        const bool listed = std::any_of(std::begin(shown), std::end(shown),
                                        [&](const char* key) { return QLatin1String(key) == keys[i]; });
        const bool found = html.contains(QStringLiteral(": %1<br/>").arg(100000 + int(i)));
        EXPECT_EQ(found, listed) << keys[i];
        lines += found ? 1 : 0;
    }
    // The two counters with a unit make 33.
    EXPECT_EQ(lines + 2, 33);
    // Exactly 33 occurrences of ": " also means the title holds none.
    EXPECT_EQ(html.count(": "), 33);
    EXPECT_FALSE(html.contains(QString::number(100000 + 73))); // m_iSeriesHighestImageAmount
    EXPECT_EQ(QLatin1String(keys[73]), "m_iSeriesHighestImageAmount");
}

// Eight threads each make 100 summing and 100 maximum updates while the main thread keeps building
// reports. Afterwards both counters, in memory and on disk, must equal the sum and maximum tracked
// separately with atomics.
TEST_F(Statistic, WorkerThreadsAndReportsTogetherLoseNothing)
{
    HDRStatistic statistic(Folder());
    std::atomic<long long> sum{0};
    std::atomic<int> maximum{0};
    std::atomic<int> running{8};
    std::vector<std::thread> workers;
    for (int t = 0; t < 8; ++t)
        workers.emplace_back([&, t] {
            std::mt19937 random(unsigned(t + 1));
            std::uniform_int_distribution<int> amount(1, 1000);
            for (int i = 0; i < 100; ++i) {
                const int a = amount(random);
                statistic.Update("m_iImagesSaved", a);
                sum += a;
                const int time = amount(random) * 10;
                statistic.Update("m_iHighestPPCalcTime", time);
                int seen = maximum.load();
                // compare_exchange_weak reloads seen on failure, so the loop ends once maximum
                // holds time or something larger.
                while (time > seen && !maximum.compare_exchange_weak(seen, time)) {
                }
            }
            --running;
        });
    int reports = 0;
    while (running.load() > 0) {
        // Every report built while the updates run must be complete down to its closing tag.
        EXPECT_TRUE(statistic.ToHtml().endsWith("</center>"));
        ++reports;
    }
    for (std::thread& worker : workers)
        worker.join();
    EXPECT_GT(reports, 0);
    EXPECT_EQ(statistic.Value("m_iImagesSaved"), sum.load());
    EXPECT_EQ(statistic.Value("m_iHighestPPCalcTime"), maximum.load());
    const QSettings stored(Folder() + "statistic.ini", QSettings::IniFormat);
    // 110 keys in all, header included: the concurrent saves must leave the whole file intact.
    EXPECT_EQ(stored.allKeys().size(), 110);
    EXPECT_EQ(stored.value("m_iImagesSaved").toLongLong(), sum.load());
    EXPECT_EQ(stored.value("m_iHighestPPCalcTime").toInt(), maximum.load());
}
