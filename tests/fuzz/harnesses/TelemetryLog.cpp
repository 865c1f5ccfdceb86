// The telemetry log decoder on any log, against a fixed structure
// description with arrays, strings, hidden fields and calculations.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "morv/core/Payload.h"
#include "morv/core/Status.h"
#include "morv/core/XmlObject.h"
#include "morv/features/telemetry/TelemetryLogDecoder.h"

namespace {

// Token 7 lays out 16 bytes: temp at 0, hidden at 1, two one-byte items at 2 and 3, label at 4 to
// 7 and wide at 8 to 15. Token 1 has two fields that overlap at byte 0 and are no whole bytes
// wide. The calculations name fields by uid, and the divisor of ratio, h-h, is zero for any log.
const char* const description =
    "<telemetry>"
    "<telemetry_struct token=\"7\" versionMajor=\"1\" versionMinor=\"0\">"
    "<field name=\"temp\" uid=\"t\" unit=\" C \" type=\"eUint\" offsetByte=\"0\" sizeBit=\"8\"/>"
    "<field name=\"hidden\" uid=\"h\" type=\"eUint\" offsetByte=\"1\" sizeBit=\"8\" display=\"false\"/>"
    "<field name=\"items\" type=\"eArray\" arraySize=\"2\" offsetByte=\"2\">"
    "<field name=\"v\" uid=\"v\" type=\"eUint\" sizeBit=\"8\"/></field>"
    "<field name=\"label\" type=\"eStr\" offsetByte=\"4\" sizeBit=\"32\"/>"
    "<field name=\"wide\" uid=\"s\" type=\"eInt\" offsetByte=\"8\" sizeBit=\"64\"/>"
    "</telemetry_struct>"
    "<telemetry_struct token=\"1\" versionMajor=\"1\" versionMinor=\"0\">"
    "<field name=\"bp\" uid=\"bp\" type=\"eUint\" offsetByte=\"0\" sizeBit=\"3\"/>"
    "<field name=\"odd\" uid=\"o\" type=\"eUint\" offsetByte=\"0\" sizeBit=\"13\"/>"
    "</telemetry_struct>"
    "<calc name=\"double\">t*2</calc>"
    "<calc name=\"items\">sum(v)+h</calc>"
    "<calc name=\"ratio\">s/(h-h)</calc>"
    "</telemetry>";

// The description file, written once for the whole run.
const std::string& descriptionPath() {
    static const std::string path = [] {
        // An array and not a pointer to a literal, because mkstemp writes the chosen name over the
        // X characters.
        char name[] = "/tmp/ferrow-fuzz-description-XXXXXX";
        const int fd = mkstemp(name);
        if (fd >= 0) {
            close(fd);
        }
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the path is handed out.
        std::ofstream(name) << description;
        return std::string(name);
    }();
    return path;
}

// Statics are destroyed in the reverse order of their construction, which lets this destructor
// still read the path at exit.
struct RemoveDescription {
    ~RemoveDescription() { unlink(descriptionPath().c_str()); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The path first, so that it outlives the remover.
    static const std::string& path = descriptionPath();
    static RemoveDescription removeAtExit;
    (void)removeAtExit;
    morv::features::telemetry::TelemetryLogDecoder decoder(true);
    // Without the description no log would be decoded in earnest, so a failed load stops the run
    // loudly.
    if (decoder.loadRosettaStone(path) != morv::core::status::completedSuccessfully()) {
        std::abort();
    }
    // The status is ignored, since a malformed log may well be refused.
    decoder.parse(morv::core::Payload(data, static_cast<uint32_t>(size)));
    return 0;
}
