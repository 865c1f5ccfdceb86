// The display name an attribute gets from its key: a blank before each upper-case letter
// that follows a lower-case letter or a digit, and before each upper-case letter that
// follows an upper-case letter and precedes a lower-case one. The catalogue writes every
// display name out; the table tests use this to check the rows marked as following it.
#pragma once

#include <cctype>
#include <string>

namespace morv_test {

inline std::string displayNameByRule(const std::string& key) {
    auto upper = [](char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; };
    auto lower = [](char c) { return std::islower(static_cast<unsigned char>(c)) != 0; };
    auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    std::string shown;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const char c = key[i];
        if (i > 0 && upper(c)) {
            const char before = key[i - 1];
            const bool beforeLowerOrDigit = lower(before) || digit(before);
            const bool endsAcronym = upper(before) && i + 1 < key.size() && lower(key[i + 1]);
            if (beforeLowerOrDigit || endsAcronym) shown += ' ';
        }
        shown += c;
    }
    return shown;
}

}  // namespace morv_test
