#pragma once

#include <string>

namespace morv {
namespace test {

// Switches the global log on with the in-memory output at every severity for
// the life of the object, and off again afterwards.
class StringLogCapture {
public:
    StringLogCapture();
    ~StringLogCapture();
    StringLogCapture(const StringLogCapture&) = delete;
    StringLogCapture& operator=(const StringLogCapture&) = delete;

    std::string text() const;
    // How many times the text occurs in the log.
    int count(const std::string& needle) const;
    void clear();
};

}  // namespace test
}  // namespace morv
