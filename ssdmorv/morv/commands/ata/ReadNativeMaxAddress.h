#pragma once

#include "morv/commands/ata/NonDataCommand.h"

namespace morv {
namespace commands {
namespace ata {

// READ NATIVE MAX ADDRESS.
class ReadNativeMaxAddress : public NonDataCommand {
public:
    ReadNativeMaxAddress();
};

}  // namespace ata
}  // namespace commands
}  // namespace morv
