#include "morv/core/ProductIdentifier.h"

namespace morv {
namespace core {

ProductIdentifier::ProductIdentifier() = default;

ProductIdentifier::~ProductIdentifier() = default;

void ProductIdentifier::copyFrom(const ProductIdentifier&) {}

}  // namespace core
}  // namespace morv
