#pragma once

#include "morv/features/product_identifiers/product_identifiers_vaxelssd/Catalog.h"

// The entries of a match block, one helper per test (see TestKind).
namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace catalog {

constexpr Entry exact(const char* model) { return {TestKind::modelEquals, model}; }
constexpr Entry modelPrefix(const char* prefix) { return {TestKind::modelPrefix, prefix}; }
constexpr Entry modelContains(const char* part) { return {TestKind::modelContains, part}; }
constexpr Entry serialPrefix(const char* prefix) { return {TestKind::serialPrefix, prefix}; }
constexpr Entry firmwarePrefix(const char* prefix) { return {TestKind::firmwarePrefix, prefix}; }

}  // namespace catalog
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
