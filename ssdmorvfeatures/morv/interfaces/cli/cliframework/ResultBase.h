#pragma once

#include <map>
#include <string>

namespace cli {
namespace framework {

// Constants of result rendering (internal linkage: one copy per unit).
const std::string noResultsText = "No results";
// The namespace identifier of the ESX 5.0 command-line output schema.
const std::string esxOutputNamespace = "http://www.vmware.com/Products/ESX/5.0/esxcli/";
const std::string esxHeader = "<?xml version=\"1.0\"?><output xmlns=\"" + esxOutputNamespace + "\">";
const std::string esxEnd = "</output>";
const std::string esxStringListStart = "<list type=\"string\">";
const std::string esxStructureListStart = "<list type=\"structure\">";
const std::string esxListEnd = "</list>";
const std::string esxStringStart = "<string>";
const std::string esxStringEnd = "</string>";
const std::string esxKeyValueStructureStart = "<structure typeName=\"KeyValue\">";
const std::string esxStructureStartFormat = "<structure typeName=\"%s\">";
const std::string esxStructureEnd = "</structure>";
const std::string esxAttributeNameFieldStart = "<field name=\"Attribute Name\">";
const std::string esxValueFieldStart = "<field name=\"Value\">";
const std::string esxFieldStartFormat = "<field name=\"%s\">";
const std::string esxFieldEnd = "</field>";
const std::string outputNameText = "text";
const std::string outputNameNvmXml = "nvmxml";
const std::string outputNameEsx = "esx";
const std::string outputNameJson = "json";
const std::string outputNameCsv = "csv";

// Output types selected by "-output"; 3 has no option value.
enum OutputType {
    OutputText = 0,
    OutputNvmXml = 1,
    OutputEsx = 2,
    OutputDefault = 3,
    OutputJson = 4,
    OutputCsv = 5,
};

// The outcome of a command, able to render itself in several formats.
// Results are created with new and deleted through this base.
class ResultBase {
public:
    ResultBase();
    // The order of the virtual operations below is part of the framework's
    // binary layout; keep it.
    virtual ~ResultBase();
    virtual std::string outputText() const = 0;
    virtual std::string outputXml() const = 0;
    virtual std::string outputEsxXml() const = 0;
    virtual std::string outputDefault() const;
    virtual std::string outputJson() const = 0;
    virtual std::string outputCSV() const = 0;

    int getErrorCode() const;
    void setErrorCode(int code);
    int getOutputType() const;
    void setOutputType(int type);

    // The rendering the output type names; "" for a type outside 0-5.
    std::string output() const;
    // Takes the format from "-output" (exact key, value compared ignoring
    // case). True when the option is absent or names a format; false, with
    // the type unchanged, when it names none.
    bool setOutputOption(const std::map<std::string, std::string>& options);

private:
    int errorCode;
    int outputType;
};

}  // namespace framework
}  // namespace cli
