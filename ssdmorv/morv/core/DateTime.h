#pragma once

#include <cstdint>
#include <string>

namespace morv {
namespace core {

// A broken-down local date and time. Filled from the clock, milliseconds is
// always 0: the clock is read in whole seconds.
struct DateTime {
    int32_t day;
    int32_t month;
    int32_t year;
    int32_t milliseconds;
    int32_t second;
    int32_t minute;
    int32_t hour;

    // The current local time; every field 0 if the break-down fails.
    static DateTime now();
};

// "month/day/year hour:minute:second:milliseconds"; the file-safe form uses
// "-", "_" and "-" as separators, and the date part is left out on request.
std::string dateTimeText(const DateTime& dateTime, bool fileSafe, bool includeDate);
std::string dateTimeText(const DateTime& dateTime);

std::string currentDateTimeText(bool fileSafe, bool includeDate);
std::string currentDateTimeText(bool fileSafe);
std::string currentDateTimeText();

// Blocks for whole seconds; a signal may end the sleep early. Returns what the
// platform's sleep returns (the seconds left).
unsigned int sleepSeconds(unsigned int seconds);

}  // namespace core
}  // namespace morv
