#include "ssdmorvfeatures/morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogShapes.h"

#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace lint {

namespace {

// A model number with a variant suffix of one to five characters.
EntryShape suffixed(int count) { return exact(count, 20, 24); }

const std::string* const generic = &oems::Generic;
const std::string* const none = nullptr;

std::vector<DetectorShape> smallLines() {
    return {
        {&products::Zosor, {plain({exact(1, 12)}, 0, generic)}, 0},
        // Four engineering names (26 to 37) and the 35-character branded name;
        // eight model numbers and four of them again with a one-letter suffix.
        {&products::Vamel, {plain({exact(5, 26, 37), exact(8, 19), exact(4, 20)}, 0, generic)}, 0},
        {&products::Guzul, {withLsi({exact(4, 19)}, 1, generic)}, 0},
        {&products::Ludos, {plain({exact(1, 18), exact(15, 19)}, 0, generic)}, 0},
        {&products::Vones, {plain({exact(1, 24), exact(7, 19)}, 0, generic)}, 0},
        {&products::Bifor, {plain({exact(2, 19), exact(2, 21)}, 1, generic)}, 0},
        {&products::Runus, {plain({exact(1, 28)}, 0, none)}, 0},
        {&products::Lobos, {plain({exact(2, 19)}, 1, generic)}, 0},
        {&products::Kutuk, {plain({exact(2, 20)}, 1, generic)}, 0},
        {&products::Sison, {plain({exact(1, 9)}, 0, generic)}, 0},
        {&products::Minos, {plain({exact(10, 25, 42)}, 0, none)}, 0},
        {&products::Bilek, {plain({exact(2, 19)}, 1, generic), plain({exact(7, 19)}, 2, generic)}, 0},
        {&products::Nobun, {plain({exact(2, 19)}, 1, generic)}, 0},
        {&products::Dikik, {withFormFactor({exact(6, 13)}, 0, generic, false, &form_factor::M_2)}, 0},
        // The two engineering names' lengths are open: one shorter than a
        // model number, one longer than the suffixed one.
        {&products::Muvus, {plain({exact(5, 19), exact(1, 23), exact(1, 7, 18), exact(1, 24, 64)}, 1, generic)}, 0},
        {&products::Kokuk,
         {withFormFactor({exact(1, 28), exact(3, 19)}, 0, generic, false, &form_factor::U_2_15mm)}, 0},
        {&products::Sovik, {plain({exact(1, 19), exact(1, 7, 18), exact(1, 20, 64)}, 1, generic)}, 0},
        {&products::Zikin, {plain({exact(1, 14), exact(1, 25)}, 0, generic)}, 0},
        {&products::Lorok,
         {plain({exact(2, 7, 18), exact(1, 25, 64), exact(6, 19), exact(4, 21), exact(1, 22), exact(1, 24)}, 1,
                generic)},
         0},
    };
}

std::vector<DetectorShape> firstCallsAndPrefixLines() {
    return {
        // Block 1: 34 bare prefixes, the 15-character and three 16-character
        // bare models, the codename alone and with a boot-loader tag.
        {&products::Kidas,
         {plain({prefix(34, 14), exact(1, 15), exact(3, 16), exact(1, 19), exact(1, 30)}, 0, generic),
          plain({exact(1, 24)}, 0, none)},
         0},
        {&products::Mopol,
         {plain({exact(7, 19)}, 1, generic), plain({exact(6, 20)}, 1, &oems::Liros), plain({exact(3, 20)}, 1, &oems::Taken),
          plain({exact(3, 20)}, 1, &oems::Gisor), plain({exact(6, 19)}, 2, generic), plain({exact(3, 20)}, 2, &oems::Liros),
          plain({exact(3, 20)}, 2, &oems::Taken), plain({exact(3, 20)}, 2, &oems::Gisor)},
         0},
        {&products::Kunek,
         {withLsi({exact(1, 19)}, 0, generic, true), withLsi({exact(1, 19)}, 0, generic, true),
          withLsi({exact(1, 35)}, 0, &oems::Gisor, true), withLsi({exact(1, 35)}, 0, &oems::Gisor, true)},
         0},
        {&products::Deval, {plain({exact(8, 24, 37)}, 0, none), plain({exact(1, 26)}, 0, generic)}, 0},
        {&products::Putel,
         {withLsi({exact(6, 19)}, 1, generic), withLsi({exact(6, 20)}, 1, &oems::Liros),
          withLsi({exact(6, 20)}, 1, &oems::Taken)},
         0},
        {&products::Todek, {plain({exact(2, 19), exact(2, 21)}, 1, generic), plain({exact(1, 20)}, 1, &oems::Liros)}, 0},
        {&products::Limuk, {plain({serial(8, 2)}, 0, none)}, 0},
        {&products::Nobis, {plain({prefix(2, 19)}, 1, generic)}, 0},
        {&products::Tazir, {plain({exact(1, 19), exact(1, 30)}, 1, generic)}, 0},
    };
}

std::vector<DetectorShape> callsTenTo24() {
    // One block per model number, each with its own ConfigID.
    std::vector<BlockShape> mutes(6, withFormFactor({exact(1, 19)}, 1, generic, true, &form_factor::M_2));
    mutes.insert(mutes.end(), 4, withFormFactor({suffixed(1)}, 1, &oems::Taken, true, &form_factor::M_2));
    std::vector<BlockShape> mupus(3, withFormFactor({exact(1, 19)}, 1, generic, true, &form_factor::_2_5));
    mupus.insert(mupus.end(), 3, withFormFactor({exact(1, 19)}, 1, generic, true, &form_factor::M_2));
    return {
        {&products::Tazeb,
         {plain({exact(32, 19), exact(1, 20)}, 1, generic), plain({exact(7, 20), exact(3, 11)}, 1, &oems::Liros),
          plain({suffixed(6)}, 1, &oems::Taken), plain({suffixed(10)}, 1, &oems::Kutis),
          plain({suffixed(1), exact(2, 40)}, 1, &oems::Namul)},
         0},
        {&products::Bukar,
         {plain({exact(1, 27), exact(1, 31), exact(1, 40)}, 0, none), plain({exact(1, 23)}, 0, generic)}, 0},
        // Every block writes LSI; block 5 holds ten model numbers and the
        // 19-character controller default.
        {&products::Nuvin,
         {withLsi({suffixed(6)}, 1, &oems::Taken), withLsi({suffixed(2)}, 1, &oems::Taken, true),
          withLsi({suffixed(2)}, 1, &oems::Taken, true), withLsi({suffixed(10)}, 1, &oems::Sazir),
          withLsi({exact(11, 19)}, 1, generic), withLsi({suffixed(10)}, 1, &oems::Liros),
          withLsi({suffixed(10)}, 1, &oems::Gisor), withLsi({suffixed(1)}, 1, &oems::Neser)},
         0},
        {&products::Buton,
         {plain({exact(10, 21, 39)}, 0, none),
          withFormFactor({exact(4, 22, 31), exact(6, 13)}, 0, generic, false, &form_factor::_2280)},
         0},
        {&products::Zupen,
         {plain({exact(8, 19), exact(6, 20)}, 1, generic), plain({exact(4, 12)}, 1, &oems::Tumal),
          plain({exact(5, 19), exact(16, 20), exact(12, 21)}, 1, &oems::Namul)},
         0},
        // Block 1: four model numbers and the 19-character spelling of the
        // codename, four suffixed, the 26-character spelling.
        {&products::Gakuk,
         {plain({exact(5, 19), exact(4, 20), exact(1, 26)}, 1, generic), plain({exact(6, 16)}, 1, &oems::Liros),
          plain({exact(1, 40)}, 1, &oems::Mimol), plain({exact(6, 14), exact(3, 20)}, 1, &oems::Sazir),
          plain({suffixed(6)}, 1, &oems::Namul)},
         0},
        {&products::Mutes, mutes, 0},
        // Block 1: the 18-character engineering name, seven model numbers and
        // three more engineering names (up to 36).
        {&products::Vomus,
         {plain({exact(1, 18), exact(7, 19), exact(3, 20, 36)}, 1, generic), plain({suffixed(4)}, 1, &oems::Namul),
          plain({exact(3, 19), exact(3, 20), exact(1, 22), exact(1, 23)}, 2, generic),
          plain({suffixed(3)}, 2, &oems::Namul), plain({exact(3, 19)}, 3, generic),
          plain({suffixed(3)}, 3, &oems::Namul)},
         0},
        // Block 1: three model numbers and the 19-character codename, three
        // bare part numbers.
        {&products::Tamos,
         {plain({exact(4, 19), exact(3, 13)}, 1, generic), plain({suffixed(1)}, 1, &oems::Kutis),
          plain({exact(3, 19)}, 2, generic), plain({suffixed(1)}, 2, &oems::Kutis)},
         0},
        {&products::Mupus, mupus, 0},
        {&products::Forel,
         {plain({exact(19, 19)}, 1, generic), plain({suffixed(4), exact(11, 11)}, 1, &oems::Liros),
          plain({suffixed(8), exact(1, 39), exact(6, 40)}, 1, &oems::Taken), plain({suffixed(4)}, 1, &oems::Ninul),
          plain({suffixed(12), exact(11, 14)}, 1, &oems::Gisor)},
         0},
    };
}

}  // namespace

// The first lines (calls 1 to 24) and the small lines among later calls.
std::vector<DetectorShape> shapesFirstAndSmallLines() {
    std::vector<DetectorShape> shapes;
    for (const auto& group : {smallLines(), firstCallsAndPrefixLines(), callsTenTo24()}) {
        shapes.insert(shapes.end(), group.begin(), group.end());
    }
    return shapes;
}

}  // namespace lint
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
