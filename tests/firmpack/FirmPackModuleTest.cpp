// Loads the built module the way the tool does (by path, symbols by name)
// and drives its three entry points.
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "morv/core/GlobalLogging.h"
#include "morv/core/Property.h"
#include "morv/core/PropertyMap.h"
#include "morv/core/XmlConversions.h"
#include "morv/core/XmlConverter.h"
#include "LoadedModule.h"
#include "payload_image.h"
#include "payload_store.h"

namespace {

using firmpack_test::BinaryFunction;
using firmpack_test::documentOf;
using firmpack_test::DocumentFunction;
using firmpack_test::entry;
using firmpack_test::module;

// A copy made while statics initialise; modulePath() builds its string on first use, so the copy
// is whole whichever source file's globals come up first.
const std::string modulePath = firmpack_test::modulePath();

// gtest makes a new fixture object for every test, so the symbols are looked up again each time,
// while module() keeps one handle for the whole run.
class FirmPackModule : public ::testing::Test {
protected:
    // The tool sets up its log before it loads any module.
    static void SetUpTestSuite() { morv::core::global_logging::initGlobalLogging(); }

    // A fatal check that fails here makes gtest skip the test body, so the tests call the three
    // pointers without checking them first.
    void SetUp() override {
        ASSERT_NE(module(), nullptr) << dlerror();
        configuration = entry<DocumentFunction>("GetFirmwareConfigurationAttributes");
        mapping = entry<DocumentFunction>("GetTargetFirmwareMappingAttributes");
        binary = entry<BinaryFunction>("GetTargetFirmwareBinary");
        ASSERT_NE(configuration, nullptr);
        ASSERT_NE(mapping, nullptr);
        ASSERT_NE(binary, nullptr);
    }
    DocumentFunction configuration = nullptr;
    DocumentFunction mapping = nullptr;
    BinaryFunction binary = nullptr;
};

// Everything the process writes to stdout and stderr while `run` runs.
template <typename F>
std::string consoleOutputOf(F run) {
    // Text still buffered from before would otherwise be flushed after the redirection and be
    // counted as output of `run`.
    std::fflush(stdout);
    std::fflush(stderr);
    FILE* capture = std::tmpfile();
    // Copies of the console's descriptors, needed to put 1 and 2 back; without them the rest of
    // the test run would write into the temporary file.
    const int savedOut = dup(1);
    const int savedErr = dup(2);
    // Both descriptors share one open file and so one write position: neither stream overwrites
    // the other, and texts land in the order they are written.
    dup2(fileno(capture), 1);
    dup2(fileno(capture), 2);
    run();
    // Flushed while 1 and 2 still point at the file. Text left in the stdio buffers would
    // otherwise reach the real console after the restore and be absent from the result.
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(savedOut, 1);
    dup2(savedErr, 2);
    close(savedOut);
    close(savedErr);
    std::string text;
    // The writes through descriptors 1 and 2 moved the shared position to the end of the text, so
    // reading must first go back to the start.
    std::rewind(capture);
    // An int, so that EOF stays distinct from a byte 0xFF.
    for (int c; (c = std::fgetc(capture)) != EOF;) {
        text += static_cast<char>(c);
    }
    std::fclose(capture);
    return text;
}

// Parses the text twice: first to fail with the text itself in the message, then for the
// properties. The check does not stop the test; unreadable text yields an empty map, on which the
// caller's size and lookup checks then fail.
morv::core::PropertyMap readDocument(const std::string& text) {
    EXPECT_NE(morv::core::xml::XmlConverter::toXml(text), nullptr) << text;
    return firmpack_test::readDocument(text);
}

// The bytes exactly as stored, including the NUL that ends a string, so tests can tell apart
// values that print alike.
std::vector<uint8_t> valueBytes(const morv::core::Property& property) {
    const auto& value = property.getValue();
    return std::vector<uint8_t>(value.getData(), value.getData() + value.getSize());
}

// Type name and value bytes of one entry; "absent" when the map lacks it.
std::string describe(const morv::core::PropertyMap& map, const std::string& key) {
    const auto entry = map.find(key);
    if (entry == map.end()) {
        return "absent";
    }
    std::string text = entry->second.getType() + ":";
    char hex[4];
    for (uint8_t byte : valueBytes(entry->second)) {
        // Two digits per byte with the leading zero kept, so the text can be read back without
        // doubt: "1.0.0" with its NUL becomes 312E302E3000.
        std::snprintf(hex, sizeof hex, "%02X", byte);
        text += hex;
    }
    return text;
}

TEST_F(FirmPackModule, ConfigurationDocument) {
    // The 'x' filling makes visible how far the module writes.
    std::vector<char> buffer(4096, 'x');
    size_t size = buffer.size();
    // No input is needed here: null text with length 0 is accepted, whereas the mapping function
    // answers 36 to null text and to length 0.
    ASSERT_EQ(configuration(nullptr, 0, buffer.data(), &size), 0);
    const std::string text(buffer.data());
    EXPECT_EQ(size, text.size() + 1);
    // A backward search from position 0 can match only at the start, which makes this a
    // starts-with check.
    EXPECT_EQ(text.rfind("<?xml", 0), 0u) << text;
    // The first byte after the NUL: the module writes no further than the size it reports.
    EXPECT_EQ(buffer[size], 'x');

    const morv::core::PropertyMap read = readDocument(text);
    EXPECT_EQ(read.size(), 4u);
    // Integers appear as stored, low byte first: 9C EC 33 01 is 0x0133EC9C.
    EXPECT_EQ(describe(read, "Date"), "uint64:9CEC330100000000");  // 20180124
    EXPECT_EQ(describe(read, "Version"), "string:312E302E3000");
    EXPECT_EQ(describe(read, "Audience"), "string:00");
    EXPECT_EQ(describe(read, "ModuleType"), "uint8:00");
    EXPECT_EQ(read.at("ModuleType").getDisplayName(), "Module Type");
}

TEST_F(FirmPackModule, ConfigurationNegotiatesSize) {
    std::vector<char> small(10, 'x');
    size_t size = small.size();
    // Code 37 means the buffer is too small. The size then holds the bytes needed, NUL included,
    // and the buffer keeps its old content, so a caller can allocate and call again.
    ASSERT_EQ(configuration(nullptr, 0, small.data(), &size), 37);
    EXPECT_EQ(small, std::vector<char>(10, 'x'));
    const size_t needed = size;
    EXPECT_GT(needed, 10u);

    // A buffer of exactly the reported size must do; a module that asked for one byte too few
    // would answer 37 again.
    std::vector<char> exact(needed, 'x');
    size = needed;
    ASSERT_EQ(configuration(nullptr, 0, exact.data(), &size), 0);
    EXPECT_EQ(size, needed);
    EXPECT_EQ(exact.back(), '\0');
    // The first NUL is the last byte, so no part of the document is hidden behind an earlier one.
    EXPECT_EQ(std::strlen(exact.data()), needed - 1);
}

TEST_F(FirmPackModule, ConfigurationRefusesNullArguments) {
    char buffer[4096];
    size_t size = sizeof buffer;
    // A null argument gives 36, not the size answer 37, and the size stays as the caller set it.
    EXPECT_EQ(configuration(nullptr, 0, nullptr, &size), 36);
    EXPECT_EQ(size, sizeof buffer);
    EXPECT_EQ(configuration(nullptr, 0, buffer, nullptr), 36);
}

TEST_F(FirmPackModule, MappingOfDriveWithoutProductIsTheStartingDecision) {
    namespace core = morv::core;
    core::PropertyMap drive;
    core::setProperty(drive, core::Property(core::Property("modelnumber", "Model Number", "string"),
                                            std::string("SYNTHETIC MODEL")));
    core::setProperty(drive, core::Property(core::Property("Firmware", "Firmware", "string"), std::string("QZVX0R01")));
    const std::string document = documentOf(drive);

    std::vector<char> buffer(8192, 'x');
    size_t size = buffer.size();
    // Starts at a value no check expects, so a call that did not happen cannot pass as success.
    int code = -1;
    const std::string console = consoleOutputOf([&] {
        code = mapping(document.c_str(), static_cast<uint32_t>(document.size()), buffer.data(), &size);
    });
    // Checked after the capture has ended: a failure message written inside it would go to the
    // temporary file and count as module output.
    ASSERT_EQ(code, 0);
    EXPECT_EQ(console, "");
    EXPECT_EQ(size, std::strlen(buffer.data()) + 1);

    const core::PropertyMap read = readDocument(buffer.data());
    EXPECT_EQ(read.size(), 4u);
    EXPECT_EQ(describe(read, "Source"), "string:00");
    EXPECT_EQ(describe(read, "Destination"), "string:00");
    EXPECT_EQ(describe(read, "Package"), "vectorOfStrings:00");
    // Status 64 is 0x40, stored low byte first in eight bytes.
    EXPECT_EQ(describe(read, "Status"), "uint64:4000000000000000");
}

TEST_F(FirmPackModule, MappingReadsTheTextUpToItsFirstNul) {
    const std::string document = documentOf(morv::core::PropertyMap());
    // The NUL is added as a one-character string because appending the literal "\0" would add
    // nothing. The length passed below counts the NUL and the junk, so only the NUL tells the
    // module where to stop.
    const std::string followedByJunk = document + std::string(1, '\0') + "<<not xml";
    std::vector<char> buffer(4096, 'x');
    size_t size = buffer.size();
    EXPECT_EQ(mapping(followedByJunk.data(), static_cast<uint32_t>(followedByJunk.size()), buffer.data(), &size), 0);

    const std::string nulFirst = std::string(1, '\0') + document;
    // Size is both input and output; the first call replaced the capacity with the document's
    // length.
    size = buffer.size();
    // With the NUL in front the text is empty, which is refused like any other unreadable input,
    // valid document behind it or not.
    EXPECT_EQ(mapping(nulFirst.data(), static_cast<uint32_t>(nulFirst.size()), buffer.data(), &size), 36);
    EXPECT_EQ(size, buffer.size());
}

TEST_F(FirmPackModule, MappingRefusesUnreadableInput) {
    const std::string document = documentOf(morv::core::PropertyMap());
    // A quote in an element name opens no value: every tag after it nests.
    std::string quotedName = "<Object'>";
    // The answer to 100000 open tags must be the plain refusal 36, the same as for a short broken
    // text, and not a crash from following them down.
    for (int tag = 0; tag < 100000; ++tag) {
        quotedName += "<a>";
    }
    // A reference to NUL in a value that holds what elsewhere begins markup.
    const std::string markupInValue =
        "<Object><Property category=\"attribute\"type=\"string\"value=\"<!&#;\"/></>";
    // Each row gives the text, its length, and whether the buffer and the size pointer are passed.
    // The first rows spoil the text or its length; the last two keep a good document and withhold
    // one pointer.
    const struct {
        const char* text;
        uint32_t length;
        bool withBuffer;
        bool withSize;
    } cases[] = {
        {document.c_str(), 0, true, true},
        {"not xml at all", 14, true, true},
        {"<Object", 7, true, true},
        {quotedName.c_str(), static_cast<uint32_t>(quotedName.size()), true, true},
        {markupInValue.c_str(), static_cast<uint32_t>(markupInValue.size()), true, true},
        {nullptr, 10, true, true},
        {document.c_str(), static_cast<uint32_t>(document.size()), false, true},
        {document.c_str(), static_cast<uint32_t>(document.size()), true, false},
    };
    for (const auto& c : cases) {
        std::vector<char> buffer(4096, 'x');
        size_t size = buffer.size();
        int code = -1;
        const std::string console = consoleOutputOf([&] {
            code = mapping(c.text, c.length, c.withBuffer ? buffer.data() : nullptr, c.withSize ? &size : nullptr);
        });
        // Only the first 100 characters are shown, since the nested text has over 300000, and the
        // null row must not be turned into a std::string.
        EXPECT_EQ(code, 36) << (c.text ? std::string(c.text).substr(0, 100) : "(null)");
        // A refusal leaves size and buffer as they were and prints nothing. In the row without a
        // size pointer the local is simply not passed, so this check holds there by itself.
        EXPECT_EQ(size, buffer.size());
        EXPECT_EQ(buffer, std::vector<char>(4096, 'x'));
        EXPECT_EQ(console, "");
    }
}

TEST_F(FirmPackModule, MappingNegotiatesSize) {
    const std::string document = documentOf(morv::core::PropertyMap());
    std::vector<char> small(16, 'x');
    size_t size = small.size();
    ASSERT_EQ(mapping(document.c_str(), static_cast<uint32_t>(document.size()), small.data(), &size), 37);
    EXPECT_EQ(small, std::vector<char>(16, 'x'));
    // Allocated from the size that the refused call reported; `needed` keeps that figure because
    // the next call writes to `size` again.
    std::vector<char> exact(size, 'x');
    const size_t needed = size;
    ASSERT_EQ(mapping(document.c_str(), static_cast<uint32_t>(document.size()), exact.data(), &size), 0);
    EXPECT_EQ(size, needed);
    EXPECT_EQ(std::strlen(exact.data()), needed - 1);
}

TEST_F(FirmPackModule, ExportsOnlyItsEntryPoints) {
    EXPECT_NE(dlsym(module(), "GetFirmwareConfigurationAttributes"), nullptr);
    EXPECT_NE(dlsym(module(), "GetTargetFirmwareMappingAttributes"), nullptr);
    EXPECT_NE(dlsym(module(), "GetTargetFirmwareBinary"), nullptr);
    // These are exact symbol spellings, C++ ones with their parameter types encoded. After a
    // rename or a changed signature the old spelling is absent whatever the module exports, so the
    // list has to follow such changes.
    for (const char* hidden : {"findFirmwarePayload", "_ZN8firmpack19findFirmwarePayloadERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEERi",
                               "firmpack_payload_bytes", "_ZN4morv4core6status16invalidArgumentsEv",
                               "_ZN4morv4core6StatusC1Ev"}) {
        // With a handle, dlsym also searches the libraries the module depends on, so null means
        // that none of them offers the name either.
        EXPECT_EQ(dlsym(module(), hidden), nullptr) << hidden;
    }
}

TEST_F(FirmPackModule, ModuleFileAndDirectoryAreNotWritableByOthers) {
    struct stat info {};
    ASSERT_EQ(stat(modulePath.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    // The mask drops the file type and keeps the permission, set-id and sticky bits, so 0755 also
    // demands that the special bits are clear.
    EXPECT_EQ(info.st_mode & 07777, 0755u);
    // The directory counts as well: whoever may write to it can replace the module, whatever the
    // file's own mode.
    ASSERT_EQ(stat(FERROW_BIN_DIR "/FirmPacks", &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0755u);
    ASSERT_EQ(stat(FERROW_BIN_DIR "/ferrow", &info), 0);
}

// The first store key and image: the module must hand out exactly these.
const std::string firstKey = "QP7A_120";

TEST_F(FirmPackModule, BinaryNegotiatesSizeAndCopiesTheImage) {
    // The image is asked for by key and place in the store, and 0 is the place of the first key.
    const std::vector<uint8_t> image = firmpack::payloadImage(firstKey, 0);
    const uint32_t imageSize = static_cast<uint32_t>(image.size());

    // A null buffer is accepted as a question about the size while the capacity is too small: both
    // 0 and 1024 get 37, not 36. The image must stay larger than 1024 bytes for this.
    for (uint32_t capacity : {0u, 1024u}) {
        uint32_t size = capacity;
        EXPECT_EQ(binary(firstKey.c_str(), static_cast<uint32_t>(firstKey.size()), nullptr, &size), 37);
        EXPECT_EQ(size, imageSize);
    }
    // The tool's first call offers a real 1024-byte buffer.
    std::vector<uint8_t> first(1024, 0xEE);
    uint32_t firstSize = 1024;
    EXPECT_EQ(binary(firstKey.c_str(), static_cast<uint32_t>(firstKey.size()), first.data(), &firstSize), 37);
    EXPECT_EQ(firstSize, imageSize);
    // A refused copy leaves no partial image behind.
    EXPECT_EQ(first, std::vector<uint8_t>(1024, 0xEE));

    std::vector<uint8_t> exact(imageSize, 0xEE);
    uint32_t size = imageSize;
    EXPECT_EQ(binary(firstKey.c_str(), static_cast<uint32_t>(firstKey.size()), exact.data(), &size), 0);
    EXPECT_EQ(size, imageSize);
    EXPECT_EQ(exact, image);

    std::vector<uint8_t> larger(imageSize + 100, 0xEE);
    size = static_cast<uint32_t>(larger.size());
    // A length that includes the terminating NUL is harmless.
    EXPECT_EQ(binary(firstKey.c_str(), static_cast<uint32_t>(firstKey.size() + 1), larger.data(), &size), 0);
    EXPECT_EQ(size, imageSize);
    EXPECT_TRUE(std::equal(image.begin(), image.end(), larger.begin()));
    // The 100 spare bytes keep their filling, so the copy ends with the image and not with the
    // capacity.
    EXPECT_EQ(std::vector<uint8_t>(larger.begin() + imageSize, larger.end()), std::vector<uint8_t>(100, 0xEE));

    // The key ends at the given length even without a NUL there.
    const std::string longer = firstKey + "ZZ";
    size = imageSize;
    EXPECT_EQ(binary(longer.c_str(), static_cast<uint32_t>(firstKey.size()), exact.data(), &size), 0);
    EXPECT_EQ(size, imageSize);
}

TEST_F(FirmPackModule, BinaryOfUnknownKeyIsEmpty) {
    std::vector<uint8_t> buffer(16, 0xEE);
    uint32_t size = 16;
    // An unknown key is not an error code but an empty image: 0 with size 0. A caller has to look
    // at the size to notice it.
    EXPECT_EQ(binary("NOPE_000", 8, buffer.data(), &size), 0);
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(buffer, std::vector<uint8_t>(16, 0xEE));

    size = 1024;
    // Here the null buffer gets 36 where a known key got 37: an empty image is not too large for
    // the capacity, so there is no size to negotiate. The size is still set to 0.
    EXPECT_EQ(binary("NOPE_000", 8, nullptr, &size), 36);
    EXPECT_EQ(size, 0u);

    size = 1024;
    // Length 0 makes the key empty whatever the pointer holds, and an empty key is treated as
    // unknown.
    EXPECT_EQ(binary(firstKey.c_str(), 0, buffer.data(), &size), 0);
    EXPECT_EQ(size, 0u);
}

TEST_F(FirmPackModule, BinaryRefusesNullArguments) {
    std::vector<uint8_t> buffer(16, 0xEE);
    uint32_t size = 16;
    EXPECT_EQ(binary(nullptr, 8, buffer.data(), &size), 36);
    EXPECT_EQ(size, 16u);
    EXPECT_EQ(binary(firstKey.c_str(), 8, buffer.data(), nullptr), 36);
    EXPECT_EQ(buffer, std::vector<uint8_t>(16, 0xEE));
}

// Follows one update from end to end: the mapping names a package key, the store must hold that
// key, and the binary function must return the same bytes as the store.
TEST_F(FirmPackModule, UpdateOfferedByTheRulesIsAnImageOfTheModule) {
    namespace core = morv::core;
    core::PropertyMap drive;
    core::setProperty(drive, core::Property(core::Property("product", "Product", "string"), std::string("Mesin")));
    core::setProperty(drive, core::Property(core::Property("Firmware", "Firmware", "string"), std::string("QXMS0120")));
    core::setProperty(drive, core::Property(core::Property("OEM", "OEM", "string"), std::string("Generic")));
    const std::string document = documentOf(drive);

    std::vector<char> buffer(8192, 'x');
    size_t size = buffer.size();
    ASSERT_EQ(mapping(document.c_str(), static_cast<uint32_t>(document.size()), buffer.data(), &size), 0);
    const core::PropertyMap read = readDocument(buffer.data());
    EXPECT_EQ(read.at("Source").toString(), "QXMS0120");
    EXPECT_EQ(read.at("Destination").toString(), "QXMS0200");
    ASSERT_EQ(read.at("Package").getVectorOfStrings(), std::vector<std::string>{"QXMS0200"});
    EXPECT_EQ(describe(read, "Status"), "uint64:4100000000000000");

    const std::string target = "QXMS0200";
    // payloadImage needs the key's place as well as the key, so the store is searched for it.
    // Running off the end leaves the index equal to the count, which the ASSERT below catches
    // before the index is used.
    std::size_t index = 0;
    while (index < firmpack::payloadEntryCount() && firmpack::payloadEntries()[index].key != target) {
        ++index;
    }
    ASSERT_LT(index, firmpack::payloadEntryCount());
    const std::vector<uint8_t> image = firmpack::payloadImage(target, static_cast<int>(index));
    std::vector<uint8_t> received(image.size(), 0xEE);
    uint32_t imageSize = static_cast<uint32_t>(received.size());
    ASSERT_EQ(binary(target.c_str(), static_cast<uint32_t>(target.size()), received.data(), &imageSize), 0);
    EXPECT_EQ(imageSize, image.size());
    EXPECT_EQ(received, image);
}

// Drives of lines whose rules have a pre-production floor, as the catalog
// identifies them, reporting revisions in the forms other makers use: the
// module says their firmware is current and offers nothing.
TEST_F(FirmPackModule, RevisionsTheModuleDoesNotKnowAreCurrent) {
    namespace core = morv::core;
    auto text = [](const char* key, const std::string& value) {
        return core::Property(core::Property(key, key, "string"), value);
    };
    const struct {
        const char* product;
        const char* model;
    } lines[] = {
        {"Forel", "VFR0480ASD3D1G"},
        {"Sovik", "VAXEL VSV0960ASD3A1"},
        {"Bilek", "VAXEL VBL1600NUD3A1"},
        {"Tazeb", "VAXEL VTZ1600NUD3C3K"},
    };
    for (const auto& line : lines) {
        // Six revisions for each of four lines make 24 documents. The checks on the results are
        // EXPECTs, so one wrong pair does not hide the others, and the message names line and
        // revision.
        for (const char* revision : {"M4160327", "0912", "1.0.0", "GPJ99E5Q", "10301", "4.0.0"}) {
            core::PropertyMap drive;
            for (const auto& property : {text("Product", line.product), text("ModelNumber", line.model),
                                         text("SerialNumber", "S3EVNX0K123456"), text("Firmware", revision),
                                         text("OEM", "Generic"), text("Bootloader", "BL 1.0")}) {
                core::setProperty(drive, property);
            }
            const std::string document = documentOf(drive);
            std::vector<char> buffer(8192, 'x');
            size_t size = buffer.size();
            ASSERT_EQ(mapping(document.c_str(), static_cast<uint32_t>(document.size()), buffer.data(), &size), 0);
            const core::PropertyMap read = readDocument(buffer.data());
            EXPECT_EQ(describe(read, "Status"), "uint64:4000000000000000") << line.product << " " << revision;
            EXPECT_EQ(describe(read, "Package"), "vectorOfStrings:00") << line.product << " " << revision;
        }
    }
}

}  // namespace
