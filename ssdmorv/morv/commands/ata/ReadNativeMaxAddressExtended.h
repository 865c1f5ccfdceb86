#pragma once

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// READ NATIVE MAX ADDRESS EXT.
class ReadNativeMaxAddressExtended : public NonDataCommand {
public:
    ReadNativeMaxAddressExtended();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
