/*
 * Implements a byte buffer as a shared handle: a Payload points to a reference-counted
 * BufferImplementation, and the last holder to go wipes and frees the bytes. Writes through
 * getData, at, operator[] or copyFrom are seen by every payload sharing the buffer, whereas append
 * and clear give only their own handle another buffer. A partial range has its own
 * BufferImplementation, which points into the larger one and keeps it alive.
 */
#include "morv/core/Payload.h"

#include "morv/core/GlobalLogging.h"
#include "morv/core/Memory.h"
#include "morv/core/Status.h"

#include <cstdlib>
#include <cstring>
#include <limits>

// The alignment must be a power of two and a multiple of sizeof(void*), as posix_memalign demands;
// another value ends in the failure branch. The result is released with free, as the buffer
// destructor does.
uint8_t* createBuffer(uint64_t size, uint64_t alignment, bool zeroed) {
    void* address = nullptr;
    // A zero-byte request still gets an address of its own, so that an empty
    // buffer can be told apart from a payload that has none.
    if (posix_memalign(&address, alignment, size == 0 ? 1 : size) != 0 || address == nullptr) {
        MORV_LOG(fatal) << "Unable to allocate data with a size of " << size << " and alignment of "
                        << alignment;
        return nullptr;
    }
    if (zeroed) {
        std::memset(address, 0, size);
    }
    return static_cast<uint8_t*>(address);
}

uint8_t* createBuffer(uint64_t size, uint64_t alignment) { return createBuffer(size, alignment, true); }

uint8_t* createBuffer(uint64_t size) {
    return createBuffer(size, 4096);
}

namespace morv {
namespace core {

Payload::BufferImplementation::BufferImplementation() : data(nullptr), size(0) {}

Payload::BufferImplementation::BufferImplementation(uint32_t size, uint32_t alignment, bool zeroed)
    : data(nullptr), size(0) {
    data = createBuffer(size, alignment, zeroed);
    // The size is taken over only once there is an address, so a failed allocation reports 0 and
    // size-bounded loops never touch the null pointer.
    if (data != nullptr) {
        this->size = size;
    }
}

// Members are initialised in declaration order, so data is computed from whole before owner moves
// it away. Declaring owner ahead of data would make this read a null pointer.
Payload::BufferImplementation::BufferImplementation(std::shared_ptr<BufferImplementation> whole, uint32_t offset,
                                                    uint32_t size)
    : data(whole->data + offset), size(size), owner(std::move(whole)) {}

// A range inside another buffer must not be freed here, since its address is not the start of an
// allocation. Dropping owner afterwards may release the enclosing buffer.
Payload::BufferImplementation::~BufferImplementation() {
    if (data != nullptr && !owner) {
        // explicit_bzero: a wipe right before free that the compiler may not drop.
        explicit_bzero(data, size);
        std::free(data);
    }
}

namespace {

// Every payload without bytes shares one buffer: no operation writes to a
// buffer of size 0, and giving one bytes always installs a new buffer.
const std::shared_ptr<Payload::BufferImplementation>& noBytes() {
    static const std::shared_ptr<Payload::BufferImplementation> empty =
        std::make_shared<Payload::BufferImplementation>();
    return empty;
}

}  // namespace

Payload::Payload() : buffer(noBytes()) {}

Payload::Payload(uint32_t size) : buffer(std::make_shared<BufferImplementation>(size, 4096)) {}

Payload::Payload(uint32_t size, uint32_t alignment)
    : buffer(std::make_shared<BufferImplementation>(size, alignment)) {}

Payload::Payload(const void* bytes, uint32_t size)
    : buffer(std::make_shared<BufferImplementation>(size, 4096, bytes == nullptr)) {
    // memCopy refuses a null source, which leaves the zero fill in place. After a failed
    // allocation buffer->size differs from size, so the count becomes 0.
    memCopy(buffer->data, buffer->size, bytes, buffer->size == size ? size : 0);
}

Payload::Payload(const Payload& whole, uint32_t offset, uint32_t size) : buffer(noBytes()) {
    const uint32_t wholeSize = whole.buffer->size;
    // Subtracting avoids a 32-bit wrap: with 100 bytes, offset 90 and size 4294967280, the sum
    // would wrap to 74 and pass, while the test against 100 - 90 = 10 refuses it. Testing offset
    // first keeps the subtraction from going below zero.
    if (whole.buffer->data == nullptr || offset > wholeSize || size > wholeSize - offset) {
        return;
    }
    if (offset == 0 && size == wholeSize) {
        buffer = whole.buffer;
    } else {
        buffer = std::make_shared<BufferImplementation>(whole.buffer, offset, size);
    }
}

Payload Payload::forWriting(uint32_t size) {
    Payload payload;
    payload.buffer = std::make_shared<BufferImplementation>(size, 4096, false);
    return payload;
}

uint8_t* Payload::getData() const {
    return buffer->data;
}

uint32_t Payload::getSize() const {
    return buffer->size;
}

uint8_t* Payload::at(uint32_t index) const {
    if (index >= buffer->size) {
        throw status::requestOutBounds();
    }
    return buffer->data + index;
}

uint8_t& Payload::operator[](uint32_t index) const {
    return *at(index);
}

bool Payload::operator==(const Payload& other) const {
    if (buffer->size != other.buffer->size) {
        return false;
    }
    // Two empty payloads are equal without calling memcmp, which must not be given the null
    // address an empty buffer can have.
    return buffer->size == 0 || std::memcmp(buffer->data, other.buffer->data, buffer->size) == 0;
}

bool Payload::operator!=(const Payload& other) const {
    return !(*this == other);
}

bool Payload::isZero() const {
    for (uint32_t i = 0; i < buffer->size; ++i) {
        if (buffer->data[i] != 0) {
            return false;
        }
    }
    return true;
}

// The two payloads must not overlap in memory, as memCopy requires. With 4 bytes here and 6 in
// other, 4 are copied and the result is false.
bool Payload::copyFrom(const Payload& other) {
    uint32_t count = std::min(buffer->size, other.buffer->size);
    memCopy(buffer->data, buffer->size, other.buffer->data, count);
    return other.buffer->size <= buffer->size;
}

void Payload::append(const void* bytes, uint32_t size) {
    // Holding the old buffer keeps its bytes alive until they are copied, even when this was the
    // only handle. It also lets a payload be appended to itself, because bytes then points into
    // that buffer.
    std::shared_ptr<BufferImplementation> old = buffer;
    if (size > std::numeric_limits<uint32_t>::max() - old->size) {
        return;
    }
    uint32_t total = old->size + size;
    buffer = std::make_shared<BufferImplementation>(total, 4096, false);
    if (buffer->size != total) {
        return;
    }
    memCopy(buffer->data, buffer->size, old->data, old->size);
    // The new buffer is not zeroed, so both parts must be filled here: the old bytes first, then
    // the new ones, or zeros when the source is null.
    if (bytes != nullptr) {
        memCopy(buffer->data + old->size, size, bytes, size);
    } else {
        std::memset(buffer->data + old->size, 0, size);
    }
}

void Payload::append(const Payload& other) {
    append(other.getData(), other.getSize());
}

void Payload::clear() { buffer = noBytes(); }

}  // namespace core
}  // namespace morv
