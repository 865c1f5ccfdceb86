#pragma once

#include <memory>
#include <string>

namespace morv {
namespace core {

namespace xml {
class XmlObject;
}

// The base of every command the toolkit can send. The command-set name decides
// which command path of a device carries the command; the name is the
// command's own. Each command set's base class implements toString and toXml
// and takes its clone from core::Clonable; every level copies by its
// copy constructor, so the two names travel with every copy.
class Command {
public:
    Command(const std::string& commandSet, const std::string& name);
    virtual ~Command();

    Command(const Command&) = default;
    Command& operator=(const Command&) = default;

    // A new command equal to this one, of the command set's base class.
    virtual std::unique_ptr<Command> clone() const = 0;
    virtual std::string toString() const = 0;
    virtual std::unique_ptr<xml::XmlObject> toXml() const = 0;

    std::string getCommandSet() const;
    std::string getName() const;

private:
    std::string commandSet;
    std::string name;
};

}  // namespace core
}  // namespace morv
