// Reaches the format feature's inputs and handshake flag from tests.
#pragma once

#include "morv/features/format/NVMeFormat.h"

namespace morv {
namespace test {

class FormatPeer : public features::format::NVMeFormat {
public:
    using features::format::NVMeFormat::NVMeFormat;
    core::PropertyMap& inputs() { return inputProperties; }
    bool quickFormat() const { return quickFormatRequired; }
};

}  // namespace test
}  // namespace morv
