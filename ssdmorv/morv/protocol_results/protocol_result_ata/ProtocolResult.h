#pragma once

#include <memory>
#include <string>

#include "morv/commands/ata/TaskFile.h"
#include "morv/core/Clonable.h"
#include "morv/core/ProtocolResult.h"
#include "morv/core/Status.h"

namespace morv {
namespace protocol_results {
namespace ata {

// The protocol name of ATA results: "ATA".
extern const std::string protocolName;

// The registers a drive returned for one ATA command, and the decision
// whether the command failed.
class ProtocolResult : public core::Clonable<ProtocolResult, core::ProtocolResult> {
public:
    ProtocolResult();
    ~ProtocolResult() override;

    std::string toString() const override;
    std::unique_ptr<core::xml::XmlObject> toXml() const override;

    const commands::ata::TaskFile& getCurrentTaskFile() const { return currentTaskFile; }
    const commands::ata::TaskFile& getPreviousTaskFile() const { return previousTaskFile; }
    void setCurrentTaskFile(const commands::ata::TaskFile& taskFile) { currentTaskFile = taskFile; }
    void setPreviousTaskFile(const commands::ata::TaskFile& taskFile) { previousTaskFile = taskFile; }

    // A returned Status register with ERR (bit 0) or BSY (bit 7) set is a
    // failure: "ATA command reported a problem." A busy drive has not
    // finished the command, so its registers never count as success.
    core::Status checkErrorResult() const;

private:
    commands::ata::TaskFile currentTaskFile;
    commands::ata::TaskFile previousTaskFile;
};

}  // namespace ata
}  // namespace protocol_results
}  // namespace morv
