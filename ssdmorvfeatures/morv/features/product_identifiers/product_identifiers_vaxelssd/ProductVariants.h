#pragma once

#include <string>

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {

// True when `product` names `line` or one of the line's variants, letter case
// ignored. Rules that speak of "a line and its variants" (or of a Product that
// contains or begins with a line's name) test exactly this relation.
bool isLineOrVariant(const std::string& product, const std::string& line);

}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
