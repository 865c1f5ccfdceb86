#include "morv/features/format/BlockSet.h"

namespace morv {
namespace features {
namespace format {
namespace detail {

const std::string genericClass = "/sys/class/nvme-generic/";

}  // namespace detail
}  // namespace format
}  // namespace features
}  // namespace morv
