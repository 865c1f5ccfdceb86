// The process-wide log of the toolkit.
//
// Everyday code writes records with MORV_LOG(severity) << ... and traces a
// function with MORV_TRACE_SCOPE(). This header stays free of Boost.Log: the
// statement collects its text and hands it to the logging source file, which
// owns the Boost.Log core, sink and streams (see GlobalLoggingState.h).
#pragma once

#include <boost/shared_ptr.hpp>

#include <optional>
#include <ostream>
#include <sstream>
#include <string>

namespace morv {
namespace core {
namespace global_logging {

// The severities of Boost.Log's trivial logger, by the same numbers.
namespace severity {
enum Level { trace = 0, debug = 1, info = 2, warning = 3, error = 4, fatal = 5 };
}

// The file-name part of a source path ("/x/y/z.cpp" -> "z.cpp").
std::string logSourceFileName(const std::string& path);
// The text after the last ':' of a (qualified) function name.
std::string logFunctionName(const std::string& name);

// Set-up. The tool calls this once at start-up; a second call is ignored.
// Until it has run in this copy of the toolkit, every switch below that
// changes the outputs or the core does nothing and every record (but the
// standard-error line of a fatal one) goes nowhere.
void initGlobalLogging();

void enableLogging();
void disableLogging();

void enableConsoleLog();
void disableConsoleLog();
bool isConsoleLogEnabled();

void enableStringLog();
void disableStringLog();
bool isStringLogEnabled();
void clearStringLog();
// The in-memory output (a string stream); empty before initGlobalLogging.
boost::shared_ptr<std::ostream> getStringLog();

void enableFileLog();
void disableFileLog();
bool isFileLogEnabled();
void setFileLog(const std::string& name, bool append);

void setSeverityLevel(int level);
int getSeverityLevel();

// Writes a debug record "<file>(<line>) <function>: Entering" when it opens
// and "<file> <function>: Exiting" when it closes.
class TraceScope {
public:
    // Where a scope is in the source, as __FILE__ and __func__ give it.
    struct Place {
        const char* sourcePath;
        const char* qualifiedFunction;
    };

    TraceScope(const std::string& file, int line, const std::string& function);
    // The file and function names are taken from the place only when a
    // record is written: a scope whose records go nowhere costs no text.
    TraceScope(Place place, int line);
    ~TraceScope();

    TraceScope(const TraceScope&) = delete;
    TraceScope& operator=(const TraceScope&) = delete;

private:
    std::string file;
    std::string function;
    Place place{nullptr, nullptr};
};

// One log statement: built by MORV_LOG. It formats nothing unless the record
// will be produced (core on, severity passes) or it is fatal.
class LogStatement {
public:
    LogStatement(const char* file, int line, const char* function, int severity);
    ~LogStatement();

    LogStatement(const LogStatement&) = delete;
    LogStatement& operator=(const LogStatement&) = delete;

    bool isActive() const { return active; }
    std::ostream& stream() {
        if (!text) {
            text.emplace();
        }
        return *text;
    }
    // Writes the record; the statement is inactive afterwards.
    void finish();

private:
    const char* file;
    int line;
    const char* function;
    int severityLevel;
    bool active;
    // Made on first use: most statements write nothing.
    std::optional<std::ostringstream> text;
};

}  // namespace global_logging
}  // namespace core
}  // namespace morv

// MORV_LOG(debug) << "text" << value;
// The record reads "<file>(<line>) <function>: text".
#define MORV_LOG(level)                                                                           \
    for (::morv::core::global_logging::LogStatement morvLogStatement_(                            \
             __FILE__, __LINE__, __func__, ::morv::core::global_logging::severity::level);        \
         morvLogStatement_.isActive(); morvLogStatement_.finish())                                \
    morvLogStatement_.stream()

#define MORV_TRACE_CONCAT_INNER(a, b) a##b
#define MORV_TRACE_CONCAT(a, b) MORV_TRACE_CONCAT_INNER(a, b)

// Traces entry and exit of the enclosing scope.
#define MORV_TRACE_SCOPE()                                                                        \
    ::morv::core::global_logging::TraceScope MORV_TRACE_CONCAT(morvTraceScope_, __LINE__)(        \
        ::morv::core::global_logging::TraceScope::Place{__FILE__, __func__}, __LINE__)
