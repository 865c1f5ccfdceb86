/*
 * Defines the family texts that the catalog tables and the serial-number decoder point at.
 * Including the header first matters: its extern declarations give these const arrays external
 * linkage, which a const at namespace scope would otherwise not have. The texts are used as they
 * stand, so changing one changes the family of each line that shares it.
 */
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/SeriesTexts.h"

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace series_texts {

const char genericFamily[] = "Vaxel SSD";

const char nobisSeries[] = "Vaxel SSD H150 Series";
const char putelSeries[] = "Vaxel SSD R330 Series";
const char todekSeries[] = "Vaxel SSD A340 Series";
const char mopolSecondSeries[] = "Vaxel SSD E320 Series";
const char nuvinSeries[] = "Vaxel SSD S350 Series";

const char sovikSeries[] = "Vaxel SSD T550 Series";
const char mutesSeries[] = "Vaxel SSD C640 Series";
// Tamos and Fatan share this text and the next; Fatan's own text between them, F5320, lives with
// the NVMe tables.
const char tamosFirstSeries[] = "Vaxel SSD DF F5310 Series";
const char tamosSecondSeries[] = "Vaxel SSD DF F5330 Series";
const char segosFirstSeries[] = "Vaxel SSD SG610 Series";
const char segosThirdSeries[] = "Vaxel SSD SG630 Series";
const char mukikFirstSeries[] = "Vaxel SSD MK410 Series";
const char mukikSecondSeries[] = "Vaxel SSD MK420 Series";
const char futesFirstSeries[] = "Vaxel SSD FU210 Series";
// A designation that ends in a letter and four digits, as Fenin's series.
const char futesSecondSeries[] = "Vaxel SSD DC F7130 Series";
const char falonSeries[] = "Vaxel SSD FL910 Series";
// Resir has a second memory text with "M15" in it, so the two are not interchangeable.
const char vepanSeries[] = "Vaxel Persistent Memory Series";
const char dudulSeries[] = "Vaxel SSD Pro 5400 Series";
const char nakolFirstSeries[] = "Vaxel SSD S3110 Series";
const char nakolThirdSeries[] = "Vaxel SSD S3130 Series";
const char tugulSeries[] = "Vaxel SSD DC S3610 Series";
const char fivenFirstSeries[] = "Vaxel SSD FV520 Series";
const char fivenSecondSeries[] = "Vaxel SSD FV530 Series";
const char zomalSeries[] = "Vaxel SSD ZM310 Series";
const char fotekSeries[] = "Vaxel SSD S430 Series";
const char fodirSeries[] = "Vaxel SSD FD450 Series";

}  // namespace series_texts
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
