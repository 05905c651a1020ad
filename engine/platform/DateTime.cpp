/*
 * Converts a time_t to local calendar fields and formats them as short texts, bringing odd months,
 * years and hours into a printable range first.
 */
#include "engine/platform/DateTime.h"

#include <cstdio>

namespace engine {

DateTime DateTime::FromTime(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    // The C library counts years from 1900 and months from 0, so 126 and 2 become 2026 and 3.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

DateTime DateTime::Now() { return FromTime(std::time(nullptr)); }

std::string DateTime::DateText() const {
    // English names whatever the system locale: the game's texts are English.
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    int m = month >= 1 && month <= 12 ? month - 1 : 0;
    // Adding 100 before the second remainder keeps it from going negative: -1 gives 99.
    int yy = ((year % 100) + 100) % 100;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d-%s-%02d", day, kMonths[m], yy);
    return buffer;
}

std::string DateTime::TimeText() const {
    int h = ((hour % 24) + 24) % 24;
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    int h12 = h % 12 == 0 ? 12 : h % 12;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d %s", h12, minute, h < 12 ? "AM" : "PM");
    return buffer;
}

}  // namespace engine
