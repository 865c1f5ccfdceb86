/*
 * Names the product line of a drive and derives its capability flags from that name. The identify
 * method runs the catalog detectors, tries the client drive decoder and then the serial-number
 * decoder while Product is still empty and a serial number exists, and hands over to applyRules.
 * The steps share the device's property map, plus the product and serial texts that identify
 * copies out of it. Most rules compare that product copy with fixed lists of lines; others read
 * attributes that earlier rules wrote or removed, so their order matters.
 */
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductIdentifier_VaxelSSD.h"

#include <cctype>
#include <string>

#include "morv/core/AttributeHelpers.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/DeviceManager.h"
#include "morv/core/GlobalLogging.h"
#include "morv/core/Payload.h"
#include "morv/core/Property.h"
#include "morv/core/Strings.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogDetectors.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/DetectorEngine.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductVariants.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/SeriesTexts.h"

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {

// Each expansion defines one static member that reads the identity itself, so it also works when
// called alone, outside detectFromCatalog. The position is unused here and only fits the
// two-argument form of the list.
#define MORV_VAXEL_DEFINE_DETECT(position, line)                     \
    void ProductIdentifier::detect##line(core::Device& device) {     \
        catalog::runDetector(catalog::detector##line, device);       \
    }
MORV_VAXEL_DETECTOR_LIST(MORV_VAXEL_DEFINE_DETECT)
#undef MORV_VAXEL_DEFINE_DETECT

namespace {

// A list entry (7, Abc) becomes the row {7, "detectAbc", &ProductIdentifier::detectAbc,
// &catalog::detectorAbc}. The trailing comma separates it from the next row.
#define MORV_VAXEL_CATALOG_CALL(position, line) \
    {position, "detect" #line, &ProductIdentifier::detect##line, &catalog::detector##line},
// Rows stand in the order of the list macro. Nothing sorts them by position, so moving an entry in
// the list changes which detector runs last.
const ProductIdentifier::CatalogCall catalogCalls[] = {MORV_VAXEL_DETECTOR_LIST(MORV_VAXEL_CATALOG_CALL)};
#undef MORV_VAXEL_CATALOG_CALL

}  // namespace

catalog::List<ProductIdentifier::CatalogCall> ProductIdentifier::catalogOrder() { return catalog::list(catalogCalls); }

// When two detectors match, the later one replaces Product, ProductFamily and ProductProtocol.
// OEM, ConfigID and FormFactor are written only if its record has them, so otherwise the earlier
// match's values stay.
void ProductIdentifier::detectFromCatalog(core::Device& device) {
    // Each call's detect runs its detector on the device; here the identity
    // is read and folded once for all of them.
    const catalog::Identity identity = catalog::readIdentity(device.getProperties());
    // The loop does not stop at a match, because a later detector may still overrule it.
    for (const CatalogCall& call : catalogOrder()) {
        catalog::runDetector(*call.detector, device, identity);
    }
}

namespace {

namespace attributes = core::attributes;
using LineList = catalog::List<const std::string*>;

// The product lines that the post-detection rules single out.
const std::string* const opalLines[] = {&products::Posos, &products::Mifas, &products::Basas, &products::Fodir,
                                        &products::Pikin, &products::Dabon, &products::Tibin};
// Tested only inside the opalLines branch of applyRules, so a line listed here must be in
// opalLines too or it has no effect.
const std::string* const remoteEraseLines[] = {&products::Mifas, &products::Basas, &products::Fodir,
                                               &products::Pikin};
// Lines whose valid serial numbers have exactly eight characters.
const std::string* const serialLengthLines[] = {&products::Limuk, &products::Zugun};
// Gen3 SATA lines besides Mesin and Kodas with their variants.
const std::string* const gen3SataLines[] = {&products::Bifor, &products::Vuxol, &products::Forel, &products::Laror,
                                            &products::Kutuk, &products::Sovik, &products::Funir, &products::Fiven,
                                            &products::Datur, &products::Vozik};
const std::string* const telemetryLines[] = {&products::Datur, &products::Vozik};
const std::string* const nvmeLines[] = {
    &products::Daran, &products::Kumuk, &products::Tazeb, &products::Dolis, &products::Zezen, &products::Vupin,
    &products::Bilek, &products::Zibuk, &products::Futes, &products::Zozal, &products::Kakar, &products::Fenin,
    &products::Vomus, &products::Segos, &products::Zonun, &products::Zupen, &products::Fatan, &products::Lorok,
    &products::Dopin, &products::Vamel, &products::Vital, &products::Vones, &products::Resir, &products::Vepan,
    &products::Gakuk, &products::Tamos, &products::Zosos, &products::Raful, &products::Vogak, &products::Minos,
    &products::Vitis, &products::Falon, &products::Bukar, &products::Pikor, &products::Deval};
// Lines whose vendor-specific identify area means something else on Gisor drives.
const std::string* const gisorAreaExceptions[] = {&products::Dopin, &products::Vupin, &products::Daran,
                                                  &products::Kumuk, &products::Vepan, &products::Zezen,
                                                  &products::Resir, &products::Vogak};
// No line here is also in nvmeLines. One in both could lose the ErrorString read from its identify
// area, since the SMI rule runs later and blanks it.
const std::string* const smiLines[] = {
    &products::Dabon, &products::Golvu, &products::Meges, &products::Zunen, &products::Fodir, &products::Ropur,
    &products::Pikin, &products::Fotek, &products::Nevun, &products::Voves, &products::Dikik, &products::Tibin,
    &products::Goval, &products::Pakwe, &products::Mupus, &products::Niton, &products::Mutes, &products::Viban,
    &products::Zikok, &products::Lemal, &products::Lovul, &products::Sogur, &products::Kinik};
const std::string* const dualPortLines[] = {&products::Bilek, &products::Vomus, &products::Gakuk, &products::Zupen};

// Both suffixes begin with a space because they are appended directly to the family text.
const char opalReady[] = " Opal Ready";
const char noOpal[] = " No Opal";
const char makerWord[] = "VAXEL";

// The vendor-specific identify area is read only when it is complete.
constexpr uint32_t areaNeeded = 1024;
// Byte offsets from the start of the area. The error text fills bytes 4 to 23, right up to the
// link speed at 24, and the bootloader text fills 28 to 35. All offsets lie below areaNeeded, so
// hasFullArea is the only bounds check they get; a field beyond byte 1023 needs a larger
// areaNeeded.
constexpr uint32_t errorTextOffset = 4;
constexpr uint32_t errorTextLength = 20;
constexpr uint32_t linkSpeedOffset = 24;
constexpr uint32_t linkWidthOffset = 25;
constexpr uint32_t bootloaderOffset = 28;
constexpr uint32_t bootloaderLength = 8;
constexpr uint32_t idSwitchOffset = 263;
constexpr uint32_t eDriveOffset = 928;
constexpr uint8_t eDriveMask = 0x20;

// Compares the texts, not the pointers, and exactly: a variant name does not match its base line
// here.
bool isOneOf(const std::string& product, LineList lines) {
    for (const std::string* line : lines) {
        if (product == *line) {
            return true;
        }
    }
    return false;
}

// Only Mesin and Kodas go through the variant test; the other lines must match in full.
bool isGen3Sata(const std::string& product) {
    return isLineOrVariant(product, products::Mesin) || isLineOrVariant(product, products::Kodas) ||
           isOneOf(product, catalog::list(gen3SataLines));
}

// Does no bounds check, so callers must have passed hasFullArea first. The explicit length takes
// all the bytes, even past a NUL, before cleaning.
std::string areaText(const core::Payload& area, uint32_t offset, uint32_t length) {
    return core::strings::cleanAscii(std::string(reinterpret_cast<const char*>(area.getData() + offset), length));
}

// An absent attribute gives a default-constructed payload, so callers test the result with
// hasFullArea before touching its bytes.
core::Payload vendorArea(const core::PropertyMap& map) {
    auto found = core::findProperty(map, attributes::VendorUniqueIdentifyPayload().getKey());
    return found == map.end() ? core::Payload() : found->second.getValue();
}

bool hasFullArea(const core::Payload& area) {
    return area.getData() != nullptr && area.getSize() >= areaNeeded;
}

std::string upperCased(std::string text) {
    for (char& c : text) {
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which bytes from 128 up become where char is signed.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

// The rules that follow the catalog and the decoders; `product` is the Product
// read after the client drive decoder, whatever happened to it since.
void applyRules(core::Device& device, const std::string& product, const std::string& serial) {
    // A reference to the live properties, so each rule sees what the rules before it changed.
    core::PropertyMap& map = device.getProperties();

    if (isOneOf(product, catalog::list(opalLines))) {
        const bool tcg = getBoolProperty(map, attributes::TCGSupported());
        // A family "F" becomes "F Opal Ready" with TCGSupported set and "F No Opal" without. This
        // comes before the empty-family test below, which therefore sees the extended text.
        setStringProperty(device, attributes::ProductFamily(),
                          core::getPropertyString(map, attributes::ProductFamily()) + (tcg ? opalReady : noOpal));
        setBoolProperty(map, attributes::DigitalFenceSupported(), true);
        if (isOneOf(product, catalog::list(remoteEraseLines))) {
            setBoolProperty(map, attributes::RemoteSecureEraseSupported(), true);
        }
    }

    // Voves is not in opalLines, so it gets both flags while its family keeps its text without an
    // Opal suffix.
    if (product == products::Voves) {
        setBoolProperty(map, attributes::DigitalFenceSupported(), true);
        setBoolProperty(map, attributes::RemoteSecureEraseSupported(), true);
    }

    // A serial number of 7 or 9 characters withdraws the match. This must precede the maker-word
    // test below, which can then mark the drive as Vaxel again, with the generic family but no
    // Product.
    if (isOneOf(product, catalog::list(serialLengthLines)) && serial.size() != 8) {
        device.removeProperty(attributes::Vaxel());
        device.removeProperty(attributes::Product());
        device.removeProperty(attributes::ProductFamily());
    }

    const bool raid = getBoolProperty(map, attributes::RAID());
    // A drive already marked Vaxel only has a missing family filled in. An unmarked one is judged
    // by its model number: "Vaxel Abc" is upper-cased to "VAXEL ABC", contains the maker's word
    // and gets the mark and the generic family. RAID devices get neither.
    if (getBoolProperty(map, attributes::Vaxel())) {
        if (!raid && core::getPropertyString(map, attributes::ProductFamily()).empty()) {
            setStringProperty(device, attributes::ProductFamily(), series_texts::genericFamily);
        }
    } else if (core::strings::contains(upperCased(core::getPropertyString(map, attributes::ModelNumber())),
                                       makerWord, true) &&
               !raid) {
        setBoolProperty(map, attributes::Vaxel(), true);
        setStringProperty(device, attributes::ProductFamily(), series_texts::genericFamily);
    }

    // Only the attributes go; a Vaxel mark set earlier stays. The local product keeps its value,
    // so the flags below still follow the detected line.
    if (raid) {
        device.removeProperty(attributes::Product());
        device.removeProperty(attributes::ProductFamily());
    }

    // Written for every device, as true or false, unlike the support flags above, which are only
    // ever set to true.
    setBoolProperty(map, attributes::VaxelGen3SATA(), isGen3Sata(product));

    if (isOneOf(product, catalog::list(telemetryLines))) {
        setBoolProperty(map, attributes::TelemetryLogSupported(), true);
    }

    const bool nvmeLine = isOneOf(product, catalog::list(nvmeLines));
    setBoolProperty(map, attributes::VaxelNVMe(), nvmeLine);
    // Fetched outside the NVMe branch because the SMI and Vepan rules read it too.
    const core::Payload area = vendorArea(map);
    if (nvmeLine) {
        setBoolProperty(map, attributes::SMARTEnabled(), true);
        // Both conditions must hold. Such a drive still gets SMARTEnabled, but none of the four
        // values below is taken from its area.
        const bool gisorException = core::getPropertyString(map, attributes::OEM()) == oems::Gisor &&
                                    isOneOf(product, catalog::list(gisorAreaExceptions));
        if (!gisorException && hasFullArea(area)) {
            setStringProperty(device, attributes::ErrorString(), areaText(area, errorTextOffset, errorTextLength));
            setStringProperty(device, attributes::Bootloader(), areaText(area, bootloaderOffset, bootloaderLength));
            // Link speed and width are one byte each, widened to uint16_t for the property: a byte
            // 0x04 is stored as 4.
            device.setProperty(core::Property(attributes::PCILinkGenSpeed(), uint16_t(area.getData()[linkSpeedOffset])));
            device.setProperty(core::Property(attributes::PCILinkWidth(), uint16_t(area.getData()[linkWidthOffset])));
        }
    }

    const bool smiLine = isOneOf(product, catalog::list(smiLines));
    setBoolProperty(map, attributes::SMI(), smiLine);
    if (smiLine && getBoolProperty(map, attributes::NVMe1Point2OrGreater())) {
        setBoolProperty(map, attributes::SMARTEnabled(), true);
        setStringProperty(device, attributes::ErrorString(), "");
        if (hasFullArea(area)) {
            // Tests bit 5 alone: 0x21 gives true, 0x10 gives false. With a short or absent area
            // the attribute is left as it was.
            setBoolProperty(map, attributes::EDriveSupported(), (area.getData()[eDriveOffset] & eDriveMask) != 0);
        }
    }

    setBoolProperty(map, attributes::IsDualPort(), isOneOf(product, catalog::list(dualPortLines)));

    if (product == products::Vepan && hasFullArea(area)) {
        // Only bit 0 counts: 0x03 gives true, 0x02 gives false.
        setBoolProperty(map, attributes::KPMPCIeIdSwitchSupport(), (area.getData()[idSwitchOffset] & 1) != 0);
    }
}

}  // namespace

ProductIdentifier::ProductIdentifier() = default;

ProductIdentifier::~ProductIdentifier() = default;

core::Status ProductIdentifier::identify(core::Device& device) {
    MORV_TRACE_SCOPE();
    const core::PropertyMap& map = device.getProperties();
    // Copied before any detector runs, so the decoder conditions, the log and the length rule all
    // use the same text.
    const std::string serial = core::getPropertyString(map, attributes::SerialNumber());

    detectFromCatalog(device);
    if (core::getPropertyString(map, attributes::Product()).empty() && !serial.empty()) {
        detectClientSSDs(device);
    }
    // Taken before detectSerialNumber runs, so a Product written by that decoder does not reach
    // the list tests in applyRules, and the log shows an empty product. Vaxel and ProductFamily
    // are read from the map there, so values the decoder gives them do count.
    const std::string product = core::getPropertyString(map, attributes::Product());
    if (product.empty() && !serial.empty()) {
        detectSerialNumber(device);
    }

    MORV_LOG(info) << "Product = " << product;
    MORV_LOG(info) << "Serial Number = " << serial;

    applyRules(device, product, serial);
    return core::Status();
}

}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
