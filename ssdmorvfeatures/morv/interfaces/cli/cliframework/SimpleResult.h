#pragma once

#include <string>

#include "morv/interfaces/cli/cliframework/ResultBase.h"

namespace cli {
namespace framework {

// Names the single item of a SimpleResult in the XML, JSON and CSV forms.
const std::string simpleResultKey = "Result";

// A result that carries one message.
class SimpleResult : public ResultBase {
public:
    explicit SimpleResult(const std::string& message);
    ~SimpleResult() override;

    std::string outputText() const override;
    std::string outputXml() const override;
    std::string outputEsxXml() const override;
    std::string outputJson() const override;
    std::string outputCSV() const override;

private:
    std::string message;
};

}  // namespace framework
}  // namespace cli
