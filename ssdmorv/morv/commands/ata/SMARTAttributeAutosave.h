#pragma once

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// SMART ENABLE/DISABLE ATTRIBUTE AUTOSAVE.
class SMARTAttributeAutosave : public NonDataCommand {
public:
    SMARTAttributeAutosave();

    void enableAutosave();
    void disableAutosave();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
