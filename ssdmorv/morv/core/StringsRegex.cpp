// The regular-expression helpers of Strings.h, in a file of their own: only
// code that matches patterns links Boost.Regex (the firmware module does not).
#include "morv/core/Strings.h"

#include <memory>
#include <string>

#include <boost/regex.hpp>

namespace morv {
namespace core {
namespace strings {

bool regexMatch(const std::string& text, const std::string& pattern) { return Pattern(pattern).matches(text); }

struct Pattern::Compiled {
    boost::regex expression;
};

Pattern::Pattern(const std::string& pattern) {
    // Boost.Regex throws for a bad pattern; it then matches nothing.
    try {
        compiled = std::make_shared<const Compiled>(Compiled{boost::regex(pattern)});
    } catch (...) {
    }
}

bool Pattern::matches(const std::string& text) const {
    if (!compiled) {
        return false;
    }
    // Boost.Regex also throws while matching when a pattern exceeds its
    // complexity or stack limits: no match.
    try {
        return boost::regex_match(text, compiled->expression);
    } catch (...) {
        return false;
    }
}

std::string regexSearch(const std::string& text, const std::string& pattern) {
    try {
        boost::smatch match;
        if (boost::regex_search(text, match, boost::regex(pattern))) {
            return match.str(0);
        }
    } catch (...) {
    }
    return std::string();
}

}  // namespace strings
}  // namespace core
}  // namespace morv
