#include "morv/core/ProductIdentifier.h"

namespace morv {
namespace core {

ProductIdentifier::ProductIdentifier() = default;

ProductIdentifier::~ProductIdentifier() = default;

}  // namespace core
}  // namespace morv
