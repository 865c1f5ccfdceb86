#pragma once

#include <string>
#include <vector>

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

    // One record of the log: "<time> [<severity>] <file>(<line>) <function>: <message>".
    struct Record {
        std::string severity;
        std::string file;  // without the line number
        std::string function;
        std::string message;  // lines after the first joined with "\n"
    };
    std::vector<Record> records() const;
    // The messages of the records at that severity from that function, in order.
    std::vector<std::string> messages(const std::string& severity, const std::string& function) const;
};

}  // namespace test
}  // namespace morv
