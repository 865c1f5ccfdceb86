/*
 * Captures the global log in memory and splits its text back into records. The raw text goes
 * through the record parser and then a filter by severity and function, and the whole log is
 * parsed again on each request. The switches belong to the global log, not to the object, so
 * captures must not overlap: the first to end would turn logging off for the other.
 */
#include "support/core/StringLogCapture.h"

#include <algorithm>
#include <sstream>

#include "morv/core/GlobalLogging.h"

namespace morv {
namespace test {

namespace logging = core::global_logging;

StringLogCapture::StringLogCapture() {
    logging::initGlobalLogging();
    logging::setSeverityLevel(0);
    logging::enableStringLog();
    // Drops text left from before, so that counts start at zero for this capture.
    logging::clearStringLog();
    logging::enableLogging();
}

StringLogCapture::~StringLogCapture() {
    logging::disableLogging();
    logging::disableStringLog();
    logging::clearStringLog();
}

std::string StringLogCapture::text() const {
    auto stream = logging::getStringLog();
    // Accepts either string stream type behind the pointer; a null pointer or another kind of
    // stream ends in the empty string below.
    if (auto* text = dynamic_cast<std::ostringstream*>(stream.get())) {
        return text->str();
    }
    if (auto* text = dynamic_cast<std::stringstream*>(stream.get())) {
        return text->str();
    }
    return std::string();
}

int StringLogCapture::count(const std::string& needle) const {
    std::string haystack = text();
    int found = 0;
    // Moves on by the needle's length, so matches do not overlap: "aa" occurs twice in "aaaa". The
    // needle must not be empty, or the search would stay in place.
    for (auto at = haystack.find(needle); at != std::string::npos;
         at = haystack.find(needle, at + needle.size())) {
        ++found;
    }
    return found;
}

void StringLogCapture::clear() { logging::clearStringLog(); }

namespace {

// "12:34:56:123456 [" at the start of a line opens a record.
bool opensRecord(const std::string& line) {
    // A 9 stands for any digit and other characters for themselves.
    static const char shape[] = "99:99:99:9";
    if (line.size() < sizeof(shape)) {
        return false;
    }
    for (size_t index = 0; index + 1 < sizeof(shape); ++index) {
        const char c = line[index];
        if (shape[index] == '9' ? (c < '0' || c > '9') : c != shape[index]) {
            return false;
        }
    }
    return line.find(" [") != std::string::npos;
}

}  // namespace

std::vector<StringLogCapture::Record> StringLogCapture::records() const {
    std::vector<Record> found;
    std::istringstream lines(text());
    std::string line;
    while (std::getline(lines, line)) {
        if (!opensRecord(line)) {
            // Continuation lines join the message of the record before them; those ahead of the
            // first record are dropped.
            if (!found.empty()) {
                found.back().message += "\n" + line;
            }
            continue;
        }
        Record record;
        const size_t open = line.find(" [");
        const size_t close = line.find("] ", open);
        if (close == std::string::npos) {
            continue;
        }
        record.severity = line.substr(open + 2, close - open - 2);
        std::string rest = line.substr(close + 2);
        const size_t space = rest.find(' ');
        // npos is the largest value, so the minimum picks whichever delimiter exists. "a.cpp(12)
        // run: done" gives file "a.cpp", function "run" and message "done".
        record.file = rest.substr(0, std::min(rest.find('('), space));
        rest = space == std::string::npos ? std::string() : rest.substr(space + 1);
        // The space is part of the separator, so a name such as "Scope::run" is not cut at its
        // colons.
        const size_t colon = rest.find(": ");
        if (colon == std::string::npos) {
            record.function = rest;
        } else {
            record.function = rest.substr(0, colon);
            record.message = rest.substr(colon + 2);
        }
        found.push_back(record);
    }
    return found;
}

std::vector<std::string> StringLogCapture::messages(const std::string& severity,
                                                    const std::string& function) const {
    std::vector<std::string> found;
    for (const Record& record : records()) {
        if (record.severity == severity && record.function == function) {
            found.push_back(record.message);
        }
    }
    return found;
}

}  // namespace test
}  // namespace morv
