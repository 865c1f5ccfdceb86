/*
 * Checks the table of stored images, the lookup by key and the call that copies an image into a
 * caller's buffer. The table tests compare entries with two references: the key list on disk, and
 * payloadImage, which rebuilds an image from its key and index. Table order matters to both, since
 * an entry's position picks the line of the list and is the index given to the generator. The
 * tests share no mutable state, so they can run in any order.
 */
#include "payload_store.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "payload_image.h"

namespace {

using firmpack::PayloadEntry;

// "CCCC_NNN" (image key) or eight letters and digits (revision).
bool hasShape(const std::string& key, bool imageKey) {
    if (key.size() != 8) {
        return false;
    }
    for (std::size_t i = 0; i < key.size(); ++i) {
        // The cast is needed because the cctype functions are undefined for negative values other
        // than EOF, which a plain char may hold.
        const unsigned char c = static_cast<unsigned char>(key[i]);
        const bool ok = !imageKey ? std::isalnum(c) != 0
                        : i < 4   ? (std::isupper(c) || std::isdigit(c))
                        : i == 4  ? c == '_'
                                  : std::isdigit(c) != 0;
        if (!ok) {
            return false;
        }
    }
    return true;
}

std::vector<PayloadEntry> table() {
    return std::vector<PayloadEntry>(firmpack::payloadEntries(),
                                     firmpack::payloadEntries() + firmpack::payloadEntryCount());
}

TEST(PayloadStore, HoldsFortyKeysOfTheTwoShapesInFileOrder) {
    const auto entries = table();
    ASSERT_EQ(entries.size(), 40u);

    std::ifstream file(MORV_TEST_SOURCE_DIR "/../firmpack/data/payload_keys.txt");
    ASSERT_TRUE(file) << "key list not found";
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    // Fatal on purpose: the loop below indexes lines by table position and would read past the end
    // of a shorter list.
    ASSERT_EQ(lines.size(), entries.size());

    std::set<std::string> distinct;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string key = entries[i].key;
        EXPECT_EQ(key, lines[i]);
        // Position decides the shape: entries 0 to 29 must be image keys, entries 30 to 39
        // revisions.
        EXPECT_TRUE(hasShape(key, i < 30)) << key;
        distinct.insert(key);
    }
    EXPECT_EQ(distinct.size(), 40u);
}

TEST(PayloadStore, ImagesLieBackToBackAndEqualTheGeneratorsBytes) {
    const auto entries = table();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const PayloadEntry& entry = entries[i];
        SCOPED_TRACE(entry.key);
        EXPECT_EQ(entry.size % 512, 0);
        EXPECT_GE(entry.size, 256000);
        EXPECT_LE(entry.size, 1024000);
        // The last entry has no successor to measure against.
        if (i + 1 < entries.size()) {
            EXPECT_EQ(firmpack::payloadBytes(entries[i + 1]), firmpack::payloadBytes(entry) + entry.size);
        }
        const uint8_t* bytes = firmpack::payloadBytes(entry);
        EXPECT_EQ(std::memcmp(bytes, "NOT FIRMWARE", 12), 0);
        const std::vector<uint8_t> expected = firmpack::payloadImage(entry.key, static_cast<int>(i));
        // Must stop the test on a mismatch, because the memcmp below reads expected.size() bytes
        // from the store.
        ASSERT_EQ(expected.size(), static_cast<std::size_t>(entry.size));
        EXPECT_EQ(std::memcmp(bytes, expected.data(), expected.size()), 0);
    }
}

TEST(PayloadStore, ImageBytesDependOnTheKey) {
    const std::vector<uint8_t> a = firmpack::payloadImage("AAAA_001", 0);
    const std::vector<uint8_t> b = firmpack::payloadImage("AAAA_002", 0);
    ASSERT_EQ(a.size(), b.size());
    // The first 512 bytes hold the header, which spells out the key and would differ anyway.
    // Skipping them shows that the body depends on the key too.
    EXPECT_NE(std::memcmp(a.data() + 512, b.data() + 512, a.size() - 512), 0);
    EXPECT_EQ(a, firmpack::payloadImage("AAAA_001", 0));
    // This constructor reads up to the first zero byte, so the comparison also requires a zero
    // right after the header's newline.
    const std::string header(reinterpret_cast<const char*>(a.data()));
    EXPECT_EQ(header, "NOT FIRMWARE key=AAAA_001 index=0 size=256000\n");
}

TEST(PayloadStore, FindsOnlyExactKeys) {
    // The entry's key needs at least one letter, or the lower-case variant below would equal the
    // key and be found.
    const PayloadEntry entry = table()[3];
    const std::string key = entry.key;

    int32_t size = 0;
    EXPECT_EQ(firmpack::findFirmwarePayload(key, size), firmpack::payloadBytes(entry));
    EXPECT_EQ(size, entry.size);

    std::string lower = key;
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // The variant with an embedded zero is ten characters long; a lookup that compared only up to
    // the zero would wrongly accept it.
    for (const std::string& other :
         {lower, key.substr(0, 7), key + "X", std::string(), std::string(key + '\0' + "X"), " " + key}) {
        int32_t unchanged = 0;
        EXPECT_EQ(firmpack::findFirmwarePayload(other, unchanged), nullptr) << other;
        EXPECT_EQ(unchanged, 0) << other;
    }
    // The last key of the table is found too, and a miss leaves any size as it was.
    const PayloadEntry last = table().back();
    size = 0;
    EXPECT_NE(firmpack::findFirmwarePayload(last.key, size), nullptr);
    EXPECT_EQ(size, last.size);
    // A nonzero start value tells an untouched size from one reset to 0, which the loop above
    // cannot do.
    size = 77;
    EXPECT_EQ(firmpack::findFirmwarePayload("absent", size), nullptr);
    EXPECT_EQ(size, 77);
}

TEST(PayloadStore, CopyOutNegotiatesTheSize) {
    const uint8_t image[] = {1, 2, 3, 4};
    // The rows pin the order of the checks. With a four-byte image and no buffer, capacity 0 gives
    // 37 and capacity 4 gives 36, so capacity is judged before the missing buffer. Without an
    // image the needed size is 0, so even capacity 0 succeeds if a buffer is given.
    const struct {
        bool withImage;
        bool withBuffer;
        uint32_t capacity;
        int code;
        uint32_t sizeAfter;
        std::vector<uint8_t> bufferAfter;
    } cases[] = {
        {true, false, 0, 37, 4, {9, 9, 9, 9, 9, 9}},
        {true, true, 3, 37, 4, {9, 9, 9, 9, 9, 9}},
        {true, false, 4, 36, 4, {9, 9, 9, 9, 9, 9}},
        {true, true, 4, 0, 4, {1, 2, 3, 4, 9, 9}},
        {true, true, 6, 0, 4, {1, 2, 3, 4, 9, 9}},
        {false, true, 6, 0, 0, {9, 9, 9, 9, 9, 9}},
        {false, true, 0, 0, 0, {9, 9, 9, 9, 9, 9}},
        {false, false, 1024, 36, 0, {9, 9, 9, 9, 9, 9}},
    };
    for (const auto& c : cases) {
        // Two bytes longer than the image and filled with 9, so a write past the fourth byte or
        // during a refused call shows up.
        std::vector<uint8_t> buffer(6, 9);
        // Goes in as the capacity and comes back as the image's size, also on failure: 3 becomes 4
        // with code 37.
        uint32_t size = c.capacity;
        const morv::core::Status status = firmpack::copyFirmwarePayload(
            c.withImage ? image : nullptr, c.withImage ? 4 : 0, c.withBuffer ? buffer.data() : nullptr, &size);
        EXPECT_EQ(status.getCode(), c.code) << "capacity " << c.capacity;
        EXPECT_EQ(status.getCategory(), 0);
        EXPECT_EQ(size, c.sizeAfter) << "capacity " << c.capacity;
        EXPECT_EQ(buffer, c.bufferAfter) << "capacity " << c.capacity;
    }
}

}  // namespace
