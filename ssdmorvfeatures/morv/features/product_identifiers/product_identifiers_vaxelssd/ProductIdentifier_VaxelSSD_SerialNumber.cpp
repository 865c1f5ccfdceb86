// The serial-number decoder of the Vaxel product identifier: older SATA lines
// carry their product code at positions 2-3 of an 18-character serial number.
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductIdentifier_VaxelSSD.h"

#include <string>

#include "morv/core/AttributeHelpers.h"
#include "morv/core/DeviceAttributes.h"
#include "morv/core/DeviceManager.h"
#include "morv/core/GlobalLogging.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/CatalogConstants.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/SeriesTexts.h"

namespace morv {
namespace features {
namespace product_identifiers {
namespace vaxel_ssd {

namespace {

namespace attributes = core::attributes;

constexpr std::string::size_type serialLength = 18;

// Which form-factor characters a row admits (only the code that Nobis and
// Bofan share tells its two lines apart this way).
enum class FormFactorTest { any, nobis, notNobis };

struct SerialRow {
    const char* code;
    FormFactorTest formFactor;
    bool lsi;
    const std::string* product;  // none: the drive is known as Vaxel only
    const char* family;          // none: no ProductFamily
};

// Series texts that only this decoder writes.
const char togokSeries[] = "Vaxel SSD F110 Series";
const char zegulSeries[] = "Vaxel SSD F120 Series";
const char bulalSeries[] = "Vaxel SSD F140 Series";
const char guzulSeries[] = "Vaxel SSD F160 Series";
const char nisisSeries[] = "Vaxel SSD F170 Series";
const char rolokSeries[] = "Vaxel SSD F180 Series";
const char mesinSeries[] = "Vaxel SSD F210 Series";
const char kodasSeries[] = "Vaxel SSD F230 Series";

// Codes with a Q, J, X, Z or W pair: letters that the serial numbers of other
// makers' drives rarely carry at these positions. Compared as stored, case
// included; the first row that holds applies.
const SerialRow serialRows[] = {
    {"QX", FormFactorTest::nobis, false, &products::Nobis, series_texts::nobisSeries},
    {"QX", FormFactorTest::notNobis, false, &products::Bofan, nullptr},
    {"QZ", FormFactorTest::any, false, &products::Nakol, nullptr},
    {"JQ", FormFactorTest::any, false, &products::Togok, togokSeries},
    {"XJ", FormFactorTest::any, false, &products::Zegul, zegulSeries},
    {"ZQ", FormFactorTest::any, false, &products::Todek, series_texts::todekSeries},
    {"QJ", FormFactorTest::any, false, &products::Mopol, series_texts::mopolSecondSeries},
    {"VQ", FormFactorTest::any, false, &products::Bulal, bulalSeries},
    {"QV", FormFactorTest::any, true, &products::Nuvin, series_texts::nuvinSeries},
    {"XQ", FormFactorTest::any, true, &products::Guzul, guzulSeries},
    {"ZX", FormFactorTest::any, true, &products::Nisis, nisisSeries},
    {"JZ", FormFactorTest::any, true, &products::Putel, series_texts::putelSeries},
    {"QW", FormFactorTest::any, true, &products::Rolok, rolokSeries},
    {"WQ", FormFactorTest::any, true, nullptr, nullptr},
    {"XZ", FormFactorTest::any, false, &products::Mesin, mesinSeries},
    {"ZJ", FormFactorTest::any, false, &products::Kodas, kodasSeries},
};

bool isNobisFormFactor(const std::string& formFactor) {
    return formFactor == "A" || formFactor == "H" || formFactor == "K" || formFactor == "T";
}

bool holds(const SerialRow& row, const std::string& code, const std::string& formFactor) {
    if (code != row.code) {
        return false;
    }
    switch (row.formFactor) {
    case FormFactorTest::nobis:
        return isNobisFormFactor(formFactor);
    case FormFactorTest::notNobis:
        return !isNobisFormFactor(formFactor);
    case FormFactorTest::any:
        break;
    }
    return true;
}

}  // namespace

void ProductIdentifier::detectSerialNumber(core::Device& device) {
    MORV_TRACE_SCOPE();
    core::PropertyMap& map = device.getProperties();
    const std::string serial = core::getPropertyString(map, attributes::SerialNumber());
    if (serial.size() != serialLength) {
        return;
    }
    const std::string code = serial.substr(2, 2);
    const std::string capacity = serial.substr(12, 3);
    const std::string formFactor = serial.substr(15, 1);
    MORV_LOG(info) << "Product ID = " << code;
    MORV_LOG(info) << "Capacity = " << capacity;
    MORV_LOG(info) << "Form Factor = " << formFactor;

    for (const SerialRow& row : serialRows) {
        if (!holds(row, code, formFactor)) {
            continue;
        }
        setBoolProperty(map, attributes::Vaxel(), true);
        if (row.lsi) {
            setBoolProperty(map, attributes::LSI(), true);
        }
        if (row.product != nullptr) {
            setStringProperty(device, attributes::Product(), *row.product);
        }
        if (row.family != nullptr) {
            setStringProperty(device, attributes::ProductFamily(), row.family);
        }
        return;
    }
}

}  // namespace vaxel_ssd
}  // namespace product_identifiers
}  // namespace features
}  // namespace morv
