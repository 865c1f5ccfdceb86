// A fresh directory under /tmp, removed with everything in it at the end of
// the test.
#pragma once

#include <string>

namespace morv {
namespace test {

class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();

    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::string& path() const { return root; }
    // path() + "/" + relative
    std::string operator/(const std::string& relative) const;

private:
    std::string root;
};

}  // namespace test
}  // namespace morv
