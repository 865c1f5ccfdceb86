/*
 * Stores a command's error code and chosen output format, and renders the result in that format.
 * The format is set directly or taken from the parsed options, and output then calls the matching
 * virtual method of the derived class. Without such a choice the result renders as text.
 */
#include "morv/interfaces/cli/cliframework/ResultBase.h"

#include "morv/interfaces/cli/cliframework/FrameworkTypes.h"
#include "morv/interfaces/cli/cliframework/FunctionTrace.h"

namespace cli {
namespace framework {

ResultBase::ResultBase() : errorCode(0), outputType(OutputText) { CLI_FUNCTION_TRACE(); }

ResultBase::~ResultBase() = default;

// Gives the text rendering unless a derived class overrides it.
std::string ResultBase::outputDefault() const { return outputText(); }

int ResultBase::getErrorCode() const {
    CLI_FUNCTION_TRACE();
    return errorCode;
}

void ResultBase::setErrorCode(int code) {
    CLI_FUNCTION_TRACE();
    errorCode = code;
}

int ResultBase::getOutputType() const {
    CLI_FUNCTION_TRACE();
    return outputType;
}

void ResultBase::setOutputType(int type) {
    CLI_FUNCTION_TRACE();
    outputType = type;
}

std::string ResultBase::output() const {
    CLI_FUNCTION_TRACE();
    // The setter stores a type unchecked, so odd values are caught here: -1 becomes a huge
    // unsigned number and reaches the default branch.
    switch (static_cast<unsigned int>(outputType)) {
        case OutputText:
            return outputText();
        case OutputNvmXml:
            return outputXml();
        case OutputEsx:
            return outputEsxXml();
        case OutputDefault:
            return outputDefault();
        case OutputJson:
            return outputJson();
        case OutputCsv:
            return outputCSV();
        default:
            return std::string();
    }
}

bool ResultBase::setOutputOption(const std::map<std::string, std::string>& options) {
    CLI_FUNCTION_TRACE();
    const auto option = options.find("-output");
    if (option == options.end()) {
        return true;
    }
    static const struct {
        const std::string* name;
        int type;
    } formats[] = {
        {&outputNameNvmXml, OutputNvmXml}, {&outputNameText, OutputText}, {&outputNameEsx, OutputEsx},
        {&outputNameJson, OutputJson},     {&outputNameCsv, OutputCsv},
    };
    // The first matching name sets the type: "JSON" equals "json" when case is ignored, so the
    // type becomes 4 and output calls outputJson.
    for (const auto& format : formats) {
        if (stringsIEqual(option->second, *format.name)) {
            outputType = format.type;
            return true;
        }
    }
    return false;
}

}  // namespace framework
}  // namespace cli
