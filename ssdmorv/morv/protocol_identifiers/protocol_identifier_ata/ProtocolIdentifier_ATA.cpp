#include "morv/protocol_identifiers/protocol_identifier_ata/ProtocolIdentifier_ATA.h"

#include <string>

#include "morv/commands/ata/CheckPowerMode.h"
#include "morv/commands/ata/Command.h"
#include "morv/commands/ata/IdentifyDevice.h"
#include "morv/core/AttributeHelpers.h"
#include "morv/core/CommandResult.h"
#include "morv/core/Device.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/DeviceManager.h"
#include "morv/core/GlobalLogging.h"
#include "morv/core/Memory.h"
#include "morv/core/Payload.h"
#include "morv/core/Property.h"
#include "morv/core/Strings.h"

namespace morv {
namespace protocol_identifiers {
namespace ata {

namespace {

using core::Property;
namespace attributes = core::attributes;
using features::product_identifiers::getBoolProperty;
using features::product_identifiers::setBoolProperty;

constexpr uint32_t identifySize = 512;

// How one attribute is taken from the IDENTIFY DEVICE words.
enum class Rule {
    text,            // `span` words of ATA text
    modelText,       // ATA text; a boot loader's model collapses to its name
    vaxelMark,       // true only, when the model number names the maker
    errorText,       // ATA text; an empty one falls back to a serial that starts with "*"
    maximumLba,      // 28-bit capacity, or the 48-bit one when that is saturated; minus 1
    bothWays,        // bit `span` of the word, written true or false
    trueOnly,        // bit `span` of the word, written only when set
    eraseTime,       // bits 14:0 in units of two minutes, as seconds
    hdd,             // anything but 0001h (non-rotating medium) is a rotating disk
    sectorSize,      // 512, or the logical sector size in words when the drive reports one
    wwid,            // words 108-111 as one little-endian 64-bit value
    word,            // the word's value
    negotiatedSpeed  // bits 3:1 of the word as a link-speed text
};

struct Row {
    Property (*definition)();
    uint16_t word;   // first source word
    uint8_t span;    // words of a text, or the bit number of a flag
    Rule rule;
    uint8_t width;   // bytes stored for a number (flags are one byte, texts their length + NUL)
};

// The attributes in the order they are written.
const Row identifyRows[] = {
    {attributes::SerialNumber, 10, 10, Rule::text, 0},
    {attributes::Firmware, 23, 4, Rule::text, 0},
    {attributes::ModelNumber, 27, 20, Rule::modelText, 0},
    {attributes::Vaxel, 0, 0, Rule::vaxelMark, 1},
    {attributes::ErrorString, 140, 10, Rule::errorText, 0},
    {attributes::MaximumLBA, 60, 0, Rule::maximumLba, 8},
    {attributes::EnhancedSecurityEraseReported, 89, 15, Rule::bothWays, 1},
    {attributes::NormalSecurityEraseUnit, 89, 0, Rule::eraseTime, 4},
    {attributes::EnhancedSecurityEraseUnit, 90, 0, Rule::eraseTime, 4},
    {attributes::TrimSupported, 169, 0, Rule::bothWays, 1},
    {attributes::HDD, 217, 0, Rule::hdd, 1},
    {attributes::SectorSize, 106, 0, Rule::sectorSize, 4},
    {attributes::WWID, 108, 4, Rule::wwid, 8},
    {attributes::SecurityFrozen, 128, 3, Rule::bothWays, 1},
    {attributes::SecurityLocked, 128, 2, Rule::bothWays, 1},
    {attributes::SecurityEnabled, 128, 1, Rule::bothWays, 1},
    {attributes::SecuritySupported, 128, 0, Rule::bothWays, 1},
    {attributes::SMARTEnabled, 85, 0, Rule::bothWays, 1},
    {attributes::DIPMSupported, 78, 3, Rule::bothWays, 1},
    {attributes::DIPMEnabled, 79, 3, Rule::bothWays, 1},
    {attributes::WriteCacheSupported, 82, 5, Rule::bothWays, 1},
    {attributes::WriteCacheEnabled, 85, 5, Rule::bothWays, 1},
    {attributes::AccessibleMaxAddressSupported, 119, 8, Rule::bothWays, 1},
    {attributes::SSCEnabled, 129, 1, Rule::bothWays, 1},
    {attributes::TCGSupported, 48, 0, Rule::bothWays, 1},
    {attributes::DigitalFenceSupported, 157, 0, Rule::bothWays, 1},
    {attributes::RemoteSecureEraseSupported, 157, 1, Rule::bothWays, 1},
    {attributes::SataGen1, 76, 1, Rule::trueOnly, 1},
    {attributes::SataGen2, 76, 2, Rule::trueOnly, 1},
    {attributes::SataGen3, 76, 3, Rule::trueOnly, 1},
    {attributes::EDriveSupported, 69, 7, Rule::bothWays, 1},
    {attributes::SanitizeSupported, 59, 12, Rule::bothWays, 1},
    {attributes::SanitizeCryptoScrambleSupported, 59, 13, Rule::bothWays, 1},
    {attributes::SanitizeBlockEraseSupported, 59, 15, Rule::bothWays, 1},
    {attributes::SMARTSelfTestSupported, 84, 1, Rule::bothWays, 1},
    {attributes::TrimSize, 105, 0, Rule::word, 2},
    {attributes::PhyConfig, 138, 0, Rule::word, 2},
    {attributes::SataNegotiatedSpeed, 77, 0, Rule::negotiatedSpeed, 0},
};

const char bootloaderModel[] = "VaxelBootloader";

// Words are little-endian; a multi-word number has its first word least
// significant.
uint64_t readWords(const uint8_t* data, uint16_t word, unsigned count) {
    uint64_t value = 0;
    for (unsigned i = 0; i < count * 2; ++i) {
        value |= static_cast<uint64_t>(data[2 * word + i]) << (8 * i);
    }
    return value;
}

bool bit(const uint8_t* data, uint16_t word, unsigned number) {
    return ((readWords(data, word, 1) >> number) & 1) != 0;
}

// ATA text keeps the first character of each pair in the high byte. The swap
// happens in the returned buffer itself, which the command record shares.
std::string swappedText(uint8_t* data, uint16_t word, uint8_t words) {
    char* field = reinterpret_cast<char*>(data + 2 * word);
    core::swapIdentifyString(field, 2u * words);
    return std::string(field, 2u * words);
}

void storeNumber(core::Device& device, const Property& definition, uint64_t value, uint8_t width) {
    uint8_t bytes[8] = {};
    for (uint8_t i = 0; i < width; ++i) {
        bytes[i] = static_cast<uint8_t>(value >> (8 * i));
    }
    device.setProperty(Property(definition, bytes, width));
}

void writeRow(core::Device& device, uint8_t* data, const Row& row) {
    const Property definition = row.definition();
    core::PropertyMap& map = device.getProperties();
    switch (row.rule) {
    case Rule::text:
        device.setProperty(Property(definition, core::strings::cleanAscii(swappedText(data, row.word, row.span))));
        break;
    case Rule::modelText: {
        std::string model = swappedText(data, row.word, row.span);
        if (core::strings::contains(model, bootloaderModel, true)) {
            model = bootloaderModel;
        }
        device.setProperty(Property(definition, core::strings::cleanAscii(model)));
        break;
    }
    case Rule::vaxelMark:
        if (core::strings::contains(core::getPropertyString(map, attributes::ModelNumber()), "Vaxel", true)) {
            setBoolProperty(map, definition, true);
        }
        break;
    case Rule::errorText: {
        std::string error = core::strings::cleanAscii(swappedText(data, row.word, row.span));
        const std::string serial = core::getPropertyString(map, attributes::SerialNumber());
        if (error.empty() && core::strings::startsWith(serial, "*", false)) {
            error = serial;
        }
        device.setProperty(Property(definition, error));
        break;
    }
    case Rule::maximumLba: {
        uint64_t sectors = readWords(data, 60, 2);
        if (sectors == 0x0FFFFFFF) {
            sectors = readWords(data, 100, 4);
        }
        storeNumber(device, definition, sectors - 1, row.width);
        break;
    }
    case Rule::bothWays:
        setBoolProperty(map, definition, bit(data, row.word, row.span));
        break;
    case Rule::trueOnly:
        if (bit(data, row.word, row.span)) {
            setBoolProperty(map, definition, true);
        }
        break;
    case Rule::eraseTime:
        storeNumber(device, definition, (readWords(data, row.word, 1) & 0x7FFF) * 120, row.width);
        break;
    case Rule::hdd:
        setBoolProperty(map, definition, readWords(data, row.word, 1) != 0x0001);
        break;
    case Rule::sectorSize: {
        const uint64_t sectorSizeWord = readWords(data, row.word, 1);
        uint32_t sectorSize = 512;
        if ((sectorSizeWord & 0xC000) == 0x4000 && (sectorSizeWord & 0x1000) != 0) {
            sectorSize = static_cast<uint32_t>(2 * readWords(data, 117, 2));
        }
        storeNumber(device, definition, sectorSize, row.width);
        break;
    }
    case Rule::wwid:
    case Rule::word:
        storeNumber(device, definition, readWords(data, row.word, row.rule == Rule::wwid ? row.span : 1), row.width);
        break;
    case Rule::negotiatedSpeed: {
        static const char* const speeds[] = {"Unknown", "1.5 Gbs", "3.0 Gbs", "6.0 Gbs"};
        const uint64_t code = (readWords(data, row.word, 1) >> 1) & 0x7;
        device.setProperty(Property(definition, std::string(code < 4 ? speeds[code] : speeds[0])));
        break;
    }
    }
}

}  // namespace

ProtocolIdentifier::ProtocolIdentifier() = default;

ProtocolIdentifier::~ProtocolIdentifier() = default;

core::Status ProtocolIdentifier::identify(core::Device& device) {
    MORV_TRACE_SCOPE();
    core::Status result = core::status::notRun();
    core::Payload data;

    if (!device.supportsCommandSet(commands::ata::commandSetName)) {
        return result;
    }

    if (!getBoolProperty(device.getProperties(), attributes::CSMI())) {
        MORV_LOG(debug) << "Attempting CheckPowerMode first to clear potential PIO errors";
        device.sendCommand(commands::ata::CheckPowerMode());
    }

    core::CommandResult record = device.sendCommand(commands::ata::IdentifyDevice());
    result = record.getStatus();
    if (result == core::status::completedSuccessfully()) {
        data = record.getOutputPayload();
    }
    if (data.getSize() < identifySize || data.getData() == nullptr) {
        return result;
    }

    for (const Row& row : identifyRows) {
        writeRow(device, data.getData(), row);
    }

    core::PropertyMap& map = device.getProperties();
    if (!getBoolProperty(map, attributes::ControllerIDEMode())) {
        setBoolProperty(map, attributes::DownloadMicrocodePossible(), true);
    }
    // Words 129-159 are vendor specific: on another maker's drive these bits
    // mean something else.
    if (!getBoolProperty(map, attributes::Vaxel())) {
        setBoolProperty(map, attributes::DigitalFenceSupported(), false);
        setBoolProperty(map, attributes::RemoteSecureEraseSupported(), false);
    }
    return result;
}

}  // namespace ata
}  // namespace protocol_identifiers
}  // namespace morv
