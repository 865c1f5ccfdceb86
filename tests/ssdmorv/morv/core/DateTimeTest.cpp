/*
 * Checks how a date and time record is turned into text and how it is filled from the clock. Fixed
 * records are compared with exact strings; the current time can only be bounded by two clock reads
 * or matched against a pattern.
 */
#include "morv/core/DateTime.h"

#include <gtest/gtest.h>

#include <boost/regex.hpp>

#include <ctime>
#include <string>

namespace {

using morv::core::DateTime;

TEST(DateTime, Text) {
    // Fields in declared order: day, month, year, milliseconds, second, minute, hour.
    const DateTime early{5, 1, 999, 0, 5, 30, 1};
    const DateTime wide{31, 12, 12345, 123, 59, 59, 23};
    const DateTime zero{0, 0, 0, 0, 0, 0, 0};
    struct Case {
        DateTime dateTime;
        bool fileSafe;
        bool includeDate;
        std::string expected;
    };
    // The month comes before the day in the text. The year is padded to four digits and the
    // milliseconds to two, but longer values stay whole: 999 gives 0999, 12345 stays 12345, and
    // 123 ms stays 123.
    const Case cases[] = {
        {early, true, false, "01-30-05-00"},
        {early, false, true, "01/05/0999 01:30:05:00"},
        {early, true, true, "01-05-0999_01-30-05-00"},
        {early, false, false, "01:30:05:00"},
        {wide, false, true, "12/31/12345 23:59:59:123"},
        {zero, false, true, "00/00/0000 00:00:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(morv::core::dateTimeText(c.dateTime, c.fileSafe, c.includeDate), c.expected);
    }
    EXPECT_EQ(morv::core::dateTimeText(early), "01/05/0999 01:30:05:00");
}

TEST(DateTime, NowIsTheLocalTime) {
    std::time_t before = std::time(nullptr);
    DateTime now = DateTime::now();
    std::time_t after = std::time(nullptr);

    EXPECT_EQ(now.milliseconds, 0);
    // Rebuild the moment from the record and check it lies between the two reads.
    std::tm local{};
    local.tm_mday = now.day;
    // A std::tm counts months from 0 and years from 1900, unlike the record.
    local.tm_mon = now.month - 1;
    local.tm_year = now.year - 1900;
    local.tm_hour = now.hour;
    local.tm_min = now.minute;
    local.tm_sec = now.second;
    // A negative value makes mktime work out whether daylight saving applies.
    local.tm_isdst = -1;
    std::time_t moment = std::mktime(&local);
    // Both bounds are inclusive because the reads can fall within the same second.
    EXPECT_LE(before, moment);
    EXPECT_LE(moment, after);
}

TEST(DateTime, CurrentText) {
    const boost::regex ordinary(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d:00)");
    const boost::regex fileSafe(R"(\d\d-\d\d-\d{4}_\d\d-\d\d-\d\d-00)");
    const boost::regex timeOnly(R"(\d\d-\d\d-\d\d-00)");
    EXPECT_TRUE(boost::regex_match(morv::core::currentDateTimeText(), ordinary));
    EXPECT_TRUE(boost::regex_match(morv::core::currentDateTimeText(false), ordinary));
    EXPECT_TRUE(boost::regex_match(morv::core::currentDateTimeText(true), fileSafe));
    EXPECT_TRUE(boost::regex_match(morv::core::currentDateTimeText(true, false), timeOnly));
}

TEST(DateTime, SleepSeconds) {
    std::time_t before = std::time(nullptr);
    EXPECT_EQ(morv::core::sleepSeconds(1), 0u);
    // Clock reads drop the fraction, but a full second's sleep crosses at least one second
    // boundary, so the difference cannot be 0.
    EXPECT_GE(std::time(nullptr) - before, 1);
}

}  // namespace
