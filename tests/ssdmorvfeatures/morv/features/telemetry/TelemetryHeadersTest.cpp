/*
 * Checks that the telemetry header structures are decoded from raw bytes at the right offsets and
 * then shown correctly as text and as XML. Decoding is tested on bytes that equal their own index,
 * so each expected value spells out where it was read. The text and XML tests share one filled-in
 * reason structure.
 */
#include "morv/features/telemetry/TelemetryHeaders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "morv/core/XmlObject.h"
#include "morv/core/XmlProperty.h"

namespace morv {
namespace features {
namespace telemetry {
namespace {

// 0x00, 0x01, 0x02, ... so each field's bytes are distinct.
std::vector<uint8_t> counting(size_t size) {
    std::vector<uint8_t> bytes(size);
    for (size_t index = 0; index < size; ++index) {
        // Values wrap after 255, so bytes are distinct for sizes up to 256.
        bytes[index] = static_cast<uint8_t>(index);
    }
    return bytes;
}

TEST(TelemetryHeadersTest, StructuresDecodeLittleEndianFromTheirOffsets) {
    // Exactly one reason structure: 8 bytes of numbers, then texts of 20, 12, 12 and 20 bytes.
    const std::vector<uint8_t> bytes = counting(72);

    ReasonIdentifier reason = ReasonIdentifier::fromBytes(bytes.data());
    // Bytes 0x00 and 0x01 with the low one first give 0x0100; reading them big-endian would give
    // 0x0001.
    EXPECT_EQ(0x0100, reason.versionMajor);
    EXPECT_EQ(0x0302, reason.versionMinor);
    EXPECT_EQ(0x07060504u, reason.reasonCode);
    // First and last element together fix both the start and the length of each text: 8 to 27 is
    // 20 bytes.
    EXPECT_EQ(8, reason.driveStatus.front());
    EXPECT_EQ(27, reason.driveStatus.back());
    EXPECT_EQ(28, reason.firmwareVersion.front());
    EXPECT_EQ(39, reason.firmwareVersion.back());
    EXPECT_EQ(40, reason.bootloaderVersion.front());
    EXPECT_EQ(51, reason.bootloaderVersion.back());
    EXPECT_EQ(52, reason.serialNumber.front());
    EXPECT_EQ(71, reason.serialNumber.back());

    // Starting at byte 16 keeps the values telling their position. Both versions take one byte
    // here, unlike the two-byte ones of the reason and object headers, so the count follows at
    // offset 2 as 0x12, 0x13.
    DataAreaHeader area = DataAreaHeader::fromBytes(bytes.data() + 16);
    EXPECT_EQ(16, area.versionMajor);
    EXPECT_EQ(17, area.versionMinor);
    EXPECT_EQ(0x1312, area.tableOfContentsCount);
    EXPECT_EQ(0x17161514u, area.dataAreaSize);

    TableOfContentsEntry entry = TableOfContentsEntry::fromBytes(bytes.data() + 32);
    EXPECT_EQ(0x23222120u, entry.offsetBytes);
    EXPECT_EQ(0x27262524u, entry.contentSizeBytes);

    ObjectHeader object = ObjectHeader::fromBytes(bytes.data() + 48);
    EXPECT_EQ(0x3130, object.versionMajor);
    EXPECT_EQ(0x3332, object.versionMinor);
    EXPECT_EQ(0x37363534u, object.token);
    // The core id sits at offset 8, right after the four-byte token: 48 + 8 = 0x38.
    EXPECT_EQ(0x38, object.coreId);
}

ReasonIdentifier sampleReason() {
    ReasonIdentifier reason;
    reason.versionMajor = 1;
    reason.versionMinor = 2;
    // Above 2147483647, so printing it as a signed number would show a negative value.
    reason.reasonCode = 4000000000u;
    const std::string status = "READY";
    // Copies fewer characters than the array holds; the text test relies on the rest being zero.
    std::copy(status.begin(), status.end(), reason.driveStatus.begin());
    const std::string firmware = "FW01        ";
    std::copy(firmware.begin(), firmware.end(), reason.firmwareVersion.begin());
    const std::string boot = "BL7";
    std::copy(boot.begin(), boot.end(), reason.bootloaderVersion.begin());
    const std::string serial = "SERIAL42";
    std::copy(serial.begin(), serial.end(), reason.serialNumber.begin());
    return reason;
}

TEST(TelemetryHeadersTest, TextFormsCarryEveryFieldAndTextsWhole) {
    // NUL padding is built by count because a literal converted to a string stops at its first
    // NUL. READY fills 5 of 20 characters, which leaves 15, and the text form must keep them all.
    auto nuls = [](size_t count) { return std::string(count, '\0'); };
    EXPECT_EQ("versionMajor: 1\nversionMinor: 2\nreasonCode: 4000000000\n"
              "DriveStatus: READY" + nuls(15) + "\n"
              "FirmwareVersion: FW01        \n"
              "BootloaderVersion: BL7" + nuls(9) + "\n"
              "SerialNumber: SERIAL42" + nuls(12) + "\n",
              toString(sampleReason()));

    DataAreaHeader area;
    // A one-byte field has to appear as the number 2, not as the character with that code; coreId
    // 255 below checks the same.
    area.versionMajor = 2;
    area.versionMinor = 0;
    area.tableOfContentsCount = 3;
    // Too large for 16 bits, so a narrowed size would be noticed.
    area.dataAreaSize = 70000;
    EXPECT_EQ("versionMajor: 2\nversionMinor: 0\nTableOfContentsCount: 3\nDataAreaSize: 70000\n", toString(area));

    TableOfContentsEntry entry;
    entry.offsetBytes = 40;
    entry.contentSizeBytes = 12;
    EXPECT_EQ("OffsetBytes: 40\nContentSizeBytes: 12\n", toString(entry));

    ObjectHeader object;
    object.versionMajor = 65535;
    object.versionMinor = 1;
    object.token = 2147483658u;
    object.coreId = 255;
    EXPECT_EQ("versionMajor: 65535\nversionMinor: 1\nToken: 2147483658\nCoreId: 255\n", toString(object));
}

// Keeps the order of the properties, so the comparisons check order as well as presence. A
// property without a name makes at() throw and fails the test.
std::vector<std::string> propertyNames(const core::xml::XmlObject& object) {
    std::vector<std::string> names;
    for (const auto& property : object.properties) {
        names.push_back(property->attributes.at("name"));
    }
    return names;
}

// The short form has three properties and the verbose form seven. In the verbose form
// FirmwareVersion comes before DriveStatus, which differs from the order in the structure and in
// the text form.
TEST(TelemetryHeadersTest, ReasonXmlShowsTheVersionsAndFirmwareOnlyWhenVerbose) {
    EXPECT_EQ((std::vector<std::string>{"DriveStatus", "BootloaderVersion", "SerialNumber"}),
              propertyNames(*toXml(sampleReason(), false)));
    EXPECT_EQ((std::vector<std::string>{"VersionMajor", "VersionMinor", "ReasonCode", "FirmwareVersion",
                                        "DriveStatus", "BootloaderVersion", "SerialNumber"}),
              propertyNames(*toXml(sampleReason(), true)));
}

}  // namespace
}  // namespace telemetry
}  // namespace features
}  // namespace morv
