#pragma once

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// GET NATIVE MAX ADDRESS EXT (accessible max address feature 00h).
class GetNativeMaxAddressExtended : public NonDataCommand {
public:
    GetNativeMaxAddressExtended();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
