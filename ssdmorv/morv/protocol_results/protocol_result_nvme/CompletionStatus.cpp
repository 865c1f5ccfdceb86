/*
 * Turns the status code and status code type of an NVMe completion into a core::Status. The status
 * lists are expanded twice, once into lookup tables for decoding and once into one constructor
 * function per row, so a row added to a list reaches both. A raw entry is first decoded to a
 * Completion; its type then picks the table and category, and its code picks the row. A pair that
 * no table holds becomes the general NVMe problem status.
 */
#include "morv/protocol_results/protocol_result_nvme/CompletionStatus.h"

#include <string>

namespace morv {
namespace protocol_results {
namespace nvme {

namespace {

struct Row {
    int code;
    const char* message;
};

// The lists pass three arguments to whatever macro they are given, so name has to be accepted here
// although a row does not keep it.
#define MORV_NVME_STATUS_ROW(code, name, message) {code, message},
const Row genericRows[] = {MORV_NVME_GENERIC_STATUS_LIST(MORV_NVME_STATUS_ROW)};
const Row commandSpecificRows[] = {MORV_NVME_COMMAND_SPECIFIC_STATUS_LIST(MORV_NVME_STATUS_ROW)};
const Row mediaErrorRows[] = {MORV_NVME_MEDIA_ERROR_STATUS_LIST(MORV_NVME_STATUS_ROW)};
const Row pathRelatedRows[] = {MORV_NVME_PATH_RELATED_STATUS_LIST(MORV_NVME_STATUS_ROW)};
#undef MORV_NVME_STATUS_ROW

// N is deduced from the array, so the search length follows the list by itself. The first match
// wins: a second row with the same code would never be found.
template <size_t N>
const Row* findRow(const Row (&rows)[N], int code) {
    for (const Row& row : rows) {
        if (row.code == code) {
            return &row;
        }
    }
    return nullptr;
}

template <size_t N>
core::Status fromTable(const Row (&rows)[N], int category, int code) {
    const Row* row = findRow(rows, code);
    return row ? core::Status(category, row->code, row->message)
               : core::status::nvmeCommandReportedProblem();
}

}  // namespace

core::Status makeGenericStatus(int code, const std::string& message) {
    return core::Status(GENERIC_STATUS_CATEGORY, code, message);
}

core::Status makeCommandSpecificStatus(int code, const std::string& message) {
    return core::Status(COMMAND_SPECIFIC_STATUS_CATEGORY, code, message);
}

core::Status makeMediaErrorStatus(int code, const std::string& message) {
    return core::Status(MEDIA_ERROR_STATUS_CATEGORY, code, message);
}

core::Status makePathRelatedStatus(int code, const std::string& message) {
    return core::Status(PATH_RELATED_STATUS_CATEGORY, code, message);
}

#define MORV_DEFINE_GENERIC(code, name, message) \
    core::Status name() { return makeGenericStatus(code, message); }
#define MORV_DEFINE_COMMAND_SPECIFIC(code, name, message) \
    core::Status name() { return makeCommandSpecificStatus(code, message); }
#define MORV_DEFINE_MEDIA_ERROR(code, name, message) \
    core::Status name() { return makeMediaErrorStatus(code, message); }
#define MORV_DEFINE_PATH_RELATED(code, name, message) \
    core::Status name() { return makePathRelatedStatus(code, message); }
MORV_NVME_GENERIC_STATUS_LIST(MORV_DEFINE_GENERIC)
MORV_NVME_COMMAND_SPECIFIC_STATUS_LIST(MORV_DEFINE_COMMAND_SPECIFIC)
MORV_NVME_MEDIA_ERROR_STATUS_LIST(MORV_DEFINE_MEDIA_ERROR)
MORV_NVME_PATH_RELATED_STATUS_LIST(MORV_DEFINE_PATH_RELATED)
#undef MORV_DEFINE_GENERIC
#undef MORV_DEFINE_COMMAND_SPECIFIC
#undef MORV_DEFINE_MEDIA_ERROR
#undef MORV_DEFINE_PATH_RELATED

core::Status vendorSpecificStatus(uint8_t code) {
    // The code's range is not checked here; completionStatus calls this only for codes from 0xC0
    // up.
    return makeCommandSpecificStatus(code, "Vendor Specific");
}

core::Status decodeCompletionStatus(const uint8_t* entry) {
    return completionStatus(Completion::fromEntry(entry));
}

core::Status completionStatus(const Completion& completion) {
    const int statusCode = completion.statusCode;
    // The same code means different things under different types. Type 2 with code 0x81 gives
    // category 24, code 129, "Unrecovered Read Error.", while type 0 with 0x81 gives "Capacity
    // Exceeded" in category 23.
    switch (completion.statusCodeType) {
        case 0:
            // Success has no row in the generic table, so without this test the lookup would miss
            // and report a problem.
            if (statusCode == 0) {
                return core::status::completedSuccessfully();
            }
            return fromTable(genericRows, GENERIC_STATUS_CATEGORY, statusCode);
        case 1:
            // Tested before the table, which has no vendor rows: 0xC0 keeps its code in a vendor
            // status, while 0xBF goes to the lookup, finds nothing and gives the general problem.
            if (statusCode >= 0xC0) {
                return vendorSpecificStatus(static_cast<uint8_t>(statusCode));
            }
            return fromTable(commandSpecificRows, COMMAND_SPECIFIC_STATUS_CATEGORY, statusCode);
        case 2:
            return fromTable(mediaErrorRows, MEDIA_ERROR_STATUS_CATEGORY, statusCode);
        case 3:
            return fromTable(pathRelatedRows, PATH_RELATED_STATUS_CATEGORY, statusCode);
        default:
            return core::status::nvmeCommandReportedProblem();
    }
}

}  // namespace nvme
}  // namespace protocol_results
}  // namespace morv
