// The toolkit's byte buffer. A payload is a cheap handle: copies share the
// bytes. Buffers are aligned (4096 bytes unless asked otherwise), zero-filled
// when created (unless they are created as a copy of given bytes) and wiped
// before they are freed.
#pragma once

#include <cstdint>
#include <memory>

// Allocates size zero bytes on an alignment-byte boundary. On failure it
// writes a fatal log record and returns null.
uint8_t* createBuffer(uint64_t size, uint64_t alignment);
uint8_t* createBuffer(uint64_t size);
// The same, zero-filled only when asked: for a buffer written whole before
// it is read.
uint8_t* createBuffer(uint64_t size, uint64_t alignment, bool zeroed);

namespace morv {
namespace core {

class Payload {
public:
    // The bytes behind one or more payloads. Only the default constructor
    // makes one without an address; a buffer whose allocation failed holds no
    // bytes either and reports size 0.
    class BufferImplementation {
    public:
        BufferImplementation();
        // A buffer that is not zeroed is written whole by its creator.
        BufferImplementation(uint32_t size, uint32_t alignment, bool zeroed = true);
        ~BufferImplementation();

        BufferImplementation(const BufferImplementation&) = delete;
        BufferImplementation& operator=(const BufferImplementation&) = delete;

        // Bytes inside another buffer, which stays alive as long as this one.
        BufferImplementation(std::shared_ptr<BufferImplementation> whole, uint32_t offset, uint32_t size);

        uint8_t* data;
        uint32_t size;

    private:
        // Set for bytes inside another buffer: that one owns and wipes them.
        std::shared_ptr<BufferImplementation> owner;
    };

    Payload();
    explicit Payload(uint32_t size);
    Payload(uint32_t size, uint32_t alignment);
    // A null source leaves the payload zero-filled.
    Payload(const void* bytes, uint32_t size);
    // `size` bytes of `whole` from `offset` on, shared with it, not copied;
    // no bytes when the range does not lie inside it.
    Payload(const Payload& whole, uint32_t offset, uint32_t size);

    // A page-aligned buffer that its creator writes whole before anything
    // reads it, so it is not zero-filled.
    static Payload forWriting(uint32_t size);

    uint8_t* getData() const;
    uint32_t getSize() const;

    // Both throw the requestOutBounds status by value when index >= size.
    uint8_t* at(uint32_t index) const;
    uint8_t& operator[](uint32_t index) const;

    bool operator==(const Payload& other) const;
    bool operator!=(const Payload& other) const;
    bool isZero() const;

    // Copies min(sizes) bytes from the start of other into this buffer; true
    // when other was copied whole.
    bool copyFrom(const Payload& other);
    // Give this payload a new, longer buffer; payloads that shared the old one
    // keep it. A sum that does not fit in 32 bits changes nothing.
    void append(const void* bytes, uint32_t size);
    void append(const Payload& other);
    // Gives this payload a new buffer with no bytes.
    void clear();

private:
    std::shared_ptr<BufferImplementation> buffer;
};

}  // namespace core
}  // namespace morv
