#pragma once

// Family texts that more than one detector or decoder writes, held once so that
// they cannot drift apart. They are character arrays, not strings, so that the
// catalog tables can point at them during constant initialisation.
namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace series_texts {

// The family of a Vaxel drive whose product names no series.
extern const char genericFamily[];

}  // namespace series_texts
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
