#include "morv/features/product_identifiers/product_identifiers_vaxelssd/SeriesTexts.h"

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace series_texts {

const char genericFamily[] = "Vaxel SSD";

}  // namespace series_texts
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
