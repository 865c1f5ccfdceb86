#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "morv/core/Payload.h"
#include "morv/core/Property.h"
#include "morv/core/PropertyMap.h"
#include "morv/core/Status.h"
#include "morv/device_finders/linux/device_finder_nvme/DriveIdentity.h"
#include "morv/features/format/Format.h"
#include "morv/features/format/NamespaceUse.h"

namespace morv {
namespace features {
namespace format {

// Formats one NVMe namespace with Format NVM. Inputs (byte values unless
// noted): LBAFormat, MetadataSettings, ProtectionInformation,
// ProtectionInformationLocation, SecureEraseSetting and NamespaceId (32 bits).
// By default the namespace is formatted again as it is formatted now, with a
// cryptographic erase (a user-data erase on the Resir and Vepan lines).
//
// Format NVM on namespace 0 or FFFFFFFFh formats every namespace of the
// controller. Such a namespace is refused unless the caller chose it: set it
// with setNamespaceId or hand it over in the constructor's map.
//
// A namespace behind a kernel block node is refused while the system uses it
// or any namespace the format reaches (see erasedNamespaces), through any
// block device that reaches their blocks (see NamespaceUse::inUse); the
// format holds their nodes exclusively until the command has completed,
// flushes their page cache right before the first command that changes the
// drive (a node that cannot be flushed refuses the format) and drops it
// again once the command has completed. A
// namespace reached through the user-space driver's socket has no such node
// and is not checked.
class NVMeFormat : public Format {
public:
    explicit NVMeFormat(std::shared_ptr<core::Device> device);
    // Inputs missing from the map take the drive's defaults; given ones keep
    // their value and type.
    NVMeFormat(std::shared_ptr<core::Device> device, const core::PropertyMap& inputProperties);
    ~NVMeFormat() override;

    // Runs the checks, then one Format NVM with a two-hour time-out, wrapped
    // in the quick-format handshake where the checks asked for it. Progress
    // 10, 50, 100.
    //
    // Right before the command the checks also ask what they need:
    // Identify Controller's Format NVM Attributes, the node's namespace id
    // (NVME_IOCTL_ID, where the drive has a namespace node: the kernel
    // answers it for its own node, the user-space driver for its socket)
    // and Identify Namespace of the drive's namespace (unless the caller
    // chose the namespace). They come before any other controller is asked
    // its identity and, after expectErased, before the namespaces the format
    // erases are worked out again; after expectIdentity the drive's identity
    // is read next. A controller that does not give them gets
    // no command: "The command was detected to have timed-out." when a read
    // timed out, "Failed to retrieve data from selected device." for any
    // other failure.
    core::Status format() override;
    core::Status canRun() override;

    // Called once by format when every check has passed, right before the
    // first command that changes the drive; not at all when a check
    // refuses.
    void onStarting(std::function<void()> notice);

    // The namespace nodes the format erases, in name order: the drive's own
    // node, or every namespace of its NVM subsystem when the drive formats
    // them all at once (Identify Controller FNA bit 0, or bit 1 with a secure
    // erase; a drive whose FNA cannot be read counts as one that does). For
    // a drive reached through the user-space driver, the namespace sockets
    // the driver serves for its controller and for every other controller of
    // the drive (see DriverSubsystem.h). Sends Identify Controller only when
    // there are other namespaces or other driver controllers; during the
    // checks of format, the controller's own reads first (see format).
    std::vector<std::string> erasedNamespaces();
    // The same; `unsure` gets those of them that belong to a driver
    // controller which may not be of the drive (it did not tell its
    // identity, or the drive did not tell its own).
    std::vector<std::string> erasedNamespaces(std::vector<std::string>& unsure);

    // What the caller's confirmation of the format named: the nodes it
    // erases and those of them marked as possibly not of the drive (as
    // erasedNamespaces gave them). From then on the checks refuse with "The
    // drive changed while the format was being confirmed; it was not
    // formatted." when the format would erase other nodes, or mark them
    // otherwise, with a note naming the first difference. Without it the
    // checks compare nothing.
    void expectErased(std::vector<std::string> nodes, std::vector<std::string> unsure);

    // The identity the drive's controller tells now: its serial and model
    // numbers, its NVM subsystem's NQN and, when that is empty, the NGUID
    // and EUI64 of the drive's namespace. A kernel controller's come from
    // sysfs (/sys/class/nvme/<controller>, its subsystem's subsysnqn, the
    // namespace node's nguid and eui), so a controller name the kernel gave
    // to another drive tells that drive's; a socket of the user-space driver
    // is asked its Identify Controller data and, without an NQN, its
    // Identify Namespace data, each asked a second time when the reply is
    // lost or spoilt, and, with `untold` askedAgain, when it tells nothing.
    // Incomplete when they cannot be read, `failure` then saying how (as
    // format's own reads do).
    device_finders::nvme::DriveIdentity driveIdentity(
        core::Status& failure,
        device_finders::nvme::UntoldAnswer untold = device_finders::nvme::UntoldAnswer::taken);
    // What the caller's confirmation of the format read as the drive's
    // identity (driveIdentity). From then on the checks before a format read
    // it again once the controller has answered its own reads, and refuse
    // with "The drive changed while the format was being confirmed; it was
    // not formatted." when it differs, with a note that names both
    // ("/dev/nvme0n1 now answers as serial S2 model M2, not the drive that
    // was confirmed (serial S1 model M1)"), when its serial and model
    // numbers are not those the listing read (the drive's properties), nor
    // its NQN (without one: its namespace's NGUID and EUI64) where the
    // listing read it (see device_finders::nvme::keepListedIdentity), the
    // note then ending "not the drive that was listed (...)", or
    // when the confirmation read no identity of a driver socket. An
    // identity that cannot be read again refuses as the controller's own
    // reads do; a kernel controller whose identity sysfs did not show at the
    // confirmation is compared with the listing alone, through its Identify
    // Controller data when sysfs shows none now either.
    void expectIdentity(device_finders::nvme::DriveIdentity identity);

    // One line on the last refusal that says more than its status: the use
    // that kept the drive from being formatted ("/dev/nvme1n1 is mounted on
    // /data"), how the drive differs from what the confirmation named, or
    // the node whose cache could not be flushed; after a format that was
    // sent, a node whose cache could not be dropped. Empty when there is
    // none.
    const std::string& getRefusalNote() const;

    // Set Features E3h with 80h; any refusal is "Failed to format drive.".
    core::Status enableQuickFormat();
    // Polls Get Features E3h every 5 seconds until its value is 0, for at
    // most 1880 seconds.
    core::Status getQuickFormatStatus();

    void setLBAFormat(uint8_t value);
    void setMetadataSettings(uint8_t value);
    void setProtectionInformation(uint8_t value);
    void setProtectionInformationLocation(uint8_t value);
    void setSecureEraseSetting(uint8_t value);
    void setNamespaceId(uint32_t value);

    // The first value byte of the entry with the definition's key (case
    // ignored); 0 when there is none or it is empty.
    static uint8_t getUint8Property(const core::PropertyMap& map, const core::Property& definition);

protected:
    // Set by canRun for the drives and kernels that need the handshake; never
    // cleared.
    bool quickFormatRequired;

private:
    void applyDriveDefaults(bool keepGivenInputs);
    void storeNamespaceId(uint32_t value);
    void replaceInput(const core::Property& input);
    void applyKernelRule();
    // Whether Format NVM reaches every namespace of the subsystem.
    bool formatsEveryNamespace(uint8_t secureErase);
    // The first refusal among the namespaces the format erases (the drive's
    // own and, when it reaches them, the others): a partition seen through
    // any node of theirs, nodes other than the confirmation named (see
    // expectErased), or a use of their blocks; before a format also the
    // controller's own reads that those rest on (see format). Success when
    // there is none.
    core::Status checkErasedNamespaces(bool force);
    // Identify Controller's Format NVM Attributes byte; nothing when the
    // controller does not give it, `failure` then saying how. The checks
    // before a format ask once and use the answer for every question.
    std::optional<uint8_t> readFormatAttributes(core::Status& failure);
    // The reads the format needs from the controller right before it is
    // sent (see format); the first that fails refuses.
    core::Status checkControllerAnswers(uint32_t namespaceId);
    // The same, asked once during the checks before a format and the answer
    // kept for the rest of them.
    core::Status controllerAnswers(uint32_t namespaceId);
    // The id is one the checks let through (see the class comment).
    bool namespaceUsable(uint32_t namespaceId) const;
    // The drive's identity read again and compared with what the
    // confirmation read (see expectIdentity); the refusal, or success.
    core::Status checkIdentity();

    // The caller chose the namespace (see the class comment).
    bool namespaceChosen;
    // Set by format around its canRun: the exclusive hold the checks take
    // lasts until the command has completed (canRun alone lets go), and the
    // controller must answer what the checks ask.
    bool keepHold;
    // The Format NVM Attributes read during the checks before a format (see
    // readFormatAttributes).
    bool formatAttributesAsked;
    std::optional<uint8_t> formatAttributes;
    core::Status formatAttributesFailure;
    // The Identify Controller data that answer came in.
    core::Payload controllerData;
    // What controllerAnswers found during the checks before a format.
    bool controllerAnswersAsked;
    core::Status controllerAnswersResult;
    // What the confirmation named (see expectErased).
    bool erasedExpected;
    std::vector<std::string> expectedNodes;
    std::vector<std::string> expectedUnsure;
    bool identityExpected;
    device_finders::nvme::DriveIdentity expectedIdentity;
    // The identity checkIdentity read during the checks before a format;
    // the other driver controllers are compared with it.
    bool ownIdentityRead;
    device_finders::nvme::DriveIdentity ownIdentity;
    std::function<void()> startingNotice;
    NamespaceHold hold;
    std::string refusalNote;
};

}  // namespace format
}  // namespace features
}  // namespace morv
