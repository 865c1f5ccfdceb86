/*
 * Gives connection subclasses defaults that touch no device: no partitions reported, nothing
 * copied.
 */
#include "morv/core/Connection.h"

namespace morv {
namespace core {

Connection::Connection() = default;

Connection::~Connection() = default;

Status Connection::checkForPartitions() { return status::deviceHasNoPartitions(); }

void Connection::copyFrom(const Connection&) {}

}  // namespace core
}  // namespace morv
