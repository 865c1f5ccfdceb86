/*
 * Routes log records through one Boost.Log text sink whose backend writes to up to three attached
 * streams: console, in-memory string and file. initGlobalLogging builds the sink but leaves the
 * core switched off and no stream attached, so enableLogging and an output switch must follow
 * before a record shows up. Trace scopes and log statements ask wouldProduce before they build
 * text, then pass the finished line to writeRecord. The output switches keep a flag for each
 * stream in step with what is attached to the backend.
 */
#include "morv/core/GlobalLogging.h"

#include "morv/core/GlobalLoggingState.h"

#include <boost/core/null_deleter.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/filesystem/path.hpp>
#include <boost/log/core.hpp>
#include <boost/log/expressions.hpp>
#include <boost/log/sinks/sync_frontend.hpp>
#include <boost/log/sources/record_ostream.hpp>
#include <boost/log/support/date_time.hpp>
#include <boost/log/trivial.hpp>
#include <boost/log/utility/setup/common_attributes.hpp>
#include <boost/make_shared.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <iostream>

namespace morv {
namespace core {
namespace global_logging {

namespace logging = boost::log;
namespace trivial = boost::log::trivial;

boost::shared_ptr<logging::sinks::text_ostream_backend> backend;
boost::shared_ptr<std::ostream> consoleLog;
boost::shared_ptr<std::stringstream> stringLog;
boost::shared_ptr<LogFileStream> fileLog;
std::string fileLogName = "morv.log";
bool fileLogAppend = true;
bool consoleEnabled = false;
bool stringEnabled = false;
bool fileEnabled = false;
int severityLevel = 0;

namespace {

// Whether initGlobalLogging has run in this copy of the toolkit. A copy that
// never ran it (the firmware module) produces no records at all, so nothing
// it writes can reach Boost.Log's default console output.
bool initialised = false;

// The lowest severity the core's filter currently passes; it mirrors the
// filter so a statement can tell cheaply whether to format anything.
int filterLevel = 0;

// Returns -1 on failure, which leaves the stream buffer closed. O_NOFOLLOW refuses a link only in
// the last component of the path, and mode 0600 applies only to a file this call creates; an
// existing file keeps its permissions.
int openLogFile(const std::string& name, bool append) {
    int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | (append ? O_APPEND : O_TRUNC);
    return ::open(name.c_str(), flags, 0600);
}

// This only describes the descriptor to the stream buffer. Emptying the file is the work of
// O_TRUNC in openLogFile, so the two must be given the same append value.
std::ios_base::openmode fileMode(bool append) {
    return append ? (std::ios_base::out | std::ios_base::app) : std::ios_base::out;
}

// Change the filter through this function only: wouldProduce reads filterLevel, and a filter set
// on the core directly would make the two disagree.
void setFilter(int level) {
    filterLevel = level;
    logging::core::get()->set_filter(trivial::severity >= static_cast<trivial::severity_level>(level));
}

// With filterLevel 2, a debug statement (1) is refused and a warning (3) passes, provided the core
// is switched on.
bool wouldProduce(int level) {
    return initialised && level >= filterLevel && logging::core::get()->get_logging_enabled();
}

void writeRecord(int level, const std::string& text) {
    if (!initialised) {
        return;
    }
    auto& logger = trivial::logger::get();
    logging::record record =
        logger.open_record(logging::keywords::severity = static_cast<trivial::severity_level>(level));
    // The core hands back an empty record when logging is off or the filter rejects the severity;
    // such a record must be neither written to nor pushed.
    if (record) {
        logging::record_ostream stream(record);
        stream << text;
        // The stream buffers its text, so it must be flushed into the record before the record is
        // moved away.
        stream.flush();
        logger.push_record(std::move(record));
    }
}

}  // namespace

// The base class is constructed before the buffer member exists, so it starts with a null buffer
// and init attaches the real one afterwards. init also resets the stream state, which is why
// badbit is set after it.
LogFileStream::LogFileStream(const std::string& name, bool append)
    : std::ostream(nullptr), buffer(openLogFile(name, append), fileMode(append)) {
    init(&buffer);
    if (!buffer.is_open()) {
        setstate(std::ios_base::badbit);
    }
}

LogFileStream::~LogFileStream() = default;

bool LogFileStream::isOpen() const {
    return buffer.is_open();
}

// The buffer's close also reports failure when no file was open, so closing a stream whose open
// failed, or closing twice, sets failbit.
void LogFileStream::close() {
    if (!buffer.close()) {
        setstate(std::ios_base::failbit);
    }
}

std::string logSourceFileName(const std::string& path) {
    return boost::filesystem::path(path).filename().string();
}

// "ns::Type::run" gives "run"; a name without a colon, as __func__ supplies, comes back whole.
std::string logFunctionName(const std::string& name) {
    std::string::size_type colon = name.rfind(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

void initGlobalLogging() {
    if (initialised) {
        return;
    }
    auto core = logging::core::get();
    core->set_logging_enabled(false);
    setFilter(0);
    logging::add_common_attributes();

    backend = boost::make_shared<logging::sinks::text_ostream_backend>();
    backend->auto_flush(true);
    // std::clog is not owned here; the null deleter keeps the shared pointer from deleting it.
    consoleLog = boost::shared_ptr<std::ostream>(&std::clog, boost::null_deleter());
    stringLog = boost::make_shared<std::stringstream>();

    using Sink = logging::sinks::synchronous_sink<logging::sinks::text_ostream_backend>;
    auto sink = boost::make_shared<Sink>(backend);
    namespace expr = logging::expressions;
    // The time comes from the "TimeStamp" attribute that add_common_attributes registered above. A
    // line looks like "10:15:02:000123 [info] text".
    sink->set_formatter(expr::stream
                        << expr::format_date_time<boost::posix_time::ptime>("TimeStamp", "%H:%M:%S:%f")
                        << " [" << trivial::severity << "] " << expr::smessage);
    core->add_sink(sink);
    // Set last, because the switches use the backend and the streams as soon as they see this
    // flag.
    initialised = true;
}

void enableLogging() {
    if (initialised) {
        logging::core::get()->set_logging_enabled(true);
    }
}

void disableLogging() {
    if (initialised) {
        logging::core::get()->set_logging_enabled(false);
    }
}

void enableConsoleLog() {
    if (initialised && !consoleEnabled) {
        backend->add_stream(consoleLog);
        consoleEnabled = true;
    }
}

void disableConsoleLog() {
    if (initialised && consoleEnabled) {
        backend->remove_stream(consoleLog);
        consoleEnabled = false;
    }
}

bool isConsoleLogEnabled() {
    return consoleEnabled;
}

void enableStringLog() {
    if (initialised && !stringEnabled) {
        backend->add_stream(stringLog);
        stringEnabled = true;
    }
}

void disableStringLog() {
    if (initialised && stringEnabled) {
        backend->remove_stream(stringLog);
        stringEnabled = false;
    }
}

bool isStringLogEnabled() {
    return stringEnabled;
}

// str drops the collected text and clear resets the error flags; the stream stays attached, so
// later records still arrive.
void clearStringLog() {
    if (initialised) {
        stringLog->str(std::string());
        stringLog->clear();
    }
}

boost::shared_ptr<std::ostream> getStringLog() {
    return stringLog;
}

void enableFileLog() {
    if (!initialised || fileLogName.empty()) {
        return;
    }
    // disableFileLog leaves fileLog pointing at the closed stream, so switching on again also
    // passes here before the stream is replaced.
    if (fileLog) {
        disableFileLog();
    }
    // With fileLogAppend false the file is emptied on each call, so switching the output off and
    // on again discards the earlier records.
    fileLog = boost::make_shared<LogFileStream>(fileLogName, fileLogAppend);
    backend->add_stream(fileLog);
    // A file that could not be opened still counts as on; the sink skips the
    // bad stream.
    fileEnabled = true;
}

void disableFileLog() {
    if (!initialised || !fileLog) {
        return;
    }
    // Detach before closing, so that the backend holds no stream whose file is gone.
    backend->remove_stream(fileLog);
    fileLog->close();
    fileEnabled = false;
}

bool isFileLogEnabled() {
    return fileEnabled;
}

// While file output is on, the old file is closed and the new one opened at once; otherwise the
// name and mode wait for enableFileLog. An empty name given while it is on leaves file output off,
// since enableFileLog then returns early.
void setFileLog(const std::string& name, bool append) {
    if (fileEnabled) {
        disableFileLog();
        fileLogName = name;
        fileLogAppend = append;
        enableFileLog();
    } else {
        fileLogName = name;
        fileLogAppend = append;
    }
}

void setSeverityLevel(int level) {
    severityLevel = level;
    if (initialised) {
        setFilter(level);
    }
}

int getSeverityLevel() {
    return severityLevel;
}

TraceScope::TraceScope(const std::string& file, int line, const std::string& function)
    : file(file), function(function) {
    if (wouldProduce(severity::debug)) {
        writeRecord(severity::debug, file + "(" + std::to_string(line) + ") " + function + ": Entering");
    }
}

TraceScope::TraceScope(Place place, int line) : place(place) {
    if (wouldProduce(severity::debug)) {
        writeRecord(severity::debug, logSourceFileName(place.sourcePath) + "(" + std::to_string(line) + ") " +
                                         logFunctionName(place.qualifiedFunction) + ": Entering");
    }
}

// The level is tested again here, so a change of settings inside the scope can yield an entry
// record without its exit, or the reverse.
TraceScope::~TraceScope() {
    if (wouldProduce(severity::debug)) {
        // A null sourcePath marks a scope built from strings, because that constructor leaves
        // place at its default.
        if (place.sourcePath != nullptr) {
            writeRecord(severity::debug, logSourceFileName(place.sourcePath) + " " +
                                             logFunctionName(place.qualifiedFunction) + ": Exiting");
        } else {
            writeRecord(severity::debug, file + " " + function + ": Exiting");
        }
    }
}

// Decided once, at construction. Fatal statements are active even with logging off or not
// initialised, because finish still has to write their standard-error line.
LogStatement::LogStatement(const char* file, int line, const char* function, int severity)
    : file(file),
      line(line),
      function(function),
      severityLevel(severity),
      active(severity >= severity::fatal || wouldProduce(severity)) {}

LogStatement::~LogStatement() = default;

void LogStatement::finish() {
    if (!active) {
        return;
    }
    // Clearing the flag ends the for loop in MORV_LOG after one pass, since isActive is its
    // condition.
    active = false;
    std::string record = logSourceFileName(file) + "(" + std::to_string(line) + ") " +
                         logFunctionName(function) + ": " + (text ? text->str() : std::string());
    if (severityLevel >= severity::fatal) {
        std::cerr << "[fatal] " << record << std::flush;
    }
    // Asked again because a fatal statement gets this far even when the log would drop it.
    if (wouldProduce(severityLevel)) {
        writeRecord(severityLevel, record);
    }
}

}  // namespace global_logging
}  // namespace core
}  // namespace morv
