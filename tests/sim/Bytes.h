// Bytes a simulated drive received, kept once and shared by every journal
// that records them. A firmware image of tens of megabytes passes through
// several journals (the ioctl journal, the SCSI request journal, the ATA
// command journal, the download list); each holds the same immutable buffer
// instead of a copy of its own, so recording costs one copy per command and
// handing a journal to a test costs none.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <vector>

namespace morv {
namespace sim {

class Bytes {
public:
    using value_type = uint8_t;
    using size_type = size_t;
    using const_iterator = std::vector<uint8_t>::const_iterator;
    using iterator = const_iterator;

    Bytes() = default;
    Bytes(std::vector<uint8_t> bytes)  // NOLINT: a journal entry is built from a vector
        : buffer(std::make_shared<const std::vector<uint8_t>>(std::move(bytes))) {}
    Bytes(std::initializer_list<uint8_t> bytes) : Bytes(std::vector<uint8_t>(bytes)) {}
    Bytes(const uint8_t* first, size_t count) : Bytes(std::vector<uint8_t>(first, first + count)) {}

    template <typename Iterator>
    void assign(Iterator first, Iterator last) {
        *this = Bytes(std::vector<uint8_t>(first, last));
    }

    const std::vector<uint8_t>& vector() const { return buffer ? *buffer : noBytes(); }
    operator const std::vector<uint8_t>&() const { return vector(); }  // NOLINT

    size_t size() const { return vector().size(); }
    bool empty() const { return vector().empty(); }
    const uint8_t* data() const { return vector().data(); }
    const_iterator begin() const { return vector().begin(); }
    const_iterator end() const { return vector().end(); }
    const uint8_t& operator[](size_t index) const { return vector()[index]; }
    const uint8_t& at(size_t index) const { return vector().at(index); }
    const uint8_t& front() const { return vector().front(); }
    const uint8_t& back() const { return vector().back(); }

    friend bool operator==(const Bytes& a, const Bytes& b) {
        return a.buffer == b.buffer || a.vector() == b.vector();
    }
    friend bool operator==(const Bytes& a, const std::vector<uint8_t>& b) { return a.vector() == b; }
    friend bool operator==(const std::vector<uint8_t>& a, const Bytes& b) { return a == b.vector(); }
    friend bool operator!=(const Bytes& a, const Bytes& b) { return !(a == b); }
    friend bool operator!=(const Bytes& a, const std::vector<uint8_t>& b) { return !(a == b); }
    friend bool operator!=(const std::vector<uint8_t>& a, const Bytes& b) { return !(a == b); }

private:
    static const std::vector<uint8_t>& noBytes() {
        static const std::vector<uint8_t> none;
        return none;
    }

    std::shared_ptr<const std::vector<uint8_t>> buffer;
};

// Failure messages show the size and the first bytes, not megabytes of hex.
inline void PrintTo(const Bytes& bytes, std::ostream* out) {
    static const char digits[] = "0123456789ABCDEF";
    *out << bytes.size() << " bytes {";
    const size_t shown = std::min<size_t>(bytes.size(), 32);
    for (size_t i = 0; i < shown; ++i) {
        *out << (i == 0 ? "" : " ") << digits[bytes[i] >> 4] << digits[bytes[i] & 0xF];
    }
    *out << (shown < bytes.size() ? " ...}" : "}");
}

}  // namespace sim
}  // namespace morv
