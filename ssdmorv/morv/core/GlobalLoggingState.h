// The Boost-typed globals of the process-wide log. Only the logging source
// file and the log's own tests include this header; everyday code uses
// GlobalLogging.h.
#pragma once

#include "morv/core/GlobalLogging.h"

#include <boost/log/sinks/text_ostream_backend.hpp>
#include <boost/shared_ptr.hpp>

#include <ext/stdio_filebuf.h>

#include <ostream>
#include <sstream>
#include <string>

namespace morv {
namespace core {
namespace global_logging {

// An output stream on a log file that was opened with open(2), so that the
// file can be opened without following a symbolic link, with mode 0600 and
// close-on-exec. When the open failed the stream is bad and the sink skips it.
class LogFileStream : public std::ostream {
public:
    LogFileStream(const std::string& name, bool append);
    ~LogFileStream() override;

    bool isOpen() const;
    // Closes the file; a failed close marks the stream failed.
    void close();

private:
    __gnu_cxx::stdio_filebuf<char> buffer;
};

extern boost::shared_ptr<boost::log::sinks::text_ostream_backend> backend;
extern boost::shared_ptr<std::ostream> consoleLog;
extern boost::shared_ptr<std::stringstream> stringLog;
extern boost::shared_ptr<LogFileStream> fileLog;
extern std::string fileLogName;
extern bool fileLogAppend;
extern bool consoleEnabled;
extern bool stringEnabled;
extern bool fileEnabled;
extern int severityLevel;

}  // namespace global_logging
}  // namespace core
}  // namespace morv
