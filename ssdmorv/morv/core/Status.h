#pragma once

#include <string>

#include "morv/core/CoreStatusList.h"

namespace morv {
namespace core {

// The result of every toolkit operation. Two statuses are equal when their
// category and code are equal; the message is only for people.
class Status {
public:
    Status();
    Status(int category, int code, const std::string& message);
    ~Status();

    bool operator==(const Status& other) const;
    bool operator!=(const Status& other) const;
    bool is(int category, int code) const;

    int getCategory() const;
    int getCode() const;
    std::string getMessage() const;

    void setCategory(int category);
    void setCode(int code);
    void setMessage(const std::string& message);
    void set(int category, int code, const std::string& message);
    void set(int category, int code);

    std::string toString() const;

private:
    int code;
    std::string message;
    int category;
};

namespace status {

Status makeCoreStatus(int code, const std::string& message);

#define MORV_DECLARE_CORE_STATUS(code, name, message) Status name();
MORV_CORE_STATUS_LIST(MORV_DECLARE_CORE_STATUS)
#undef MORV_DECLARE_CORE_STATUS

}  // namespace status
}  // namespace core
}  // namespace morv
