/*
 * Decides what firmware a drive is offered and returns the decision as a property map.
 * mapTargetFirmware reads the drive's attributes into plain texts, finds the first table rule that
 * names its product line and runs the one decide function that the rule's kind selects. That
 * function works on a Decision that starts with status 64 and no target, so returning early means
 * "nothing to offer". The final rule must run last, and runs for drives without a table rule too,
 * because it can replace the status and empty the package.
 */
#include "mapping_rules.h"

#include <algorithm>
#include <cstring>

#include "morv/core/DeviceAttributes.h"
#include "morv/core/Property.h"
#include "morv/core/Strings.h"
#include "morv/features/FeatureAttributes.h"
#include "morv/features/FeatureStatus.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"
#include "rule_table.h"

namespace firmpack {
namespace rules {

bool equals(const std::string& text, const std::string& other) {
    return text == other;
}

bool containsIgnoreCase(const std::string& text, const std::string& part) {
    return morv::core::strings::contains(text, part, true);
}

bool startsWithIgnoreCase(const std::string& text, const std::string& prefix) {
    return morv::core::strings::startsWith(text, prefix, true);
}

// Equal texts give false, so a revision is neither older nor newer than itself. "QXNB0901" is
// older than "QXNB1200" because '0' sorts before '1' at the fifth character; this follows the
// numbers only while they have the same count of digits.
bool olderThan(const std::string& revision, const std::string& other) {
    // std::string compares through char_traits<char>, whose order is that of
    // unsigned char, with a prefix ordered first.
    return revision.compare(other) < 0;
}

bool newerThan(const std::string& revision, const std::string& other) {
    return olderThan(other, revision);
}

bool oemGatePasses(const std::string& oem) {
    return oem.empty() || equals(oem, morv::features::product_identifiers::vaxel_ssd::oems::Generic);
}

// Can run several times for one drive: the package then collects each target in call order, while
// the destination keeps only the last.
void Decision::offer(const std::string& target) {
    destination = target;
    package.push_back(target);
    status = morv::features::status::firmwareUpdateAvailable().getCode();
}

namespace {

namespace status = morv::features::status;

int64_t upToDate() { return status::firmwareUpToDate().getCode(); }
int64_t unsupported() { return status::unsupportedFirmware().getCode(); }
int64_t preProduction() { return status::preProductionFirmware().getCode(); }
int64_t customerSupport() { return status::contactCustomerSupport().getCode(); }
int64_t representative() { return status::contactRepresentative().getCode(); }
int64_t dataCenterTool() { return status::firmwareUpdateNeedsTarrox().getCode(); }

// The attributes that decide; nothing else of the drive is read.
struct Drive {
    std::string model;
    std::string serial;
    std::string product;
    std::string firmware;
    std::string oem;
    std::string configId;
    std::string bootloader;
    // Not matched against the rule table: any non-empty text here sends the drive to customer
    // support in the final rule.
    std::string error;
};

// A string value is stored with a terminating NUL, which is not part of the
// text.
std::string readText(const morv::core::PropertyMap& device, const morv::core::Property& definition) {
    const auto entry = morv::core::findProperty(device, definition.getKey());
    // A missing attribute and an empty one both read as empty text, and the rules rely on what
    // that means: an empty OEM passes the OEM gate, and an empty bootloader counts as older than
    // the threshold.
    if (entry == device.end() || entry->second.getSize() == 0) {
        return std::string();
    }
    const morv::core::Payload& value = entry->second.getValue();
    const char* bytes = reinterpret_cast<const char*>(value.getData());
    // The text ends at its first NUL: a value of another type, or one that
    // holds a NUL, must not carry NUL bytes into the mapping's texts, whose
    // document would end there for the tool.
    return std::string(bytes, strnlen(bytes, value.getSize()));
}

Drive readDrive(const morv::core::PropertyMap& device) {
    namespace attributes = morv::core::attributes;
    Drive drive;
    drive.model = readText(device, attributes::ModelNumber());
    drive.serial = readText(device, attributes::SerialNumber());
    drive.product = readText(device, attributes::Product());
    drive.firmware = readText(device, attributes::Firmware());
    drive.oem = readText(device, attributes::OEM());
    drive.configId = readText(device, attributes::ConfigID());
    drive.bootloader = readText(device, attributes::Bootloader());
    drive.error = readText(device, attributes::ErrorString());
    return drive;
}

bool isOneOf(const std::string& text, const Texts& values) {
    return std::any_of(values.begin(), values.end(), [&](const char* value) { return equals(text, value); });
}

// The byte-wise lowest of a non-empty list.
std::string lowest(const Texts& values) {
    // The first entry is read before the loop, so an empty list is not allowed. For Vuxol's list
    // the result is " QXVX000", its last entry, because a space sorts before 'Q'.
    std::string result = values[0];
    for (const char* value : values) {
        if (olderThan(value, result)) {
            result = value;
        }
    }
    return result;
}

// The rules that call this leave the status at 64 when the marker is absent, so a revision of
// another family is never judged by its byte order against this line's revisions.
bool holdsMarker(const Rule& rule, const Drive& drive) {
    return containsIgnoreCase(drive.firmware, rule.marker);
}

void decidePreProductionAndNewest(const Rule& rule, const Drive& drive, Decision& decision) {
    decision.source = drive.firmware;
    if (!holdsMarker(rule, drive)) {
        return;
    }
    // The list must be tested before the order: Bofan's QXNB2001 is older than its newest,
    // QXNB2500, and would otherwise end as unsupported. A revision that is newer than the newest
    // and not listed keeps status 64.
    if (isOneOf(drive.firmware, rule.preProduction)) {
        decision.status = preProduction();
    } else if (equals(drive.firmware, rule.newest)) {
        decision.status = upToDate();
    } else if (olderThan(drive.firmware, rule.newest)) {
        decision.status = unsupported();
    }
}

void decideUpdateAndSupportLists(const Rule& rule, const Drive& drive, Decision& decision) {
    decision.source = drive.firmware;
    if (!holdsMarker(rule, drive)) {
        return;
    }
    // Both lists come before the order test, which would call their older entries unsupported. On
    // Nakol, QXNK0320 is offered the newest revision, QXNK0380 goes to customer support and the
    // unlisted QXNK0300 ends as unsupported.
    if (isOneOf(drive.firmware, rule.accepted)) {
        decision.offer(rule.newest);
    } else if (isOneOf(drive.firmware, rule.support)) {
        decision.status = customerSupport();
    } else if (equals(drive.firmware, rule.newest)) {
        decision.status = upToDate();
    } else if (equals(drive.firmware, rule.unsupported) || olderThan(drive.firmware, rule.newest)) {
        // The equality test on rule.unsupported lets a single revision newer than the newest end
        // here as well, which the order test alone could not do.
        decision.status = unsupported();
    }
}

void decidePreProductionAndUpdateLists(const Rule& rule, const Drive& drive, Decision& decision) {
    decision.source = drive.firmware;
    if (!holdsMarker(rule, drive)) {
        return;
    }
    // Listed revisions are sorted out first and the order decides the rest. On Zegul, QXNK0105 is
    // pre-production, QXNK0210 is offered QXNK0400, and QXNK0150, which is in neither list, is
    // unsupported. Revisions newer than QXNK0400 keep status 64.
    if (isOneOf(drive.firmware, rule.preProduction)) {
        decision.status = preProduction();
    } else if (isOneOf(drive.firmware, rule.accepted)) {
        decision.offer(rule.newest);
    } else if (equals(drive.firmware, rule.newest)) {
        decision.status = upToDate();
    } else if (olderThan(drive.firmware, rule.newest)) {
        decision.status = unsupported();
    }
}

// On these lines an older revision still counts as current.
void decideOlderCountsAsCurrent(const Rule& rule, const Drive& drive, Decision& decision) {
    decision.source = drive.firmware;
    if (!holdsMarker(rule, drive)) {
        return;
    }
    // With Lobos's newest, QXNK0600, both QXNK0550 and QXNK0600 are up to date and QXNK0610 is
    // unsupported.
    decision.status = newerThan(drive.firmware, rule.newest) ? unsupported() : upToDate();
}

void decideOemSpecificUpdate(const Rule& rule, const Drive& drive, Decision& decision) {
    decision.source = drive.firmware;
    if (!holdsMarker(rule, drive)) {
        return;
    }
    // This OEM's drives leave here whether or not their revision is listed, so the general target
    // below is never offered to them.
    if (equals(drive.oem, morv::features::product_identifiers::vaxel_ssd::oems::Taken)) {
        if (isOneOf(drive.firmware, rule.oemRevisions)) {
            decision.offer(rule.oemTarget);
        }
        return;
    }
    // The range includes its lower bound and excludes the newest revision. On Togok, QXTG0250 is
    // pre-production, QXTG0300 is offered QXTG0800, and QXTG0800 itself keeps status 64.
    if (olderThan(drive.firmware, rule.lowerBound)) {
        decision.status = preProduction();
    } else if (olderThan(drive.firmware, rule.newest)) {
        decision.offer(rule.newest);
    }
}

// The steps are independent: a model holding both fragments can get both
// images, in step order.
void decideImagesByModel(const Rule& rule, const Drive& drive, Decision& decision) {
    decision.source = drive.firmware;
    // On Putel, a model holding both ASE2A and VPT08 with firmware QP73 gets the package QP7A_120,
    // QP7B_240 and the destination QP7B_240. With QP71 the same model gets only QP7A_120.
    for (const ImageStep& step : rule.steps) {
        if (containsIgnoreCase(drive.model, step.match) && isOneOf(drive.firmware, step.firmware)) {
            decision.offer(step.image);
        }
    }
}

void decideUpdateListBehindOemGate(const Rule& rule, const Drive& drive, Decision& decision) {
    // With sourceNever set, as for Resir, the source stays empty even when an update is offered.
    // Otherwise it is set before the gate, so a drive that the gate stops still reports its
    // firmware.
    if (!rule.sourceNever) {
        decision.source = drive.firmware;
    }
    if (oemGatePasses(drive.oem) && isOneOf(drive.firmware, rule.accepted)) {
        decision.offer(rule.target);
    }
}

void decideUpdateListAndPreProductionFloor(const Rule& rule, const Drive& drive, Decision& decision) {
    decision.source = drive.firmware;
    if (!oemGatePasses(drive.oem)) {
        return;
    }
    // A revision that is neither listed nor below the floor keeps status 64. On Vuxol that holds
    // for QXVX0150, while an empty revision sorts below " QXVX000" and becomes pre-production.
    if (isOneOf(drive.firmware, rule.accepted)) {
        decision.offer(rule.target);
    } else if (olderThan(drive.firmware, lowest(rule.accepted))) {
        decision.status = preProduction();
    }
}

void decideImagesByConfiguration(const Rule& rule, const Drive& drive, Decision& decision) {
    decision.source = drive.firmware;
    if (!oemGatePasses(drive.oem)) {
        return;
    }
    // Configuration and firmware must match within the same step. On Sikur, 97103 gets QS3C_512
    // with QS31 or QS32, and nothing with QS33.
    for (const ImageStep& pair : rule.steps) {
        if (equals(drive.configId, pair.match) && isOneOf(drive.firmware, pair.firmware)) {
            decision.offer(pair.image);
        }
    }
}

void decideImagesByFirmwareAndConfiguration(const Rule& rule, const Drive& drive, Decision& decision) {
    decision.source = drive.firmware;
    if (!oemGatePasses(drive.oem)) {
        return;
    }
    // The first choice with the drive's firmware settles the result, and at most one image is
    // offered. On Zomal, 97201 gets QZ5A_120 under QZ51 but QZ6A_128 under QZ61, and 97205 under
    // QZ61 gets nothing.
    for (const FirmwareChoice& choice : rule.choices) {
        if (!equals(drive.firmware, choice.firmware)) {
            continue;
        }
        for (const ConfigImage& config : choice.configs) {
            if (equals(drive.configId, config.configId)) {
                decision.offer(config.image);
                break;
            }
        }
        return;
    }
}

void decideDataCenterToolWithBootloader(const Rule& rule, const Drive& drive, Decision& decision) {
    if (!oemGatePasses(drive.oem)) {
        return;
    }
    // Set after the gate here, so a drive that the gate stops keeps an empty source.
    decision.source = drive.firmware;
    // An empty bootloader text is older than any threshold.
    if (olderThan(drive.bootloader, bootloaderThreshold())) {
        // Tested before the revision, so even a listed one such as Daran's QXDR0101 ends here when
        // the drive reports no bootloader.
        decision.status = preProduction();
    } else if (isOneOf(drive.firmware, rule.revisions)) {
        decision.status = dataCenterTool();
    } else if (olderThan(drive.firmware, lowest(rule.revisions))) {
        decision.status = preProduction();
    }
}

void decideDataCenterToolByRevision(const Rule& rule, const Drive& drive, Decision& decision) {
    decision.source = drive.firmware;
    if (!oemGatePasses(drive.oem)) {
        return;
    }
    // olderIsPreProduction turns the floor step on for each line. Dolis has it off, so an unlisted
    // QXDL0100 keeps status 64 instead of becoming pre-production.
    if (isOneOf(drive.firmware, rule.revisions)) {
        decision.status = dataCenterTool();
    } else if (rule.olderIsPreProduction && olderThan(drive.firmware, lowest(rule.revisions))) {
        decision.status = preProduction();
    }
}

void decideDataCenterToolByModel(const Rule& rule, const Drive& drive, Decision& decision) {
    // Leaves the source empty even on a match; only the status can change.
    if (oemGatePasses(drive.oem) && containsIgnoreCase(drive.model, rule.fragment) &&
        isOneOf(drive.firmware, rule.revisions)) {
        decision.status = dataCenterTool();
    }
}

void runRule(const Rule& rule, const Drive& drive, Decision& decision) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new kind. At run time such a kind would leave the decision at its starting values.
    switch (rule.kind) {
        case Kind::PreProductionAndNewest: return decidePreProductionAndNewest(rule, drive, decision);
        case Kind::UpdateAndSupportLists: return decideUpdateAndSupportLists(rule, drive, decision);
        case Kind::PreProductionAndUpdateLists: return decidePreProductionAndUpdateLists(rule, drive, decision);
        case Kind::OlderCountsAsCurrent: return decideOlderCountsAsCurrent(rule, drive, decision);
        case Kind::OemSpecificUpdate: return decideOemSpecificUpdate(rule, drive, decision);
        case Kind::ImagesByModel: return decideImagesByModel(rule, drive, decision);
        case Kind::UpdateListBehindOemGate: return decideUpdateListBehindOemGate(rule, drive, decision);
        case Kind::UpdateListAndPreProductionFloor: return decideUpdateListAndPreProductionFloor(rule, drive, decision);
        case Kind::ImagesByConfiguration: return decideImagesByConfiguration(rule, drive, decision);
        case Kind::ImagesByFirmwareAndConfiguration:
            return decideImagesByFirmwareAndConfiguration(rule, drive, decision);
        case Kind::DataCenterToolWithBootloader: return decideDataCenterToolWithBootloader(rule, drive, decision);
        case Kind::DataCenterToolByRevision: return decideDataCenterToolByRevision(rule, drive, decision);
        case Kind::DataCenterToolByModel: return decideDataCenterToolByModel(rule, drive, decision);
    }
}

// The first match in table order wins, so a product line named by two rules would reach only the
// earlier one. The result is null when no rule names the product.
const Rule* findRule(const std::string& product) {
    for (const Rule& rule : ruleTable()) {
        for (const std::string* line : rule.lines) {
            if (equals(product, *line)) {
                return &rule;
            }
        }
    }
    return nullptr;
}

// Drives that must go to customer support, whatever their line's rule
// decided: a drive in its boot loader, or one whose serial number reports an
// assert or a saved context instead of a serial number.
bool needsCustomerSupport(const Drive& drive) {
    return containsIgnoreCase(drive.model, "boot") || containsIgnoreCase(drive.serial, "assert") ||
           startsWithIgnoreCase(drive.serial, "*") || containsIgnoreCase(drive.serial, "context");
}

void runFinalRule(const Drive& drive, Decision& decision) {
    // Support outranks the OEM check and withdraws the package, but leaves source and destination
    // as the line's rule set them. The OEM branch replaces only the status, so a target offered by
    // decideOemSpecificUpdate stays in the package.
    if (!drive.error.empty() || needsCustomerSupport(drive)) {
        decision.package.clear();
        decision.status = customerSupport();
    } else if (!oemGatePasses(drive.oem)) {
        decision.status = representative();
    }
}

}  // namespace
}  // namespace rules

morv::core::PropertyMap mapTargetFirmware(const morv::core::PropertyMap& device) {
    const rules::Drive drive = rules::readDrive(device);
    rules::Decision decision;
    if (const rules::Rule* rule = rules::findRule(drive.product)) {
        rules::runRule(*rule, drive, decision);
    }
    rules::runFinalRule(drive, decision);

    namespace attributes = morv::features::attributes::firmware_update;
    // All four properties are set on every path. Without a table rule the texts and the package
    // are empty, and the status is 64 unless the final rule changed it.
    morv::core::PropertyMap mapping;
    morv::core::setProperty(mapping, morv::core::Property(attributes::Source(), decision.source));
    morv::core::setProperty(mapping, morv::core::Property(attributes::Destination(), decision.destination));
    morv::core::setProperty(mapping, morv::core::Property(attributes::Package(), decision.package));
    morv::core::setProperty(mapping,
                            morv::core::Property(attributes::Status(), static_cast<uint64_t>(decision.status)));
    return mapping;
}

}  // namespace firmpack
