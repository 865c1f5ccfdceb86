#pragma once

#include <memory>

namespace morv {
namespace core {

namespace xml {
class XmlObject;
}

// The base of every command the toolkit can send.
class Command {
public:
    virtual ~Command();

    // A new Object describing the command, owned by the caller; never null.
    virtual std::unique_ptr<xml::XmlObject> toXml() const = 0;
};

}  // namespace core
}  // namespace morv
