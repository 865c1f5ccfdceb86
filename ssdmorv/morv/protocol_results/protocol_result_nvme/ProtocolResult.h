#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "morv/core/Clonable.h"
#include "morv/core/Payload.h"
#include "morv/core/ProtocolResult.h"
#include "morv/core/Status.h"
#include "morv/protocol_results/protocol_result_nvme/Completion.h"

namespace morv {
namespace protocol_results {
namespace nvme {

extern const std::string protocolName;  // "NVME"

// The 16-byte completion queue entry that the controller posted for one NVMe
// command. Command paths report any NVMe error only as the general "NVMe
// command reported a problem."; callers that need the detailed status ask
// getStatus, and callers that need the command-specific result read the entry.
class ProtocolResult : public core::Clonable<ProtocolResult, core::ProtocolResult> {
public:
    ProtocolResult();
    ~ProtocolResult() override;

    std::string toString() const override;
    std::unique_ptr<core::xml::XmlObject> toXml() const override;

    // The entry's bytes are shared with every copy of the handle.
    core::Payload& getCompletionQueueEntry();
    const core::Payload& getCompletionQueueEntry() const;
    void setCompletionQueueEntry(const core::Payload& entry);

    // The decoded status of the entry. An entry shorter than 16 bytes (a
    // result that no command path filled) has no status field to read: it
    // gives "NVMe command reported a problem.", never success.
    core::Status getStatus() const;

    // The decoded entry; nothing for an entry shorter than 16 bytes.
    std::optional<Completion> getCompletion() const;
    // The field-by-field breakdown of 16 entry bytes.
    static std::string completionQueueEntryToString(const uint8_t* entry);

private:
    core::Payload completionQueueEntry;
};

}  // namespace nvme
}  // namespace protocol_results
}  // namespace morv
