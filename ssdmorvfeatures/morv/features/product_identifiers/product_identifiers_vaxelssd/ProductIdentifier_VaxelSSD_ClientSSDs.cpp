// The client drive decoder of the Vaxel product identifier: client NVMe
// drives answer a vendor-unique read with a signed block that carries their
// product, revision and configuration codes.
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductIdentifier_VaxelSSD.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <string>

#include "morv/commands/nvme/Command.h"
#include "morv/commands/nvme/VUReadCommand.h"
#include "morv/core/AttributeHelpers.h"
#include "morv/core/CommandResult.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/DeviceManager.h"
#include "morv/core/GlobalLogging.h"
#include "morv/core/PropertyMap.h"
#include "morv/core/Strings.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {

namespace {

namespace attributes = core::attributes;
using CodeTable = std::map<std::string, std::string>;

// Asks for 1024 dwords, which is 4096 bytes; the checks further down accept a reply as soon as it
// holds replyNeeded bytes.
constexpr uint32_t replyDwords = 1024;
constexpr uint8_t readSubcommand = 0x58;
// The last field read ends before byte 178 (174 + 4), so a reply of this size covers every offset
// below.
constexpr uint32_t replyNeeded = 512;
constexpr uint32_t signatureOffset = 160;
const char signature[] = "FGRev";
// The three fields follow one another without a gap: product code in bytes 168-169, revision in
// 170-173, configuration in 174-177.
constexpr uint32_t productCodeOffset = 168;
constexpr uint32_t revisionOffset = 170;
constexpr uint32_t revisionLength = 4;
constexpr uint32_t configurationOffset = 174;
// Six code characters and "_" with at least three capacity digits: a drive
// below 100 GB, or one whose capacity is unknown, is not decoded.
constexpr std::string::size_type shortestDecodedCode = 10;

// Keys of both tables in detectClientSSDs. A new line needs an entry in the product table, or the
// decoder stops before it writes anything.
const char lemalCode[] = "C7";
const char lovulCode[] = "C8";
const char lemalSeries[] = "Vaxel SSD CL300 Series";
const char lovulSeries[] = "Vaxel SSD CL400 Series";

// The first (at most `width`) bytes of an attribute, little-endian; 0 when it
// is absent or empty.
uint64_t readNumber(const core::PropertyMap& map, const core::Property& definition, uint32_t width) {
    auto found = core::findProperty(map, definition.getKey());
    if (found == map.end()) {
        return 0;
    }
    const core::Payload& value = found->second.getValue();
    uint64_t number = 0;
    for (uint32_t i = 0; i < value.getSize() && i < width; ++i) {
        // The byte is widened before the shift, because an int cannot take shifts of 32 bits and
        // more. Bytes 00 02 give 2 << 8 = 512. A width above 8 would shift past the 64 bits.
        number |= static_cast<uint64_t>(value.getData()[i]) << (8 * i);
    }
    return number;
}

// An unknown key gives an empty string, which the caller takes as nothing to write.
std::string lookUp(const CodeTable& table, const std::string& key) {
    auto found = table.find(key);
    return found == table.end() ? std::string() : found->second;
}

// The capacity in decimal gigabytes, 0 when it cannot be told.
uint64_t capacityGigabytes(const core::PropertyMap& map) {
    if (features::product_identifiers::getBoolProperty(map, attributes::NamespaceManagementSupported()) ||
        core::propertyValueSize(map, attributes::SectorDataSize()) == 0) {
        return 0;
    }
    // MaximumLBA is the last address, hence the + 1: 1000215215 gives 1000215216 blocks, times 512
    // bytes is 512110190592, and the division cuts that to 512. An absent MaximumLBA counts as one
    // block, which with 512-byte sectors ends as 0 GB.
    const uint64_t blocks = readNumber(map, attributes::MaximumLBA(), 8) + 1;
    const uint64_t bytes = blocks * readNumber(map, attributes::SectorDataSize(), 4);
    return static_cast<uint64_t>(static_cast<double>(bytes) / 1000000000.0);
}

}  // namespace

// Works in two stages. The checks and table look-ups come first and may return early; attributes
// are set only once the product line is known, so this method sets none on a drive it rejects.
void ProductIdentifier::detectClientSSDs(core::Device& device) {
    MORV_TRACE_SCOPE();
    if (!device.supportsCommandSet(commands::nvme::commandSetName)) {
        return;
    }
    core::PropertyMap& map = device.getProperties();

    commands::nvme::VUReadCommand read;
    read.setNamespaceId(static_cast<uint32_t>(readNumber(map, attributes::NamespaceId(), 4)));
    read.setNumberOfDwords(replyDwords);
    read.setSubcommand(readSubcommand);
    const core::CommandResult record = device.sendCommand(read);
    // A default-constructed Status stands for success here; any other value ends the decoding.
    if (record.getStatus() != core::Status()) {
        return;
    }
    const core::Payload reply = record.getOutputPayload();
    if (reply.getData() == nullptr || reply.getSize() < replyNeeded) {
        return;
    }
    const char* bytes = reinterpret_cast<const char*>(reply.getData());
    // The size minus one leaves out the terminating zero, so five characters are compared.
    if (std::memcmp(bytes + signatureOffset, signature, sizeof signature - 1) != 0) {
        return;
    }

    // The revision lies between the two fields, so the code is put together from both sides of it:
    // characters 0-1 are the product, 2-5 the configuration. "C7", "12AB" and 512 GB become
    // "C712AB_512".
    std::string code(bytes + productCodeOffset, 2);
    code.append(bytes + configurationOffset, 4);
    const uint64_t gigabytes = capacityGigabytes(map);
    if (gigabytes != 0) {
        code += "_" + core::strings::toString(gigabytes);
    }
    if (code.size() < shortestDecodedCode) {
        return;
    }

    // The tables are static, so they are built once, on the first call that gets this far.
    static const CodeTable clientProductCodenames = {{lemalCode, products::Lemal},
                                                     {lovulCode, client_ssd::products::Lovul}};
    static const CodeTable clientProductFamilies = {{lemalCode, lemalSeries}, {lovulCode, lovulSeries}};
    // Three-character keys that would override the line and the family; no
    // configuration needs them yet.
    static const CodeTable clientTripletMapA = {};
    static const CodeTable clientTripletMapB = {};
    static const CodeTable clientOemCodeNames = {{"1", oems::Generic}, {"2", oems::Liros},  {"3", oems::Taken},
                                                 {"5", oems::Neser},   {"7", oems::Gisor}, {"A", oems::Microsoft}};
    static const CodeTable clientFormFactorCodes = {
        {"A", form_factor::_2_5}, {"B", form_factor::M_2}, {"C", form_factor::SiP}};

    // The length check above keeps these positions inside the string. In "C712AB_512", "C7" gives
    // Lemal, character 3 ("2") gives Liros and character 5 ("B") gives M_2.
    const std::string line = lookUp(clientProductCodenames, code.substr(0, 2));
    const std::string family = lookUp(clientProductFamilies, code.substr(0, 2));
    const std::string tripletLine = lookUp(clientTripletMapA, code.substr(0, 3));
    const std::string tripletFamily = lookUp(clientTripletMapB, code.substr(0, 3));
    const std::string oem = lookUp(clientOemCodeNames, code.substr(3, 1));
    const std::string formFactor = lookUp(clientFormFactorCodes, code.substr(5, 1));
    if (line.empty()) {
        return;
    }

    setStringProperty(device, attributes::Product(), line);
    setBoolProperty(map, attributes::Vaxel(), true);
    setBoolProperty(map, attributes::SMI(), true);
    setStringProperty(device, attributes::FlipgateRevision(), std::string(bytes + revisionOffset, revisionLength));
    // Drops the product code, so "C712AB_512" is stored as "12AB_512" and ConfigID ends in the
    // capacity.
    setStringProperty(device, attributes::ConfigID(), code.substr(2));
    // Set after the line's own name so that a triplet entry replaces it; the family below follows
    // the same order.
    if (!tripletLine.empty()) {
        setStringProperty(device, attributes::Product(), tripletLine);
    }
    if (!family.empty()) {
        setStringProperty(device, attributes::ProductFamily(), family);
    }
    if (!tripletFamily.empty()) {
        setStringProperty(device, attributes::ProductFamily(), tripletFamily);
    }
    if (!oem.empty()) {
        setStringProperty(device, attributes::OEM(), oem);
    }
    if (!formFactor.empty()) {
        setStringProperty(device, attributes::FormFactor(), formFactor);
    }
}

}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
