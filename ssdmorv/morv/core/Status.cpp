/*
 * Carries a category, a code and a text for people, and generates the core statuses from one list.
 * Each generated function builds a new Status in category 0, so changing a returned one affects no
 * other caller.
 */
#include "morv/core/Status.h"

namespace morv {
namespace core {

Status::Status() : code(0), message("Completed successfully."), category(0) {}

// Takes the category before the code, though the members are declared the other way round; two
// swapped ints would compile unnoticed.
Status::Status(int category, int code, const std::string& message)
    : code(code), message(message), category(category) {}

Status::~Status() = default;

bool Status::operator==(const Status& other) const {
    return code == other.code && category == other.category;
}

bool Status::operator!=(const Status& other) const { return !(*this == other); }

bool Status::is(int category, int code) const {
    return this->category == category && this->code == code;
}

int Status::getCategory() const { return category; }
int Status::getCode() const { return code; }
std::string Status::getMessage() const { return message; }

void Status::setCategory(int category) { this->category = category; }
void Status::setCode(int code) { this->code = code; }
void Status::setMessage(const std::string& message) { this->message = message; }

void Status::set(int category, int code, const std::string& message) {
    this->category = category;
    this->code = code;
    this->message = message;
}

// The old message stays, so it may describe the previous code.
void Status::set(int category, int code) {
    this->category = category;
    this->code = code;
}

std::string Status::toString() const {
    return "Category: " + std::to_string(category) + "\nCode: " + std::to_string(code) +
           "\nMessage: " + message;
}

namespace status {

Status makeCoreStatus(int code, const std::string& message) { return Status(0, code, message); }

// The list supplies code, name and message; the header expands the same list into the
// declarations, which keeps both in step.
#define MORV_DEFINE_CORE_STATUS(code, name, message) \
    Status name() { return makeCoreStatus(code, message); }
MORV_CORE_STATUS_LIST(MORV_DEFINE_CORE_STATUS)
#undef MORV_DEFINE_CORE_STATUS

}  // namespace status
}  // namespace core
}  // namespace morv
