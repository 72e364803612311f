/*
 * Turns facts about a program start into usage event ids and a screen-dependent size. The seconds
 * since the previous start and the screen width each fall into fixed brackets. CountStartInterval
 * reads and rewrites the stored start time before passing the interval's id to the caller's track
 * function. The picker handle radius steps up with the screen width.
 */
#include "HDRStartStatistics.h"

#include <QSettings>

#include <iostream>

QString StartIntervalEventId(std::uint64_t difference)
{
    struct SLimit
    {
        std::uint64_t below;
        const char* id;
    };
    // The brackets are checked in order, and the first whose bound lies strictly above the
    // difference wins: 0 gives 0003, 3599 gives 0004 and 3600 gives 0005. A difference of 31536000
    // or more falls through to 0011.
    static constexpr SLimit kIntervalLimits[] = {
        {1, "0003_StartFirstTime"},         {3600, "0004_StartIn001Hours"},
        {21600, "0005_StartIn006Hours"},    {86400, "0006_StartIn001Days"},
        {604800, "0007_StartIn007Days"},    {2592000, "0008_StartIn030Days"},
        {7776000, "0009_StartIn090Days"},   {31536000, "0010_StartIn365Days"},
    };
    for (const SLimit& limit : kIntervalLimits) {
        if (difference < limit.below)
            return limit.id;
    }
    return "0011_StartInMoreDays";
}

QString ScreenWidthEventId(int width)
{
    struct SLimit
    {
        int upTo;
        const char* id;
    };
    // The bounds are inclusive: 1920 gives 0024, 1921 gives 0025, and anything above 7680 gives
    // 0029.
    static constexpr SLimit kWidthLimits[] = {
        {1024, "0021_HResolution_1024"}, {1280, "0022_HResolution_1280"}, {1600, "0023_HResolution_1600"},
        {1920, "0024_HResolution_1920"}, {2560, "0025_HResolution_2560"}, {3840, "0026_HResolution_3840"},
        {5120, "0027_HResolution_5120"}, {7680, "0028_HResolution_7680"},
    };
    for (const SLimit& limit : kWidthLimits) {
        if (width <= limit.upTo)
            return limit.id;
    }
    return "0029_HResolution_more";
}

// For example, 1920 gives 5, 2560 gives 6, and 3840 or more gives 7.
int PickerHandleRadiusForScreenWidth(int screenWidth)
{
    if (screenWidth < 2560)
        return 5;
    return screenWidth < 3840 ? 6 : 7;
}

void CountStartInterval(const QString& userFolder, std::uint64_t now, const std::function<void(QString)>& track)
{
    const QString path = userFolder + "starttime.ini";
    std::uint64_t last = now;
    {
        const QSettings settings(path, QSettings::IniFormat);
        if (settings.contains("StartTime"))
            last = settings.value("StartTime").toULongLong(); // no number: 0
    }
    // A stored time later than now would wrap around as an unsigned subtraction, so that case
    // counts as 0 and is reported like a first start.
    const std::uint64_t difference = last < now ? now - last : 0;
    std::cout << "Start at Current Time: " << now << std::endl;
    std::cout << "Start at Last Time   : " << last << std::endl;
    std::cout << "Start at Difference  : " << difference << std::endl;
    {
        // The settings store replaces the file through a temporary one.
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue("StartTime", qulonglong(now));
        settings.sync();
    }
    // The event is passed on only after the new start time has been written.
    track(StartIntervalEventId(difference));
}
