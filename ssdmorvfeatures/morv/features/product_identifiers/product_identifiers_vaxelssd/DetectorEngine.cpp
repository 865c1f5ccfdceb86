#include "morv/features/product_identifiers/product_identifiers_vaxelssd/DetectorEngine.h"

#include "morv/core/AttributeHelpers.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/Strings.h"

#include <cctype>
#include <map>
#include <mutex>

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace catalog {

namespace {

std::string readUpperCase(const core::PropertyMap& properties, const core::Property& definition) {
    const auto entry = core::findProperty(properties, definition.getKey());
    if (entry == properties.end() || entry->second.getSize() == 0) {
        return std::string();
    }
    const core::Payload& value = entry->second.getValue();
    std::string text(reinterpret_cast<const char*>(value.getData()), value.getSize() - 1);
    // Only a to z change: bytes from 128 up stay as the drive reported them.
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// The entry's text (up to its NUL) equals the whole text. Walks both at once
// and stops at the first difference, where most entries part from the drive's
// text within a few bytes; the entry is never measured first.
bool wholeTextIs(const std::string& text, const char* entry) {
    size_t i = 0;
    for (; entry[i] != '\0'; ++i) {
        if (i >= text.size() || text[i] != entry[i]) {
            return false;
        }
    }
    return i == text.size();
}

// The text begins with the entry's text (up to its NUL), case ignored.
bool beginsWith(const std::string& text, const char* entry) {
    for (size_t i = 0; entry[i] != '\0'; ++i) {
        if (i >= text.size() || (text[i] != entry[i] && upper(text[i]) != upper(entry[i]))) {
            return false;
        }
    }
    return true;
}

bool holds(const Entry& entry, const Identity& identity) {
    switch (entry.kind) {
        case TestKind::modelEquals:
            return wholeTextIs(identity.model, entry.text);
        case TestKind::modelPrefix:
            return beginsWith(identity.model, entry.text);
        case TestKind::modelContains:
            return core::strings::contains(identity.model, entry.text, true);
        case TestKind::serialPrefix:
            return beginsWith(identity.serial, entry.text);
        case TestKind::firmwarePrefix:
            return beginsWith(identity.firmware, entry.text);
    }
    return false;
}

// The catalog's serial patterns, each compiled the first time a block needs
// it and kept for the process (the catalog is constant data).
const core::strings::Pattern& compiledPattern(const char* pattern) {
    static std::mutex mutex;
    static std::map<const char*, core::strings::Pattern> compiled;
    std::lock_guard<std::mutex> lock(mutex);
    auto found = compiled.find(pattern);
    if (found == compiled.end()) {
        found = compiled.emplace(pattern, core::strings::Pattern(pattern)).first;
    }
    return found->second;
}

}  // namespace

Identity readIdentity(const core::PropertyMap& properties) {
    Identity identity;
    identity.firmware = readUpperCase(properties, core::attributes::Firmware());
    identity.model = readUpperCase(properties, core::attributes::ModelNumber());
    identity.serial = readUpperCase(properties, core::attributes::SerialNumber());
    return identity;
}

const Block* findMatch(const Detector& detector, const Identity& identity) {
    for (const Block& block : detector.blocks) {
        for (const Entry& entry : block.entries) {
            if (!holds(entry, identity)) {
                continue;
            }
            // A pattern that does not compile or fails while matching is
            // simply no match.
            if (block.serialPattern && !compiledPattern(block.serialPattern).matches(identity.serial)) {
                continue;
            }
            return &block;
        }
    }
    return nullptr;
}

void runDetector(const Detector& detector, core::Device& device) {
    runDetector(detector, device, readIdentity(device.getProperties()));
}

void runDetector(const Detector& detector, core::Device& device, const Identity& identity) {
    const Block* block = findMatch(detector, identity);
    if (!block) {
        return;
    }
    core::PropertyMap& properties = device.getProperties();
    const Record& record = block->record;
    setBoolProperty(properties, core::attributes::Vaxel(), true);
    setStringProperty(device, core::attributes::Product(), *detector.product);
    setStringProperty(device, core::attributes::ProductFamily(), record.family);
    if (record.oem) {
        setStringProperty(device, core::attributes::OEM(), *record.oem);
    }
    if (record.configId) {
        setStringProperty(device, core::attributes::ConfigID(), record.configId);
    }
    if (record.flag == Flag::lsi) {
        setBoolProperty(properties, core::attributes::LSI(), true);
    } else if (record.flag == Flag::multiComponentDevice) {
        setBoolProperty(properties, core::attributes::MultiComponentDevice(), true);
    }
    setStringProperty(device, core::attributes::ProductProtocol(), *detector.protocol);
    if (record.formFactor) {
        setStringProperty(device, core::attributes::FormFactor(), *record.formFactor);
    }
}

}  // namespace catalog
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
