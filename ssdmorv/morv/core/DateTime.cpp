/*
 * Reads the local clock into separate fields and turns such fields into text; the shorter
 * overloads fill in the slash-and-colon form and the date. Formatting does not read the clock, so
 * text for a stored time can be made later.
 */
#include "morv/core/DateTime.h"

#include "morv/core/platform/Platform.h"

#include <ctime>
#include <unistd.h>

#include "morv/core/Strings.h"

namespace morv {
namespace core {

DateTime DateTime::now() {
    DateTime dateTime{0, 0, 0, 0, 0, 0, 0};
    std::time_t seconds = std::time(nullptr);
    std::tm local{};
    // localtime_r: no buffer shared with other threads.
    if (localtime_r(&seconds, &local) == nullptr) {
        return dateTime;
    }
    dateTime.day = local.tm_mday;
    // tm_mon counts from 0 and tm_year from 1900, so 0 becomes month 1 and 100 becomes year 2000.
    dateTime.month = local.tm_mon + 1;
    dateTime.year = local.tm_year + 1900;
    dateTime.second = local.tm_sec;
    dateTime.minute = local.tm_min;
    dateTime.hour = local.tm_hour;
    return dateTime;
}

std::string dateTimeText(const DateTime& dateTime, bool fileSafe, bool includeDate) {
    // The file-safe set avoids the slash, which separates directories in a path, and the colon,
    // which Windows refuses in file names.
    const std::string dateSeparator = fileSafe ? "-" : "/";
    const std::string dateTimeSeparator = fileSafe ? "_" : " ";
    const std::string timeSeparator = fileSafe ? "-" : ":";
    std::string text;
    if (includeDate) {
        text += strings::toString(dateTime.month, 2) + dateSeparator;
        text += strings::toString(dateTime.day, 2) + dateSeparator;
        // The separator before the time is added with the year, so text without a date starts
        // directly at the hour.
        text += strings::toString(dateTime.year, 4) + dateTimeSeparator;
    }
    text += strings::toString(dateTime.hour, 2) + timeSeparator;
    text += strings::toString(dateTime.minute, 2) + timeSeparator;
    text += strings::toString(dateTime.second, 2) + timeSeparator;
    text += strings::toString(dateTime.milliseconds, 2);
    return text;
}

std::string dateTimeText(const DateTime& dateTime) { return dateTimeText(dateTime, false, true); }

std::string currentDateTimeText(bool fileSafe, bool includeDate) {
    return dateTimeText(DateTime::now(), fileSafe, includeDate);
}

std::string currentDateTimeText(bool fileSafe) { return currentDateTimeText(fileSafe, true); }

std::string currentDateTimeText() { return currentDateTimeText(false, true); }

// Through the platform, so that simulated runs never wait.
unsigned int sleepSeconds(unsigned int seconds) { return platform::current().sleep(seconds); }

}  // namespace core
}  // namespace morv
