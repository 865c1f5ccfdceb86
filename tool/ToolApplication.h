#pragma once

#include <functional>
#include <string>
#include <vector>

#include "DriveRecord.h"
#include "morv/core/DeviceManager.h"
#include "morv/core/RunScope.h"

// The tool: it scans the drives, keeps one record per Vaxel drive and runs the
// one flow its arguments choose.
class ToolApplication {
public:
    using Arguments = std::vector<std::string>;

    ToolApplication();
    ~ToolApplication();

    ToolApplication(const ToolApplication&) = delete;
    ToolApplication& operator=(const ToolApplication&) = delete;

    // Initialises, scans and dispatches on the arguments after the program
    // name. Returns the exit status: 0 when the flow did what was asked (a
    // declined prompt and current firmware included), 1 when the arguments
    // were wrong, no drive matched or an accepted update failed.
    int run(const Arguments& arguments);

    void initialize();
    void scanDrives();

    // The flows; each returns its exit status.
    int updateAllDrives();
    int listDrives(Arguments arguments);
    int showDrive(Arguments arguments);
    // selector, value, "-format", then up to five byte values: secure erase
    // setting, protection information, LBA format, protection information
    // location, metadata settings (absent ones are 0).
    int formatDrive(const Arguments& arguments);
    // selector, value, "-background_processing", then an optional mode:
    // "so" (or none) reports once, "sc" again every 5 seconds while the
    // drive's background process runs.
    int showBackgroundProcessing(const Arguments& arguments);

    // The argument at `position` (counted from 1) as a byte into `value`. True
    // when it is one (decimal digits, below 256) or when the list is shorter;
    // otherwise prints the invalid-parameters result and returns false.
    static bool parseByteArgument(const Arguments& arguments, size_t position, uint8_t& value);

    bool findDriveBySerial(const std::string& serial, DriveRecord& record) const;
    bool findDriveByIndex(const std::string& index, DriveRecord& record) const;

    const std::vector<DriveRecord>& getDriveList() const;

private:
    // The drive named by a selector word and its value, into `record`.
    bool selectDrive(const Arguments& arguments, DriveRecord& record) const;

    // What stays the same for the whole run (the operating system, the
    // executable's path, the module files) is worked out once; declared
    // first, so it outlives everything that asks.
    morv::core::RunScope runScope;
    morv::core::DeviceManager deviceManager;
    std::vector<DriveRecord> driveList;
};

// The drive block with the drive's index, as the list and show flows print it.
void printLongDriveBlock(const DriveRecord& record);
// The drive block without the index, as the update flow prints it.
void printShortDriveBlock(const DriveRecord& record);

// Runs `body` and returns its exit status; an error that escaped it becomes
// the line "Result: " + its message and exit status 1, so a failure never
// ends the tool silently or as a success.
int runReportingErrors(const std::function<int()>& body);

// main's body: the tool run on argv, with escaped errors reported.
int runFerrow(int argc, char** argv);
