// The lines whose drives the generic features treat apart, and how. A line's
// quirk is here and nowhere else: the features ask catalog::quirksOf.
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductQuirks.h"

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace catalog {

namespace {

// A row for drives of every OEM.
constexpr QuirkRow line(const std::string& product, Naming naming, Quirks quirks) {
    // Only the address of product goes into the row, so the string must outlive every copy of it.
    // The products:: constants do; a temporary would leave a dangling pointer.
    return {&product, naming, quirks, nullptr, Naming::exactly};
}

// A row for the drives of one OEM only.
constexpr QuirkRow lineOfOem(const std::string& product, Naming naming, Quirks quirks, const std::string& oem,
                             Naming oemNaming) {
    // The last two fields replace the nullptr and Naming::exactly that line() sets. The product
    // and the OEM each get their own naming rule, and the OEM string is also held by address.
    return {&product, naming, quirks, &oem, oemNaming};
}

// Rows run in alphabetical order of product. A product may have several rows under different
// naming rules: Kinik has one for the exact name and another for the line or a variant. Quirks in
// one row are joined with "|", as for Sogur.
const QuirkRow catalogQuirks[] = {
    line(products::Dopin, Naming::exactly, Quirk::quickFormatKernelRule),
    line(products::Forel, Naming::exactly, Quirk::ataDownloadForFutureUse),
    line(products::Kakar, Naming::lineOrVariant, Quirk::acceptsSlotAndCommitAction),
    lineOfOem(products::Kakar, Naming::exactly, Quirk::twoStepRevisions, oems::Generic, Naming::exactly),
    line(products::Kinik, Naming::exactly, Quirk::acceptsSlotAndCommitAction),
    line(products::Kinik, Naming::lineOrVariant, Quirk::ppidOwnSubcommand),
    line(products::Kutuk, Naming::exactly, Quirk::ataDownloadForFutureUse),
    line(products::Laror, Naming::exactly, Quirk::ataDownloadForFutureUse),
    line(products::Lemal, Naming::exactly, Quirk::acceptsSlotAndCommitAction),
    line(products::Lemal, Naming::lineOrVariant, Quirk::ppidOwnSubcommand),
    line(products::Niton, Naming::lineOrVariant, Quirk::acceptsSlotAndCommitAction),
    line(products::Resir, Naming::containing, Quirk::userDataEraseByDefault),
    line(products::Sogur, Naming::exactly, Quirk::acceptsSlotAndCommitAction | Quirk::refusesFormat),
    lineOfOem(products::Sogur, Naming::lineOrVariant, Quirk::ppidOnlyUpdate, oems::Gisor, Naming::ignoringCase),
    line(products::Sovik, Naming::exactly, Quirk::ataDownloadForFutureUse),
    line(products::Vepan, Naming::containing, Quirk::userDataEraseByDefault),
    lineOfOem(products::Vepan, Naming::lineOrVariant, Quirk::ppidOnlyUpdate, oems::Gisor, Naming::ignoringCase),
    line(products::Vital, Naming::exactly, Quirk::quickFormatKernelRule),
    line(products::Vital, Naming::lineOrVariant, Quirk::noResetAfterUpdate),
    line(products::Vuxol, Naming::exactly, Quirk::ataDownloadForFutureUse),
    lineOfOem(products::Zonun, Naming::exactly, Quirk::twoStepRevisions, oems::Generic, Naming::exactly),
};

}  // namespace

// The reference is not const, so a change a caller makes to the table is seen by later callers.
std::vector<QuirkRow>& quirkTable() {
    // The rows are copied from catalogQuirks on the first call, and later calls skip this line.
    // The language makes that first copy thread-safe; later changes get no lock here.
    static std::vector<QuirkRow> table(std::begin(catalogQuirks), std::end(catalogQuirks));
    return table;
}

}  // namespace catalog
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
