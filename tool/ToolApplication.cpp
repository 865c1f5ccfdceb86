#include "ToolApplication.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "ToolConsole.h"
#include "morv/core/DateTime.h"
#include "morv/core/Device.h"
#include "morv/core/GlobalLogging.h"
#include "morv/core/Strings.h"
#include "morv/device_finders/linux/device_finder_nvme/DeviceFinder_NVME.h"
#include "morv/device_finders/linux/device_finder_sg/DeviceFinder_SG.h"
#include "morv/features/FeatureStatus.h"
#include "morv/features/product_identifiers/product_identifiers_vaxelssd/ProductIdentifier_VaxelSSD.h"
#include "morv/interfaces/cli/cliframework/ConfirmPrompt.h"
#include "morv/interfaces/cli/cliframework/ResultBase.h"

namespace {

const std::string ruleLine(70, '-');

const std::string invalidParametersLine = "Result: Invalid parameters specified.";
const std::string notFoundLine = "Result: Device not found based on identifier provided.";

const std::string updateMessage =
    "This process will update the firmware on your Vaxel SSD.\n"
    "Vaxel strongly suggests you perform the firmware update while the solid state drive is fully powered or "
    "attached to an active power source to avoid certain risks to the drives performance.\n"
    "As Vaxel provides no warranty for the data on your drive,\n"
    "you are advised to backup your data BEFORE updating the drive firmware with this utility.\n";

constexpr int exitSuccess = 0;
constexpr int exitFailure = 1;

// Between two readings of the repeating background-processing report.
constexpr unsigned int backgroundPollSeconds = 5;

void printDriveBlock(const DriveRecord& record, bool withIndex) {
    std::vector<std::string> lines;
    lines.reserve(6);
    lines.push_back(ruleLine);
    lines.push_back("Series:\t\t\t" + record.getProductFamily());
    lines.push_back("Model:\t\t\t" + record.getModelNumber());
    if (withIndex) {
        lines.push_back("Index:\t\t\t" + morv::core::strings::toString(record.getIndex()));
    }
    lines.push_back("Current Firmware:\t" + record.getFirmware());
    lines.push_back(ruleLine);
    printLines(lines);
}

// Whether a run of decimal digits names a value above the largest index; the
// text decides, so no value wraps onto the index of another drive.
bool exceedsIndexRange(const std::string& digits) {
    const std::string largest = "2147483647";
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
        return false;
    }
    const std::string significant = digits.substr(first);
    if (significant.size() != largest.size()) {
        return significant.size() > largest.size();
    }
    return significant > largest;
}

}  // namespace

void printLongDriveBlock(const DriveRecord& record) { printDriveBlock(record, true); }

void printShortDriveBlock(const DriveRecord& record) { printDriveBlock(record, false); }

ToolApplication::ToolApplication() = default;

// The drive list is declared after the device manager, so the records (and
// with them the features) go first.
ToolApplication::~ToolApplication() = default;

const std::vector<DriveRecord>& ToolApplication::getDriveList() const { return driveList; }

int ToolApplication::run(const Arguments& arguments) {
    initialize();
    scanDrives();

    int exitStatus = exitSuccess;
    if (arguments.empty()) {
        exitStatus = updateAllDrives();
    } else if (arguments.size() == 1) {
        exitStatus = listDrives(arguments);
    } else if (arguments.size() == 2) {
        exitStatus = showDrive(arguments);
    } else if (arguments[2] == "-format") {
        exitStatus = formatDrive(arguments);
    } else if (arguments[2] == "-background_processing") {
        exitStatus = showBackgroundProcessing(arguments);
    } else {
        printLine("Result: The feature specified is not supported.");
        exitStatus = exitFailure;
    }

    if (driveList.empty()) {
        printLine("No Vaxel devices found.");
    }
    return exitStatus;
}

void ToolApplication::initialize() {
    morv::core::global_logging::initGlobalLogging();
    deviceManager.setIdentifyDevices(true);
    deviceManager.addProductIdentifier(morv::features::product_identifiers::vaxel_ssd::ProductIdentifier());
    deviceManager.addDeviceFinder(morv::device_finders::sg::DeviceFinder());
    deviceManager.addDeviceFinder(morv::device_finders::nvme::DeviceFinder());
}

void ToolApplication::scanDrives() {
    deviceManager.scan();
    const std::vector<std::shared_ptr<morv::core::Device>> devices = deviceManager.getDevices();
    // Only Vaxel drives get a record: no firmware module is consulted for a
    // drive the tool neither shows nor updates.
    for (const std::shared_ptr<morv::core::Device>& device : devices) {
        if (DriveRecord::isVaxel(device)) {
            driveList.emplace_back(device);
        }
    }
}

int ToolApplication::listDrives(Arguments arguments) {
    printBanner();
    if (!arguments.empty() && arguments[0] == "-drive_list") {
        for (const DriveRecord& record : driveList) {
            printLongDriveBlock(record);
        }
        return exitSuccess;
    }
    printLine("");
    printLine(invalidParametersLine);
    return exitFailure;
}

int ToolApplication::showDrive(Arguments arguments) {
    printBanner();
    DriveRecord record;
    if (selectDrive(arguments, record)) {
        printLongDriveBlock(record);
        return exitSuccess;
    }
    printLine("");
    printLine(notFoundLine);
    return exitFailure;
}

bool ToolApplication::parseByteArgument(const Arguments& arguments, size_t position, uint8_t& value) {
    if (position > arguments.size()) {
        return true;
    }
    const std::string& text = arguments[position - 1];
    // Digits only, and at most three that matter, so the conversion never
    // sees a sign or a number too long for it.
    const std::size_t firstSignificant = text.find_first_not_of('0');
    const bool digits = morv::core::strings::isNumber(text);
    const bool tooLong = firstSignificant != std::string::npos && text.size() - firstSignificant > 3;
    if (!digits || tooLong || morv::core::strings::toUint64(text) >= 256) {
        printLine("");
        printLine(invalidParametersLine);
        return false;
    }
    const uint64_t number = morv::core::strings::toUint64(text);
    value = static_cast<uint8_t>(number);
    return true;
}

int ToolApplication::formatDrive(const Arguments& arguments) {
    printBanner();
    if (arguments.size() < 3 || arguments.size() > 8) {
        printLine("");
        printLine(invalidParametersLine);
        return exitFailure;
    }
    DriveRecord record;
    const bool found = selectDrive(arguments, record);

    uint8_t secureEraseSetting = 0;
    uint8_t protectionInformation = 0;
    uint8_t lbaFormat = 0;
    uint8_t protectionInformationLocation = 0;
    uint8_t metadataSettings = 0;
    if (!parseByteArgument(arguments, 4, secureEraseSetting) || !parseByteArgument(arguments, 5, protectionInformation) ||
        !parseByteArgument(arguments, 6, lbaFormat) ||
        !parseByteArgument(arguments, 7, protectionInformationLocation) ||
        !parseByteArgument(arguments, 8, metadataSettings)) {
        return exitFailure;
    }
    if (!found) {
        printLine("");
        printLine(notFoundLine);
        return exitFailure;
    }
    printLongDriveBlock(record);

    // What the format would refuse anyway is refused before anything is
    // asked; the format checks again once the answer is in.
    std::string note;
    morv::core::Status outcome = record.checkFormat(secureEraseSetting, protectionInformation, lbaFormat,
                                                    protectionInformationLocation, metadataSettings, note);
    if (outcome == morv::core::status::completedSuccessfully()) {
        std::string warning = "WARNING! You have selected to format the drive!";
        const FormatConfirmation confirmation = record.formatConfirmation(secureEraseSetting);
        for (const std::string& line : confirmation.lines) {
            warning += "\n" + line;
        }
        cli::framework::ConfirmPrompt prompt(warning, "Proceed with the format?", 1);
        std::unique_ptr<cli::framework::ResultBase> refusal(prompt.ask());
        if (refusal) {
            outcome = morv::features::status::canceled();
        } else {
            // Said only once the checks after the answer have passed: a
            // refusal found then (a use, a drive that changed from what was
            // confirmed) formats nothing.
            outcome = record.format(secureEraseSetting, protectionInformation, lbaFormat,
                                    protectionInformationLocation, metadataSettings, confirmation, note,
                                    [] { printLine("Formatting...(This can take several minutes to complete)"); });
        }
    }
    if (!note.empty()) {
        printNote(note);
    }
    printLine("");
    printLine("Result: " + outcome.getMessage());
    const bool done = outcome == morv::core::status::completedSuccessfully() ||
                      outcome == morv::features::status::canceled();
    return done ? exitSuccess : exitFailure;
}

int ToolApplication::showBackgroundProcessing(const Arguments& arguments) {
    morv::core::Status outcome = morv::core::status::completedSuccessfully();
    printBanner();
    if (arguments.size() != 3 && arguments.size() != 4) {
        printLine("");
        printLine(invalidParametersLine);
        return exitFailure;
    }
    DriveRecord record;
    if (!selectDrive(arguments, record)) {
        printLine("");
        printLine(notFoundLine);
        return exitFailure;
    }
    printLongDriveBlock(record);

    const std::string mode = arguments.size() == 4 ? arguments[3] : std::string();
    bool repeat = false;
    if (morv::core::strings::equals(mode, "sc", true)) {
        repeat = true;
    } else if (!morv::core::strings::equals(mode, "so", true) && !mode.empty()) {
        outcome = morv::core::status::invalidArguments();
    }

    if (outcome == morv::core::status::completedSuccessfully()) {
        const morv::core::Status running = morv::features::status::backgroundProcessRunning();
        const morv::core::Status notRunning = morv::features::status::backgroundProcessNotRunning();
        for (;;) {
            outcome = record.getBackgroundProcessingStatus();
            if (outcome == running || outcome == notRunning) {
                printLine(outcome.getMessage());
            }
            if (!repeat || outcome != running) {
                break;
            }
            morv::core::sleepSeconds(backgroundPollSeconds);
        }
        if (outcome == running || outcome == notRunning) {
            outcome = morv::core::status::completedSuccessfully();
        }
    }
    printLine("");
    printLine("Result: " + outcome.getMessage());
    return outcome == morv::core::status::completedSuccessfully() ? exitSuccess : exitFailure;
}

int ToolApplication::updateAllDrives() {
    morv::core::Status outcome = morv::core::status::completedSuccessfully();
    bool anyUpdateFailed = false;

    // The drives whose update this run has sent or carried, with the index
    // whose update was run: a drive that shares its firmware with one of
    // them (another namespace of the controller, or a controller of the
    // same drive) is not sent the update again; the first update's outcome
    // stands for it.
    std::vector<std::pair<FirmwareTarget, int32_t>> updated;

    clearScreen();
    printBanner();

    // Controllers of the user-space driver tell their drive only when asked;
    // they are asked when the list holds more than one of them, all before
    // the first update: while a controller activates new firmware, the
    // others of its subsystem may not answer. Each controller is asked its
    // Identify Controller data once, whatever number of its namespaces is
    // listed. The kernel's NVM subsystem entries are read once for all the
    // drives.
    std::vector<FirmwareTarget> targets;
    std::set<std::string> driverControllers;
    std::optional<std::map<std::string, std::string>> kernelSubsystems;
    for (const DriveRecord& record : driveList) {
        targets.push_back(record.getFirmwareTarget(kernelSubsystems));
        if (targets.back().viaDriver()) {
            driverControllers.insert(targets.back().controller);
        }
    }
    if (driverControllers.size() > 1) {
        std::map<std::string, std::optional<morv::device_finders::nvme::DriveIdentity>> controllerIdentities;
        for (size_t i = 0; i < driveList.size(); ++i) {
            if (targets[i].viaDriver()) {
                targets[i].identity = driveList[i].askDriverIdentity(controllerIdentities[targets[i].controller]);
            }
        }
    }

    for (size_t position = 0; position < driveList.size(); ++position) {
        const DriveRecord& record = driveList[position];
        const FirmwareTarget& target = targets[position];
        const auto carrier = std::find_if(updated.begin(), updated.end(),
                                          [&target](const std::pair<FirmwareTarget, int32_t>& earlier) {
                                              return earlier.first.sharesFirmwareWith(target);
                                          });
        if (carrier != updated.end()) {
            printShortDriveBlock(record);
            printLine("");
            const int32_t carriedBy = carrier->second;
            updated.emplace_back(target, carriedBy);
            printLine("--> Firmware update carried out through index " + morv::core::strings::toString(carriedBy) +
                      " (same drive).");
            std::cout << "\n\n" << std::flush;
            continue;
        }

        const morv::core::Status updateStatus = record.getUpdateStatus();
        printShortDriveBlock(record);

        if (updateStatus == morv::features::status::firmwareUpdateAvailable()) {
            printLine("New Firmware:\t\t" + record.getNewFirmware());
            printLine("");

            cli::framework::ConfirmPrompt prompt(updateMessage, "Proceed with the Firmware Update?", 1);
            std::unique_ptr<cli::framework::ResultBase> refusal(prompt.ask());
            // The drive may have changed while the question waited (a
            // driver process that ended and another drive under the same
            // names, a node the kernel gave to another drive): it is read
            // again right before its update.
            const FirmwareTargetCheck check = refusal ? FirmwareTargetCheck() : record.checkFirmwareTarget(target);
            const auto sameDrive = std::find_if(updated.begin(), updated.end(),
                                                [&check](const std::pair<FirmwareTarget, int32_t>& earlier) {
                                                    return earlier.first.sharesFirmwareWith(check.target);
                                                });
            if (refusal) {
                outcome = morv::features::status::canceled();
            } else if (sameDrive != updated.end()) {
                // Another path of a drive this run has updated. When the
                // listing showed another drive there, that drive was not
                // updated: the run fails.
                const int32_t carriedBy = sameDrive->second;
                updated.emplace_back(check.target, carriedBy);
                printNote(record.getDevicePath() + " now answers as the drive updated through index " +
                          morv::core::strings::toString(carriedBy) +
                          (check.otherDrive ? ", not the drive that was listed (serial " + record.getSerialNumber() +
                                                  " model " + record.getModelNumber() + ")"
                                            : std::string()) +
                          "; nothing was sent to it");
                if (check.otherDrive) {
                    anyUpdateFailed = true;
                }
                printLine("");
                printLine("--> Firmware update carried out through index " +
                          morv::core::strings::toString(carriedBy) + " (same drive).");
                std::cout << "\n\n" << std::flush;
                continue;
            } else if (!check.difference.empty()) {
                printNote(check.difference + "; nothing was sent to it");
                outcome = morv::features::status::firmwareUpdateFailed();
                anyUpdateFailed = true;
            } else {
                printLine("The firmware update process can take 30 seconds to 2 minutes to complete.\n"
                          "Updating firmware...");
                updated.emplace_back(check.target, record.getIndex());
                outcome = record.updateFirmware();
                if (outcome != morv::core::status::completedSuccessfully()) {
                    anyUpdateFailed = true;
                }
            }

            if (outcome == morv::core::status::completedSuccessfully()) {
                printLine("");
                printLine("Firmware update successful.");
                // A success can carry what the user must do next (reboot, run
                // again); that must not be swallowed.
                const std::string plainSuccess = morv::core::status::completedSuccessfully().getMessage();
                if (outcome.getMessage() != plainSuccess) {
                    printLine("--> " + outcome.getMessage());
                }
            } else {
                printLine("");
                printLine("--> " + outcome.getMessage());
            }
        } else {
            printLine("");
            printLine("--> " + updateStatus.getMessage());
        }
        std::cout << "\n\n" << std::flush;
    }
    return anyUpdateFailed ? exitFailure : exitSuccess;
}

bool ToolApplication::selectDrive(const Arguments& arguments, DriveRecord& record) const {
    const std::string selector = arguments.size() > 0 ? arguments[0] : std::string();
    const std::string value = arguments.size() > 1 ? arguments[1] : std::string();
    if (selector == "-drive_serial") {
        return findDriveBySerial(value, record);
    }
    if (selector == "-drive_index") {
        return findDriveByIndex(value, record);
    }
    printLine("");
    printLine(invalidParametersLine);
    return false;
}

bool ToolApplication::findDriveBySerial(const std::string& serial, DriveRecord& record) const {
    // An empty serial names no drive, not the first one whose serial could
    // not be read.
    if (serial.empty()) {
        return false;
    }
    for (const DriveRecord& candidate : driveList) {
        if (morv::core::strings::equals(serial, candidate.getSerialNumber(), false)) {
            record = candidate;
            return true;
        }
    }
    return false;
}

bool ToolApplication::findDriveByIndex(const std::string& index, DriveRecord& record) const {
    if (!morv::core::strings::isNumber(index) || exceedsIndexRange(index)) {
        return false;
    }
    const int32_t wanted = static_cast<int32_t>(morv::core::strings::toInt64(index));
    for (const DriveRecord& candidate : driveList) {
        if (candidate.getIndex() == wanted) {
            record = candidate;
            return true;
        }
    }
    return false;
}

int runReportingErrors(const std::function<int()>& body) {
    try {
        return body();
    } catch (const morv::core::Status& status) {
        printLine("Result: " + status.getMessage());
    } catch (const std::exception& error) {
        printLine(std::string("Result: ") + error.what());
    } catch (...) {
    }
    return exitFailure;
}

int runFerrow(int argc, char** argv) {
    return runReportingErrors([argc, argv]() {
        ToolApplication application;
        ToolApplication::Arguments arguments;
        for (int i = 1; i < argc; ++i) {
            arguments.push_back(argv[i]);
        }
        return application.run(arguments);
    });
}
