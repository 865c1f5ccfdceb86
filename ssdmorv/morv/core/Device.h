#pragma once

#include "morv/core/PropertyMap.h"

namespace morv {
namespace core {

// A discovered drive. For now it holds its attribute map only.
class Device {
public:
    // The device's own attribute map, read and changed in place.
    PropertyMap& getProperties();

private:
    PropertyMap properties;
};

}  // namespace core
}  // namespace morv
