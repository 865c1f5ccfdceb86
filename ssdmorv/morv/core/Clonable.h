#pragma once

#include <memory>
#include <utility>

namespace morv {
namespace core {

// Gives Derived the clone() that its root class (Command, ProtocolResult)
// declares: a new Derived made by Derived's copy constructor. Classes keep
// their members copyable, so a member added later is copied without anyone
// remembering it; a class that owns something a plain copy must not share
// says so in its own copy constructor. A class below Derived that adds no
// state inherits this clone and so clones as Derived.
template <class Derived, class Base>
class Clonable : public Base {
public:
    using Base::Base;

    decltype(std::declval<const Base&>().clone()) clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace core
}  // namespace morv
