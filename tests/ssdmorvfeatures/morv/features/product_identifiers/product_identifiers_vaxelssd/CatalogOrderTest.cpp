/*
 * Pins the catalog order by comparing what ProductIdentifier::catalogOrder() returns with a table
 * written out by hand. The two are walked side by side, and each call must agree with its row in
 * position, name, detect function, product and protocol. Adding, removing or moving a detector
 * therefore means editing the table in the same way and renumbering the rows after it, and a
 * change in the number of detectors also means updating both expected sizes. The rows hold plain
 * texts and numbers, so the test does not take its expectations from the catalog it checks.
 */
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductIdentifier_VaxelSSD.h"

#include <string>

#include <gtest/gtest.h>


namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {
namespace catalog_order_test {

// One row of the expected order. All fields are constants or addresses of functions, so the table
// depends on nothing that catalogOrder() computes.
struct Expected {
    // Counts from 1, while the array index counts from 0, so the row at index 0 holds position 1
    // and the row at index 116 holds position 117.
    int position;
    // Compared with the name stored in the catalog call, and also printed as the message of later
    // comparisons, so a failure names the detector and not just an index.
    const char* name;
    // An ordinary function pointer, which can hold the detect functions because they are static
    // members. Comparing it as well as the name catches an entry whose name belongs to one
    // detector and whose function belongs to another.
    void (*detect)(core::Device&);
    // Written as a literal and not taken from the product constants, so a change to the text of a
    // constant fails here too.
    const char* product;
    // Also a literal, for the same reason. It is compared character by character, so the spelling
    // and the upper case have to stay as the catalog has them.
    const char* protocol;
};

// The catalog order: a later detector overrides an earlier one, so every row
// matters.
const Expected expectedOrder[] = {
    {1, "detectKidas", &ProductIdentifier::detectKidas, "Kidas", "SCSI"},
    {2, "detectMopol", &ProductIdentifier::detectMopol, "Mopol", "ATA"},
    {3, "detectZosor", &ProductIdentifier::detectZosor, "Zosor", "ATA"},
    {4, "detectVamel", &ProductIdentifier::detectVamel, "Vamel", "NVME"},
    {5, "detectKunek", &ProductIdentifier::detectKunek, "Kunek", "ATA"},
    {6, "detectDeval", &ProductIdentifier::detectDeval, "Deval", "UART"},
    {7, "detectGuzul", &ProductIdentifier::detectGuzul, "Guzul", "ATA"},
    {8, "detectPutel", &ProductIdentifier::detectPutel, "Putel", "ATA"},
    {9, "detectTodek", &ProductIdentifier::detectTodek, "Todek", "ATA"},
    {10, "detectTazeb", &ProductIdentifier::detectTazeb, "Tazeb", "NVME"},
    {11, "detectLudos", &ProductIdentifier::detectLudos, "Ludos", "ATA"},
    {12, "detectBukar", &ProductIdentifier::detectBukar, "Bukar", "NVME"},
    {13, "detectVones", &ProductIdentifier::detectVones, "Vones", "NVME"},
    {14, "detectNuvin", &ProductIdentifier::detectNuvin, "Nuvin", "ATA"},
    {15, "detectButon", &ProductIdentifier::detectButon, "Buton", "UART"},
    {16, "detectBifor", &ProductIdentifier::detectBifor, "Bifor", "ATA"},
    {17, "detectZupen", &ProductIdentifier::detectZupen, "Zupen", "NVME"},
    {18, "detectGakuk", &ProductIdentifier::detectGakuk, "Gakuk", "NVME"},
    {19, "detectMutes", &ProductIdentifier::detectMutes, "Mutes", "NVME"},
    {20, "detectRunus", &ProductIdentifier::detectRunus, "Runus", "NVME"},
    {21, "detectVomus", &ProductIdentifier::detectVomus, "Vomus", "NVME"},
    {22, "detectTamos", &ProductIdentifier::detectTamos, "Tamos", "NVME"},
    {23, "detectMupus", &ProductIdentifier::detectMupus, "Mupus", "ATA"},
    {24, "detectForel", &ProductIdentifier::detectForel, "Forel", "ATA"},
    {25, "detectZomal", &ProductIdentifier::detectZomal, "Zomal", "ATA"},
    {26, "detectSegos", &ProductIdentifier::detectSegos, "Segos", "NVME"},
    {27, "detectMukik", &ProductIdentifier::detectMukik, "Mukik", "ATA"},
    {28, "detectMesin", &ProductIdentifier::detectMesin, "Mesin", "ATA"},
    {29, "detectFalon", &ProductIdentifier::detectFalon, "Falon", "NVME"},
    {30, "detectBulal", &ProductIdentifier::detectBulal, "Bulal", "ATA"},
    {31, "detectDopin", &ProductIdentifier::detectDopin, "Dopin", "NVME"},
    {32, "detectLaror", &ProductIdentifier::detectLaror, "Laror", "ATA"},
    {33, "detectDolis", &ProductIdentifier::detectDolis, "Dolis", "NVME"},
    {34, "detectFotek", &ProductIdentifier::detectFotek, "Fotek", "ATA"},
    {35, "detectFutes", &ProductIdentifier::detectFutes, "Futes", "NVME"},
    {36, "detectTugul", &ProductIdentifier::detectTugul, "Tugul", "ATA"},
    {37, "detectRaful", &ProductIdentifier::detectRaful, "Raful", "NVME"},
    {38, "detectDudul", &ProductIdentifier::detectDudul, "Dudul", "ATA"},
    {39, "detectFiven", &ProductIdentifier::detectFiven, "Fiven", "ATA"},
    {40, "detectVoves", &ProductIdentifier::detectVoves, "Voves", "ATA"},
    {41, "detectVebak", &ProductIdentifier::detectVebak, "Vebak", "SCSI"},
    {42, "detectVivok", &ProductIdentifier::detectVivok, "Vivok", "NVME"},
    {43, "detectLetus", &ProductIdentifier::detectLetus, "Letus", "ATA"},
    {44, "detectLobos", &ProductIdentifier::detectLobos, "Lobos", "ATA"},
    {45, "detectVupin", &ProductIdentifier::detectVupin, "Vupin", "NVME"},
    {46, "detectZemra", &ProductIdentifier::detectZemra, "Zemra", "NVME"},
    {47, "detectFodir", &ProductIdentifier::detectFodir, "Fodir", "ATA"},
    {48, "detectBifon", &ProductIdentifier::detectBifon, "Bifon", "ATA"},
    {49, "detectPakwe", &ProductIdentifier::detectPakwe, "Pakwe", "ATA"},
    {50, "detectKutuk", &ProductIdentifier::detectKutuk, "Kutuk", "ATA"},
    {51, "detectPikin", &ProductIdentifier::detectPikin, "Pikin", "ATA"},
    {52, "detectNakol", &ProductIdentifier::detectNakol, "Nakol", "ATA"},
    {53, "detectSikur", &ProductIdentifier::detectSikur, "Sikur", "ATA"},
    {54, "detectKodas", &ProductIdentifier::detectKodas, "Kodas", "ATA"},
    {55, "detectTogok", &ProductIdentifier::detectTogok, "Togok", "ATA"},
    {56, "detectSison", &ProductIdentifier::detectSison, "Sison", "NVME"},
    {57, "detectMinos", &ProductIdentifier::detectMinos, "Minos", "NVME"},
    {58, "detectRolok", &ProductIdentifier::detectRolok, "Rolok", "ATA"},
    {59, "detectTibin", &ProductIdentifier::detectTibin, "Tibin", "ATA"},
    {60, "detectFunir", &ProductIdentifier::detectFunir, "Funir", "ATA"},
    {61, "detectVuxol", &ProductIdentifier::detectVuxol, "Vuxol", "ATA"},
    {62, "detectKumuk", &ProductIdentifier::detectKumuk, "Kumuk", "NVME"},
    {63, "detectGukes", &ProductIdentifier::detectGukes, "Gukes", "ATA"},
    {64, "detectKakar", &ProductIdentifier::detectKakar, "Kakar", "NVME"},
    {65, "detectLovul", &ProductIdentifier::detectLovul, "Lovul", "NVME"},
    {66, "detectDabon", &ProductIdentifier::detectDabon, "Dabon", "NVME"},
    {67, "detectNiton", &ProductIdentifier::detectNiton, "Niton", "NVME"},
    {68, "detectZegul", &ProductIdentifier::detectZegul, "Zegul", "ATA"},
    {69, "detectNisis", &ProductIdentifier::detectNisis, "Nisis", "ATA"},
    {70, "detectPikor", &ProductIdentifier::detectPikor, "Pikor", "UART"},
    {71, "detectZugun", &ProductIdentifier::detectZugun, "Zugun", "SCSI"},
    {72, "detectRopur", &ProductIdentifier::detectRopur, "Ropur", "ATA"},
    {73, "detectBilek", &ProductIdentifier::detectBilek, "Bilek", "NVME"},
    {74, "detectNobun", &ProductIdentifier::detectNobun, "Nobun", "ATA"},
    {75, "detectZozal", &ProductIdentifier::detectZozal, "Zozal", "NVME"},
    {76, "detectKinik", &ProductIdentifier::detectKinik, "Kinik", "NVME"},
    {77, "detectVital", &ProductIdentifier::detectVital, "Vital", "NVME"},
    {78, "detectMifas", &ProductIdentifier::detectMifas, "Mifas", "ATA"},
    {79, "detectDikik", &ProductIdentifier::detectDikik, "Dikik", "ATA"},
    {80, "detectSogur", &ProductIdentifier::detectSogur, "Sogur", "NVME"},
    {81, "detectMuvus", &ProductIdentifier::detectMuvus, "Muvus", "ATA"},
    {82, "detectGolvu", &ProductIdentifier::detectGolvu, "Golvu", "NVME"},
    {83, "detectFatan", &ProductIdentifier::detectFatan, "Fatan", "NVME"},
    {84, "detectKokuk", &ProductIdentifier::detectKokuk, "Kokuk", "NVME"},
    {85, "detectVepan", &ProductIdentifier::detectVepan, "Vepan", "NVME"},
    {86, "detectRetal", &ProductIdentifier::detectRetal, "Retal", "ATA"},
    {87, "detectZosos", &ProductIdentifier::detectZosos, "Zosos", "NVME"},
    {88, "detectBofan", &ProductIdentifier::detectBofan, "Bofan", "ATA"},
    {89, "detectNevun", &ProductIdentifier::detectNevun, "Nevun", "ATA"},
    {90, "detectVozik", &ProductIdentifier::detectVozik, "Vozik", "ATA"},
    {91, "detectSovik", &ProductIdentifier::detectSovik, "Sovik", "ATA"},
    {92, "detectDapul", &ProductIdentifier::detectDapul, "Dapul", "ATA"},
    {93, "detectZunen", &ProductIdentifier::detectZunen, "Zunen", "NVME"},
    {94, "detectDatur", &ProductIdentifier::detectDatur, "Datur", "ATA"},
    {95, "detectZikin", &ProductIdentifier::detectZikin, "Zikin", "ATA"},
    {96, "detectFenin", &ProductIdentifier::detectFenin, "Fenin", "NVME"},
    {97, "detectValus", &ProductIdentifier::detectValus, "Valus", "SCSI"},
    {98, "detectFazos", &ProductIdentifier::detectFazos, "Fazos", "ATA"},
    {99, "detectGoval", &ProductIdentifier::detectGoval, "Goval", "ATA"},
    {100, "detectBasas", &ProductIdentifier::detectBasas, "Basas", "ATA"},
    {101, "detectLimuk", &ProductIdentifier::detectLimuk, "Limuk", "SCSI"},
    {102, "detectZezen", &ProductIdentifier::detectZezen, "Zezen", "NVME"},
    {103, "detectResir", &ProductIdentifier::detectResir, "Resir", "NVME"},
    {104, "detectMeges", &ProductIdentifier::detectMeges, "Meges", "NVME"},
    {105, "detectZonun", &ProductIdentifier::detectZonun, "Zonun", "NVME"},
    {106, "detectLemal", &ProductIdentifier::detectLemal, "Lemal", "NVME"},
    {107, "detectDaran", &ProductIdentifier::detectDaran, "Daran", "NVME"},
    {108, "detectPitun", &ProductIdentifier::detectPitun, "Pitun", "ATA"},
    {109, "detectNobis", &ProductIdentifier::detectNobis, "Nobis", "ATA"},
    {110, "detectViban", &ProductIdentifier::detectViban, "Viban", "NVME"},
    {111, "detectTazir", &ProductIdentifier::detectTazir, "Tazir", "ATA"},
    {112, "detectZikok", &ProductIdentifier::detectZikok, "Zikok", "NVME"},
    {113, "detectVitis", &ProductIdentifier::detectVitis, "Vitis", "NVME"},
    {114, "detectVogak", &ProductIdentifier::detectVogak, "Vogak", "NVME"},
    {115, "detectZibuk", &ProductIdentifier::detectZibuk, "Zibuk", "NVME"},
    {116, "detectPosos", &ProductIdentifier::detectPosos, "Posos", "ATA"},
    {117, "detectLorok", &ProductIdentifier::detectLorok, "Lorok", "NVME"},
};

// Looks only at the catalog's entries and runs no detector, so it needs no device. What the order
// does to a device's final record is a matter for other tests.
TEST(CatalogOrderTest, DetectorsRunInTheCatalogOrder) {
    const auto order = ProductIdentifier::catalogOrder();
    // Has to stop the test on a mismatch, because the loop takes its bound from this size and uses
    // it to index the expected table. A longer catalog would otherwise read past the end of that
    // table.
    ASSERT_EQ(117u, order.size());
    // Checks the table's own length, found by dividing its size in bytes by the size of one row.
    // Together with the line above, it ensures that both sides have the same length, so no row is
    // left uncompared.
    ASSERT_EQ(117u, sizeof(expectedOrder) / sizeof(expectedOrder[0]));
    for (size_t i = 0; i < order.size(); ++i) {
        const Expected& expected = expectedOrder[i];
        // Indexes through begin(), which needs only an iterator with random access and not a
        // subscript operator on the returned list. The list is held in a local variable for the
        // whole loop, so the reference stays usable.
        const ProductIdentifier::CatalogCall& call = order.begin()[i];
        EXPECT_EQ(expected.position, call.position);
        // Ties the position to the actual place in the list. The comparison above only shows that
        // table and catalog agree, so the same wrong number in both would pass it. The cast keeps
        // both sides signed, and index 63, for example, must give position 64, which is
        // detectKakar.
        EXPECT_EQ(static_cast<int>(i) + 1, call.position);
        // Compares characters. EXPECT_EQ on two char pointers would compare addresses, which may
        // differ for equal texts in different source files.
        EXPECT_STREQ(expected.name, call.name);
        // The addresses must be equal, so the catalog has to call this very function and not a
        // wrapper around it.
        EXPECT_EQ(expected.detect, call.detect) << expected.name;
        // The next two lines dereference the detector, so a null pointer must end the test here
        // instead of crashing it. The rows after it are then not compared.
        ASSERT_NE(nullptr, call.detector);
        // The detector holds a pointer to its product string, so it is dereferenced first. The
        // literal is then compared with the string's characters and not with an address.
        EXPECT_EQ(expected.product, *call.detector->product) << expected.name;
        // Checked separately from the product, so a detector that has the right product but was
        // given another protocol is still noticed.
        EXPECT_EQ(expected.protocol, *call.detector->protocol) << expected.name;
    }
}

}  // namespace catalog_order_test
}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
