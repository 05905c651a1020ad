#pragma once

#include <ctime>
#include <string>

namespace engine {

/// A local calendar date and wall-clock time, with the game's English texts.
struct DateTime {
    int year = 2000;
    /// 1..12.
    int month = 1;
    /// 1..31.
    int day = 1;
    /// 0..23.
    int hour = 0;
    int minute = 0;
    int second = 0;

    /// The local time now.
    static DateTime Now();
    /// A point in time as the local clock shows it.
    static DateTime FromTime(std::time_t time);

    /// "dd-MMM-yy": "03-Mar-26".
    std::string DateText() const;
    /// "hh:mm tt", 12-hour clock: "02:05 PM", midnight "12:00 AM".
    std::string TimeText() const;
};

}  // namespace engine
