#include "support/core/StringLogCapture.h"

#include <sstream>

#include "morv/core/GlobalLogging.h"

namespace morv {
namespace test {

namespace logging = core::global_logging;

StringLogCapture::StringLogCapture() {
    logging::initGlobalLogging();
    logging::setSeverityLevel(0);
    logging::enableStringLog();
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
    for (auto at = haystack.find(needle); at != std::string::npos;
         at = haystack.find(needle, at + needle.size())) {
        ++found;
    }
    return found;
}

void StringLogCapture::clear() { logging::clearStringLog(); }

}  // namespace test
}  // namespace morv
