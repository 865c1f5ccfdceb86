// What tells one NVMe drive (one NVM subsystem) from another, as the drive
// itself reports it. The listing groups the nodes of one namespace by it, and
// the tool's update of every drive sends one controller's firmware once per
// drive by it: both must tell drives apart alike, or a drive the listing shows
// on its own would be taken for another one and be left un-updated.
//
// Some makers report one NQN for every unit and a blank or shared serial
// number, so the serial and model numbers (every byte as reported, only the
// trailing spaces that pad them left out) and the subsystem's NQN (or, when
// the NQN is empty, the namespace's NGUID and EUI64) must all agree, and a
// value that tells nothing apart (a blank serial or model, an NQN or
// identifiers of all zero or all FFh bytes) names no drive.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "morv/core/Property.h"
#include "morv/core/PropertyMap.h"
#include "morv/device_finders/linux/device_finder_nvme/NvmeSysfs.h"

namespace morv {
namespace core {
class CommandPath;
class Payload;
class Status;
}

namespace device_finders {
namespace nvme {

struct DriveIdentity {
    // Kernel controllers: their NVM subsystem's sysfs entry; driver sockets:
    // empty. Controllers reached through the kernel and through the driver
    // never meet, nor do two subsystem entries the kernel keeps apart.
    std::string route;
    // Without the NULs and spaces that pad it.
    std::string subsystemNqn;
    std::string serial;
    std::string model;
    // The namespace's NGUID and EUI64; read only when the NQN is empty.
    std::array<uint8_t, 16> guid{};
    std::array<uint8_t, 8> eui{};
    // Every read the identity needs was answered.
    bool complete = false;

    // Equal for two identities of one drive; empty when the identity names
    // no one drive.
    std::string key() const;
    // Both name one drive.
    bool sameDrive(const DriveIdentity& other) const;
    // `other` may be of this drive although nothing tells: both are
    // complete and report no NQN, the route and the serial and model
    // numbers are equal and not blank, and `other`'s namespace NGUID and
    // EUI64 each tell nothing (all zero or all FFh bytes), as a controller
    // answers Identify Namespace for a namespace id it does not have.
    bool mayBeSameDriveUntold(const DriveIdentity& other) const;

    // What first tells this identity, read again, from `earlier` (a
    // complete one): none when it tells nothing at all (untold), then the
    // serial and model numbers, the NQN and, without one, the namespace's
    // NGUID and EUI64. Where the kernel shows the controller (the route) is
    // left out: a drive the kernel finds again may get another subsystem
    // entry, and is the same drive.
    enum class Change { none, untold, serialOrModel, subsystemNqn, namespaceIdentifiers };
    Change changeFrom(const DriveIdentity& earlier) const;
};

// The serial and model numbers, the NQN and the firmware revision of
// Identify Controller data already read; false (nothing changed) when the
// data is too short to hold them.
bool controllerDataIdentity(const core::Payload& data, DriveIdentity& identity, std::string& firmwareRevision);

// What the listing read of a drive's identity beyond the serial and model
// numbers it keeps anyway stays with the drive's device, so that whoever acts
// on the drive later can tell it is still the drive that was listed: the
// subsystem's NQN (kept when empty too) and, without one, the namespace's
// NGUID and EUI64 (the device attributes NGUID and EUI64, each the
// identifier's bytes read as one number, the first byte the highest).
// Nothing is kept of an incomplete identity.
core::Property subsystemNqnAttribute();
void keepListedIdentity(core::PropertyMap& properties, const DriveIdentity& identity);
// The NQN and, without one, the NGUID and EUI64 kept by keepListedIdentity
// (route, serial and model left empty); false when the listing kept none.
bool listedIdentity(const core::PropertyMap& properties, DriveIdentity& identity);
// What first tells the identity `now` from the one the listing kept with the
// drive's device, by DriveIdentity::changeFrom with the serial and model
// numbers left out (the device keeps those as the drive's block shows them):
// the NQN, or without one the NGUID and EUI64. None when the listing kept
// none. `listed` gets what was kept, with `now`'s serial and model numbers.
DriveIdentity::Change changeFromListed(const core::PropertyMap& properties, const DriveIdentity& now,
                                       DriveIdentity& listed);

// How an identity read takes an answer that tells nothing: Identify
// Controller data whose serial or model number is blank (spaces, NULs or
// all FFh bytes) or whose NQN is all FFh bytes (one of NULs is none), or,
// without an NQN, Identify Namespace data whose NGUID and EUI64 both tell
// nothing.
// A read whose answer is kept to compare the drive with later (the
// listing's, the format's confirmation, update-all's before the first
// update) asks once more, as for a lost answer, and keeps the answer that
// tells; what tells nothing twice is kept as it was first read. A read that
// compares the drive with such an answer takes what it gets: a drive that
// answers blank now is not the drive that told.
enum class UntoldAnswer { taken, askedAgain };

// The serial and model numbers and the NQN a controller reports in its
// Identify Controller data, read through its admin path; asked a second time
// when the first answer is lost, garbled, cut or late. False (the identity
// left as it was) when neither answer is usable.
bool readControllerIdentity(core::CommandPath& adminPath, DriveIdentity& identity,
                            UntoldAnswer untold = UntoldAnswer::taken);
// The same read, which also gives the firmware revision (FR) the same answer
// reports, without the spaces that pad it.
bool readControllerIdentity(core::CommandPath& adminPath, DriveIdentity& identity, std::string& firmwareRevision);
// The NGUID and EUI64 of namespace `nsid` from its Identify Namespace data,
// asked the same way.
bool readNamespaceIdentifiers(core::CommandPath& adminPath, uint32_t nsid, DriveIdentity& identity,
                              UntoldAnswer untold = UntoldAnswer::taken);
// Both, the namespace's only when the controller reports no NQN: the
// identity of a controller that tells it only when asked (a socket of the
// user-space driver). Incomplete when a read fails twice.
DriveIdentity reportedIdentity(core::CommandPath& adminPath, uint32_t nsid,
                               UntoldAnswer untold = UntoldAnswer::taken);
// The same; when the identity is incomplete, `failure` gets the status of
// the last answer that was not usable (a system error EIO for short data),
// otherwise success.
DriveIdentity reportedIdentity(core::CommandPath& adminPath, uint32_t nsid, core::Status& failure,
                               UntoldAnswer untold = UntoldAnswer::taken);

// Which NVM subsystem entry (/sys/class/nvme-subsystem/*/) each kernel
// controller ("nvme0", ...) belongs to.
std::map<std::string, std::string> kernelSubsystems();
// A kernel controller's identity from sysfs alone, without a command to the
// drive: its subsystem entry, serial and model numbers and the subsystem's
// NQN, and, when the NQN is empty, the NGUID and EUI64 of the namespace
// whose block node is `node` ("nvme0n1"; empty: none). Incomplete when the
// controller is in no subsystem entry or its serial or model cannot be read.
DriveIdentity kernelIdentity(const std::string& controller, const std::string& node,
                             const std::map<std::string, std::string>& subsystemOf);

}  // namespace nvme
}  // namespace device_finders
}  // namespace morv
