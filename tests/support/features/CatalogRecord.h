// Runs the product catalog on a device built from identity texts and reads the
// product record back, so that catalog tests compare whole records.
#pragma once

#include <string>
#include <vector>

#include "morv/core/Device.h"

namespace morv {
namespace test {

// The text of an attribute that a device does not hold.
extern const char* const absentAttribute;

// A device without connections holding ModelNumber, SerialNumber and Firmware
// as strings; an empty text leaves its attribute out.
core::Device identityDevice(const std::string& model, const std::string& serial = "",
                            const std::string& firmware = "");

// An attribute's value as text, or absentAttribute.
std::string attributeText(core::Device& device, const std::string& key);

// Vaxel, Product, ProductFamily, OEM, ConfigID, LSI, MultiComponentDevice,
// ProductProtocol and FormFactor, in that order, each as attributeText gives it.
std::vector<std::string> productRecord(core::Device& device);

// The record that the whole catalog leaves on identityDevice(model, serial).
std::vector<std::string> catalogRecord(const std::string& model, const std::string& serial = "");

// A record with nothing written: every field absent.
std::vector<std::string> noRecord();

// The text with a to z and A to Z swapped to lower case only.
std::string lowerCase(std::string text);

}  // namespace test
}  // namespace morv
