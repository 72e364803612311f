// The usage counters in statistic.ini.
#include "app/HDRStatistic.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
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
        EXPECT_EQ(stored.value(key, -1).toInt(), 0) << key;
    }
    EXPECT_EQ(HDRStatistic::Keys().front(), std::string("m_iProgramStarted"));
    EXPECT_EQ(HDRStatistic::Keys().back(), std::string("m_iHDRstyleSaved"));
}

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
    HDRStatistic reloaded(Folder());
    EXPECT_EQ(reloaded.Value("m_iHighestPPCalcTime"), 41);
}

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
