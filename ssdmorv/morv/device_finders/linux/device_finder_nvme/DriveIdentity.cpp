/*
 * Builds the identity of an NVMe drive from one of three sources: Identify commands sent through a
 * controller's admin path, the kernel's sysfs entries, or the properties an earlier listing left
 * with a device. All three fill the same DriveIdentity, whose complete flag decides whether key()
 * may name a drive and whether keepListedIdentity stores anything. Command reads go through
 * identifyData, which retries once, and the field offsets are then cut out of the raw data. The
 * subsystem NQN is settled first, because the namespace identifiers count only when it is empty.
 * Comparisons work on the filled struct alone and read nothing from the drive.
 */
#include "morv/device_finders/linux/device_finder_nvme/DriveIdentity.h"

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <iterator>

#include "morv/commands/nvme/Identify.h"
#include "morv/core/CommandPath.h"
#include "morv/core/CommandResult.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/DeviceManager.h"
#include "morv/core/Globals.h"
#include "morv/core/Payload.h"
#include "morv/core/PropertyMap.h"
#include "morv/core/Status.h"
#include "morv/core/Strings.h"

namespace morv {
namespace device_finders {
namespace nvme {

namespace {

const std::string subsystemClass = "/sys/class/nvme-subsystem";
constexpr uint8_t identifyNamespaceCns = 0;
constexpr uint8_t identifyControllerCns = 1;
// Identify Controller: SN, MN, FR, SUBNQN. Identify Namespace: NGUID, EUI64.
constexpr size_t serialOffset = 4, serialLength = 20;
constexpr size_t modelOffset = 24, modelLength = 40;
constexpr size_t firmwareRevisionOffset = 64, firmwareRevisionLength = 8;
constexpr size_t subsystemNqnOffset = 768, subsystemNqnLength = 256;
constexpr size_t namespaceGuidOffset = 104, namespaceGuidLength = 16;
constexpr size_t extendedUniqueIdOffset = 120, extendedUniqueIdLength = 8;
// An answer shorter than this counts as a failed read, so code that gets its data from
// identifyData may use the offsets above without a size check of its own.
constexpr size_t identifyLength = 4096;

template <typename Bytes>
bool allBytesAre(const Bytes& bytes, uint8_t value) {
    // The cast matters for strings: where char is signed, a byte FFh would compare as -1 and not
    // match 255. An empty range gives true for any value.
    return std::all_of(std::begin(bytes), std::end(bytes),
                       [value](auto byte) { return static_cast<uint8_t>(byte) == value; });
}

// An identifier that tells a unit apart: not all zero, not all FFh.
template <typename Bytes>
bool distinctive(const Bytes& bytes) {
    // Empty input is not distinctive, since allBytesAre holds for it.
    return !allBytesAre(bytes, 0x00) && !allBytesAre(bytes, 0xFF);
}

// Nothing but spaces and NULs.
bool blank(const std::string& text) {
    // True for an empty string too, so a field that was never filled counts as blank.
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\0'; });
}

// An Identify text field as reported: all its bytes, NULs and line feeds
// included, without the trailing spaces that pad it.
std::string reportedText(const uint8_t* bytes, size_t length) {
    // Built with an explicit length so that a NUL inside the field does not end the text.
    std::string text(reinterpret_cast<const char*>(bytes), length);
    const std::string::size_type end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

// An NQN without the NULs and spaces that pad it.
std::string unpaddedNqn(std::string nqn) {
    // The length 2 is needed: built from the literal alone, the set would end at its NUL and hold
    // only the space.
    const std::string::size_type end = nqn.find_last_not_of(std::string(" \0", 2));
    // Without any other character the whole text goes, so an NQN field of NULs alone becomes
    // empty, which the rest of the code takes as no NQN.
    nqn.erase(end == std::string::npos ? 0 : end + 1);
    return nqn;
}

// Whether Identify data tells anything of the drive (see UntoldAnswer).
using Telling = bool (*)(const core::Payload& data);

// Identify data through a controller's admin path, asked a second time when
// the first answer is lost or spoilt, or, with `tells`, when it tells
// nothing; empty when neither is usable, `failure` (when given) then holding
// the second one's status. Of two usable answers that tell nothing the first
// is kept.
core::Payload identifyData(core::CommandPath& adminPath, uint8_t cns, uint32_t nsid, core::Status* failure = nullptr,
                           Telling tells = nullptr) {
    // Holds the first usable answer that tells nothing. It is returned when the second attempt
    // fails or tells nothing either, and stays without data when no answer was usable.
    core::Payload untold;
    for (int attempt = 0; attempt < 2; ++attempt) {
        commands::nvme::Identify identify;
        identify.setCns(cns);
        identify.setNamespaceId(nsid);
        core::PropertyMap noAttributes;
        core::CommandResult record = adminPath.sendCommand(identify, core::Payload(), noAttributes);
        core::Payload data = record.getOutputPayload();
        if (record.getStatus() == core::status::completedSuccessfully() && data.getData() != nullptr &&
            data.getSize() >= identifyLength) {
            // Without a tells function the first usable answer ends the loop, so the second
            // command is sent only after a failed read.
            if (tells == nullptr || tells(data)) {
                return data;
            }
            if (untold.getData() == nullptr) {
                untold = data;
            }
            continue;
        }
        if (failure != nullptr) {
            // Short data with a success status is a read that failed too.
            *failure = record.getStatus() == core::status::completedSuccessfully() ? core::systemError(EIO)
                                                                                    : record.getStatus();
        }
    }
    return untold;
}

// A serial or model number that tells nothing: spaces and NULs, or FFh
// bytes alone, as a controller that reads its identity from blank or erased
// storage reports it.
bool untoldText(const uint8_t* bytes, size_t length) {
    const std::string text(reinterpret_cast<const char*>(bytes), length);
    // The two patterns are not mixed: a field holding both spaces and FFh bytes is neither blank
    // nor all FFh, and so counts as telling something.
    return blank(text) || allBytesAre(text, 0xFF);
}

// Reads up to byte 1023 without checking the size, so it may only be given data that identifyData
// has found long enough. An empty NQN does not count against the answer, because the namespace
// identifiers then take its place.
bool controllerDataTells(const core::Payload& data) {
    const uint8_t* bytes = data.getData();
    const std::string nqn =
        unpaddedNqn(std::string(reinterpret_cast<const char*>(bytes + subsystemNqnOffset), subsystemNqnLength));
    return !untoldText(bytes + serialOffset, serialLength) && !untoldText(bytes + modelOffset, modelLength) &&
           (nqn.empty() || distinctive(nqn));
}

// One distinctive identifier is enough, as in key(): a namespace with an EUI64 and an all-zero
// NGUID still tells.
bool namespaceDataTells(const core::Payload& data) {
    const uint8_t* guid = data.getData() + namespaceGuidOffset;
    const uint8_t* eui = data.getData() + extendedUniqueIdOffset;
    return distinctive(std::string(guid, guid + namespaceGuidLength)) ||
           distinctive(std::string(eui, eui + extendedUniqueIdLength));
}

// A null function switches off the second request for answers that tell nothing; the retry after a
// failed read stays.
Telling tellingFor(UntoldAnswer untold, Telling tells) {
    return untold == UntoldAnswer::askedAgain ? tells : nullptr;
}

// The bytes of an identifier the kernel shows as hexadecimal digits with
// separators ("0011...-..." or "00 11 ..."); false unless exactly the
// identifier's length of digit pairs is there.
template <size_t N>
bool readIdentifierAttribute(const std::string& path, std::array<uint8_t, N>& bytes) {
    std::string text;
    if (!readKernelAttribute(path, text)) {
        return false;
    }
    std::string digits;
    for (char c : text) {
        if (std::isxdigit(static_cast<unsigned char>(c)) != 0) {
            digits += c;
        }
    }
    // For an 8-byte identifier exactly 16 digits must remain once the separators are dropped. On
    // any other count the caller's bytes stay as they were.
    if (digits.size() != 2 * N) {
        return false;
    }
    for (size_t i = 0; i < N; ++i) {
        // Pair i starts at digit 2 * i, so for "0011..." byte 0 is 00h and byte 1 is 11h: the
        // order shown is the order stored.
        bytes[i] = static_cast<uint8_t>(core::strings::hexToUint64(digits.substr(2 * i, 2)));
    }
    return true;
}

}  // namespace

// An empty key means that no drive is named, so callers must not treat two empty keys as a match.
// The blank check matters because the kernel path and the Identify path both store blank fields as
// they come.
std::string DriveIdentity::key() const {
    if (!complete || blank(serial) || blank(model)) {
        return std::string();
    }
    std::string key;
    // The length in front keeps field borders apart: "ab" and "c" give 2:ab1:c, while "a" and "bc"
    // give 1:a2:bc. Plain joining would make both "abc", and fields may contain any byte, so no
    // separator would do.
    const auto field = [&key](const std::string& value) {
        key += std::to_string(value.size());
        key += ':';
        key += value;
    };
    field(route);
    field(serial);
    field(model);
    if (!subsystemNqn.empty()) {
        if (!distinctive(subsystemNqn)) {
            return std::string();
        }
        field(subsystemNqn);
    } else {
        // One distinctive identifier is enough to name the drive, but both go into the key, so two
        // identities match only when NGUID and EUI64 both agree.
        if (!distinctive(guid) && !distinctive(eui)) {
            return std::string();
        }
        field(std::string(guid.begin(), guid.end()));
        field(std::string(eui.begin(), eui.end()));
    }
    return key;
}

// Without the check for an empty key, two identities that name no drive would compare as equal.
bool DriveIdentity::sameDrive(const DriveIdentity& other) const {
    const std::string mine = key();
    return !mine.empty() && mine == other.key();
}

// Not symmetric: only the other side's identifiers must tell nothing, this side's are not looked
// at. Swapping the two can therefore change the result.
bool DriveIdentity::mayBeSameDriveUntold(const DriveIdentity& other) const {
    return complete && other.complete && subsystemNqn.empty() && other.subsystemNqn.empty() && !blank(serial) &&
           !blank(model) && route == other.route && serial == other.serial && model == other.model &&
           !distinctive(other.guid) && !distinctive(other.eui);
}

// Values are compared as they stand, blank ones included, so two blank serial numbers count as
// unchanged here although key() would name no drive. The earlier identity's complete flag is not
// checked; the caller has to see to that.
DriveIdentity::Change DriveIdentity::changeFrom(const DriveIdentity& earlier) const {
    if (!complete) {
        return Change::untold;
    }
    if (serial != earlier.serial || model != earlier.model) {
        return Change::serialOrModel;
    }
    if (subsystemNqn != earlier.subsystemNqn) {
        return Change::subsystemNqn;
    }
    // The NQNs are equal by now, so this one being empty means both are. With an NQN the
    // identifiers were not read and may hold just their initial zeros.
    if (subsystemNqn.empty() && (guid != earlier.guid || eui != earlier.eui)) {
        return Change::namespaceIdentifiers;
    }
    return Change::none;
}

namespace {

// Fills serial, model and NQN but leaves the complete flag alone, since the namespace identifiers
// may still be needed. Namespace id 0 is passed because the controller data belongs to no
// namespace.
bool controllerIdentity(core::CommandPath& adminPath, DriveIdentity& identity, std::string& firmwareRevision,
                        core::Status* failure, UntoldAnswer untold) {
    const core::Payload controller =
        identifyData(adminPath, identifyControllerCns, 0, failure, tellingFor(untold, controllerDataTells));
    return controller.getData() != nullptr && controllerDataIdentity(controller, identity, firmwareRevision);
}

bool namespaceIdentifiers(core::CommandPath& adminPath, uint32_t nsid, DriveIdentity& identity, core::Status* failure,
                          UntoldAnswer untold) {
    const core::Payload space =
        identifyData(adminPath, identifyNamespaceCns, nsid, failure, tellingFor(untold, namespaceDataTells));
    if (space.getData() == nullptr) {
        return false;
    }
    // Copied in the byte order of the Identify data, the same order readIdentifierAttribute
    // yields, so that identities from either source can be compared byte by byte.
    std::copy_n(space.getData() + namespaceGuidOffset, identity.guid.size(), identity.guid.begin());
    std::copy_n(space.getData() + extendedUniqueIdOffset, identity.eui.size(), identity.eui.begin());
    return true;
}

}  // namespace

bool controllerDataIdentity(const core::Payload& data, DriveIdentity& identity, std::string& firmwareRevision) {
    // The NQN is the last field used and ends at 768 + 256 = 1024, so this one check covers the
    // other fields as well. Checking before the first assignment leaves the outputs untouched on
    // failure.
    if (data.getData() == nullptr || data.getSize() < subsystemNqnOffset + subsystemNqnLength) {
        return false;
    }
    firmwareRevision = reportedText(data.getData() + firmwareRevisionOffset, firmwareRevisionLength);
    identity.serial = reportedText(data.getData() + serialOffset, serialLength);
    identity.model = reportedText(data.getData() + modelOffset, modelLength);
    const uint8_t* nqn = data.getData() + subsystemNqnOffset;
    // Unlike the serial and model numbers, the NQN also loses its trailing NULs, so a NUL-padded
    // and an unpadded report of it compare equal.
    identity.subsystemNqn = unpaddedNqn(std::string(reinterpret_cast<const char*>(nqn), subsystemNqnLength));
    return true;
}

namespace {

// An identifier as a property of its number: the payload holds the number
// lowest byte first, so the identifier's bytes go in reversed.
template <size_t N>
core::Property identifierProperty(const core::Property& definition, const std::array<uint8_t, N>& bytes) {
    std::array<uint8_t, N> number;
    // Identifier bytes 00 11 22 ... 77 are stored as 77 ... 22 11 00. identifierFrom turns them
    // round again, so the two functions must change together.
    std::reverse_copy(bytes.begin(), bytes.end(), number.begin());
    return core::Property(definition, number.data(), static_cast<uint32_t>(N));
}

template <size_t N>
bool identifierFrom(const core::PropertyMap& properties, const core::Property& definition,
                    std::array<uint8_t, N>& bytes) {
    const auto found = core::findProperty(properties, definition.getKey());
    // The size must match exactly, since the copy below reads N bytes from the payload.
    if (found == properties.end() || found->second.getValue().getSize() != N ||
        found->second.getValue().getData() == nullptr) {
        return false;
    }
    const uint8_t* number = found->second.getValue().getData();
    std::reverse_copy(number, number + N, bytes.begin());
    return true;
}

}  // namespace

// Writer and reader both take the definition from here, so they use the same key. The mere
// presence of this property tells listedIdentity that an identity was kept.
core::Property subsystemNqnAttribute() {
    return core::Property("SubsystemNQN", "Subsystem NQN", core::property_types::string());
}

void keepListedIdentity(core::PropertyMap& properties, const DriveIdentity& identity) {
    if (!identity.complete) {
        return;
    }
    // Set even when the NQN is empty: that is how a drive without an NQN differs from one whose
    // identity was never kept.
    core::setProperty(properties, core::Property(subsystemNqnAttribute(), identity.subsystemNqn));
    if (identity.subsystemNqn.empty()) {
        core::setProperty(properties, identifierProperty(core::attributes::NGUID(), identity.guid));
        core::setProperty(properties, identifierProperty(core::attributes::EUI64(), identity.eui));
    }
}

bool listedIdentity(const core::PropertyMap& properties, DriveIdentity& identity) {
    // Clears whatever the caller passed in, so no old field survives. On a false return the
    // identity stays incomplete.
    identity = DriveIdentity();
    if (!core::hasProperty(properties, subsystemNqnAttribute())) {
        return false;
    }
    identity.subsystemNqn = core::getPropertyString(properties, subsystemNqnAttribute());
    // Without an NQN both identifiers must be there with their full length, all-zero ones
    // included, as keepListedIdentity stores them as a pair.
    if (identity.subsystemNqn.empty() &&
        (!identifierFrom(properties, core::attributes::NGUID(), identity.guid) ||
         !identifierFrom(properties, core::attributes::EUI64(), identity.eui))) {
        return false;
    }
    identity.complete = true;
    return true;
}

// A result of none can also mean that there was nothing to compare with, so it does not by itself
// prove that the drive is the listed one. An incomplete current identity gives untold, but only
// when the listing kept something.
DriveIdentity::Change changeFromListed(const core::PropertyMap& properties, const DriveIdentity& now,
                                       DriveIdentity& listed) {
    if (!listedIdentity(properties, listed)) {
        return DriveIdentity::Change::none;
    }
    // Copying the current numbers makes the serial and model comparison in changeFrom come out
    // equal, which leaves the NQN or the identifiers to decide.
    listed.serial = now.serial;
    listed.model = now.model;
    return now.changeFrom(listed);
}

// Leaves the complete flag as it was, so key() stays empty for a fresh identity filled only by
// this call.
bool readControllerIdentity(core::CommandPath& adminPath, DriveIdentity& identity, UntoldAnswer untold) {
    std::string firmwareRevision;
    return controllerIdentity(adminPath, identity, firmwareRevision, nullptr, untold);
}

bool readControllerIdentity(core::CommandPath& adminPath, DriveIdentity& identity, std::string& firmwareRevision) {
    return controllerIdentity(adminPath, identity, firmwareRevision, nullptr, UntoldAnswer::taken);
}

bool readNamespaceIdentifiers(core::CommandPath& adminPath, uint32_t nsid, DriveIdentity& identity,
                              UntoldAnswer untold) {
    return namespaceIdentifiers(adminPath, nsid, identity, nullptr, untold);
}

DriveIdentity reportedIdentity(core::CommandPath& adminPath, uint32_t nsid, UntoldAnswer untold) {
    core::Status failure;
    return reportedIdentity(adminPath, nsid, failure, untold);
}

DriveIdentity reportedIdentity(core::CommandPath& adminPath, uint32_t nsid, core::Status& failure,
                               UntoldAnswer untold) {
    DriveIdentity identity;
    std::string firmwareRevision;
    failure = core::status::completedSuccessfully();
    // The order matters: the controller read fills the NQN that the next operand tests. With an
    // NQN no namespace command is sent, and after a failed controller read none is sent either.
    // The route stays empty.
    identity.complete =
        controllerIdentity(adminPath, identity, firmwareRevision, &failure, untold) &&
        (!identity.subsystemNqn.empty() || namespaceIdentifiers(adminPath, nsid, identity, &failure, untold));
    return identity;
}

std::map<std::string, std::string> kernelSubsystems() {
    std::map<std::string, std::string> subsystemOf;
    for (const KernelSubsystem& subsystem : readKernelSubsystems()) {
        for (const std::string& controller : subsystem.controllers) {
            // Should a controller turn up under two subsystems, emplace keeps the first one found.
            subsystemOf.emplace(controller, subsystem.name);
        }
    }
    return subsystemOf;
}

DriveIdentity kernelIdentity(const std::string& controller, const std::string& node,
                             const std::map<std::string, std::string>& subsystemOf) {
    DriveIdentity identity;
    const auto subsystem = subsystemOf.find(controller);
    if (subsystem == subsystemOf.end()) {
        return identity;
    }
    // Set before the reads that can fail, so an incomplete result may already carry a route;
    // callers have to go by the complete flag.
    identity.route = subsystem->second;
    const std::string controllerDirectory = "/sys/class/nvme/" + controller;
    if (!readKernelAttribute(controllerDirectory + "/serial", identity.serial) ||
        !readKernelAttribute(controllerDirectory + "/model", identity.model)) {
        return identity;
    }
    std::string nqn;
    // The controller's own directory is the second place to look when the subsystem entry does not
    // give the NQN.
    if (!readKernelAttribute(subsystemClass + "/" + subsystem->second + "/subsysnqn", nqn)) {
        readKernelAttribute(controllerDirectory + "/subsysnqn", nqn);
    }
    identity.subsystemNqn = unpaddedNqn(nqn);
    if (identity.subsystemNqn.empty() && !node.empty()) {
        const std::string blockDirectory = "/sys/class/block/" + node;
        // A failed read leaves the zeros of the new identity in place. The identity still becomes
        // complete, but with both identifiers at zero key() returns an empty string, so it matches
        // no other drive.
        readIdentifierAttribute(blockDirectory + "/nguid", identity.guid);
        readIdentifierAttribute(blockDirectory + "/eui", identity.eui);
    }
    identity.complete = true;
    return identity;
}

}  // namespace nvme
}  // namespace device_finders
}  // namespace morv
