#pragma once

// The module's catalog of mapping rules: one row per product line or group of
// lines, tested in row order, each naming the kind of rule that decides for
// its drives and the values that rule works on. The rows are constant data,
// built before main and read by the engines of mapping_rules.cpp.

#include <string>

#include "morv/core/List.h"

namespace firmpack {
namespace rules {

using morv::core::List;
using morv::core::list;

using Texts = List<const char*>;

// How a row decides; each kind has one engine. The first five look for the
// line's family marker in the firmware revision.
enum class Kind {
    PreProductionAndNewest,            // pre-production list, newest revision, no update
    UpdateAndSupportLists,             // revisions updated to the newest, revisions for support
    PreProductionAndUpdateLists,       // pre-production list, revisions updated to the newest
    OlderCountsAsCurrent,              // up to the newest is current, a newer revision unsupported
    OemSpecificUpdate,                 // the OEM's revisions get the OEM's update, others a range
    ImagesByModel,                     // an image per model fragment and firmware
    UpdateListBehindOemGate,           // listed revisions of generic drives get the target
    UpdateListAndPreProductionFloor,   // the same, older than the list is pre-production
    ImagesByConfiguration,             // an image per configuration identifier and firmware
    ImagesByFirmwareAndConfiguration,  // per firmware value, an image per configuration
    DataCenterToolWithBootloader,      // listed revisions go to the data-center tool, bootloader checked
    DataCenterToolByRevision,          // listed revisions go to the data-center tool
    DataCenterToolByModel,             // listed revisions of a model fragment go to the data-center tool
};

// An image offered when the drive's model holds a fragment (ImagesByModel) or
// its configuration identifier equals one (ImagesByConfiguration) and its
// firmware is one of the values.
struct ImageStep {
    const char* match = nullptr;
    Texts firmware;
    const char* image = nullptr;
};

// A configuration identifier and the image a drive with it gets
// (ImagesByFirmwareAndConfiguration).
struct ConfigImage {
    const char* configId = nullptr;
    const char* image = nullptr;
};

// A firmware value and, by configuration identifier, its images
// (ImagesByFirmwareAndConfiguration).
struct FirmwareChoice {
    const char* firmware = nullptr;
    List<ConfigImage> configs;
};

// One row. A kind reads only its own fields (see the constructors below);
// the others stay empty.
struct Rule {
    Kind kind = Kind::PreProductionAndNewest;
    List<const std::string*> lines;

    const char* marker = nullptr;       // family marker searched in the firmware (the first five kinds)
    Texts preProduction;                // pre-production revisions
    Texts accepted;                     // revisions that get the update
    Texts support;                      // revisions for customer support
    const char* unsupported = nullptr;  // the one listed unsupported revision
    const char* newest = nullptr;       // the line's newest revision
    Texts oemRevisions;                 // revisions updated on the OEM's drives
    const char* oemTarget = nullptr;    // the OEM's update
    const char* lowerBound = nullptr;   // below it, pre-production
    const char* target = nullptr;       // the update of the listed revisions
    bool sourceNever = false;           // the rule reports no source
    List<ImageStep> steps;              // images by model fragment or by configuration
    List<FirmwareChoice> choices;       // images by firmware value and configuration
    Texts revisions;                    // revisions for the data-center tool
    bool olderIsPreProduction = false;  // older than the lowest revision is pre-production
    const char* fragment = nullptr;     // model fragment
};

constexpr Rule preProductionAndNewest(List<const std::string*> lines, const char* marker, Texts preProduction,
                                      const char* newest) {
    Rule rule;
    rule.kind = Kind::PreProductionAndNewest;
    rule.lines = lines;
    rule.marker = marker;
    rule.preProduction = preProduction;
    rule.newest = newest;
    return rule;
}

constexpr Rule updateAndSupportLists(List<const std::string*> lines, const char* marker, Texts accepted, Texts support,
                                     const char* unsupported, const char* newest) {
    Rule rule;
    rule.kind = Kind::UpdateAndSupportLists;
    rule.lines = lines;
    rule.marker = marker;
    rule.accepted = accepted;
    rule.support = support;
    rule.unsupported = unsupported;
    rule.newest = newest;
    return rule;
}

constexpr Rule preProductionAndUpdateLists(List<const std::string*> lines, const char* marker, Texts preProduction,
                                           Texts accepted, const char* newest) {
    Rule rule;
    rule.kind = Kind::PreProductionAndUpdateLists;
    rule.lines = lines;
    rule.marker = marker;
    rule.preProduction = preProduction;
    rule.accepted = accepted;
    rule.newest = newest;
    return rule;
}

constexpr Rule olderCountsAsCurrent(List<const std::string*> lines, const char* marker, const char* newest) {
    Rule rule;
    rule.kind = Kind::OlderCountsAsCurrent;
    rule.lines = lines;
    rule.marker = marker;
    rule.newest = newest;
    return rule;
}

constexpr Rule oemSpecificUpdate(List<const std::string*> lines, const char* marker, Texts oemRevisions,
                                 const char* oemTarget, const char* lowerBound, const char* newest) {
    Rule rule;
    rule.kind = Kind::OemSpecificUpdate;
    rule.lines = lines;
    rule.marker = marker;
    rule.oemRevisions = oemRevisions;
    rule.oemTarget = oemTarget;
    rule.lowerBound = lowerBound;
    rule.newest = newest;
    return rule;
}

constexpr Rule imagesByModel(List<const std::string*> lines, List<ImageStep> steps) {
    Rule rule;
    rule.kind = Kind::ImagesByModel;
    rule.lines = lines;
    rule.steps = steps;
    return rule;
}

constexpr Rule updateListBehindOemGate(List<const std::string*> lines, Texts accepted, const char* target,
                                       bool sourceNever = false) {
    Rule rule;
    rule.kind = Kind::UpdateListBehindOemGate;
    rule.lines = lines;
    rule.accepted = accepted;
    rule.target = target;
    rule.sourceNever = sourceNever;
    return rule;
}

constexpr Rule updateListAndPreProductionFloor(List<const std::string*> lines, Texts accepted, const char* target) {
    Rule rule;
    rule.kind = Kind::UpdateListAndPreProductionFloor;
    rule.lines = lines;
    rule.accepted = accepted;
    rule.target = target;
    return rule;
}

constexpr Rule imagesByConfiguration(List<const std::string*> lines, List<ImageStep> pairs) {
    Rule rule;
    rule.kind = Kind::ImagesByConfiguration;
    rule.lines = lines;
    rule.steps = pairs;
    return rule;
}

constexpr Rule imagesByFirmwareAndConfiguration(List<const std::string*> lines, List<FirmwareChoice> choices) {
    Rule rule;
    rule.kind = Kind::ImagesByFirmwareAndConfiguration;
    rule.lines = lines;
    rule.choices = choices;
    return rule;
}

constexpr Rule dataCenterToolWithBootloader(List<const std::string*> lines, Texts revisions) {
    Rule rule;
    rule.kind = Kind::DataCenterToolWithBootloader;
    rule.lines = lines;
    rule.revisions = revisions;
    return rule;
}

constexpr Rule dataCenterToolByRevision(List<const std::string*> lines, Texts revisions, bool olderIsPreProduction) {
    Rule rule;
    rule.kind = Kind::DataCenterToolByRevision;
    rule.lines = lines;
    rule.revisions = revisions;
    rule.olderIsPreProduction = olderIsPreProduction;
    return rule;
}

constexpr Rule dataCenterToolByModel(List<const std::string*> lines, const char* fragment, Texts revisions) {
    Rule rule;
    rule.kind = Kind::DataCenterToolByModel;
    rule.lines = lines;
    rule.fragment = fragment;
    rule.revisions = revisions;
    return rule;
}

// The rows in the order in which a drive's product line is tested.
List<Rule> ruleTable();

// The bootloader revision below which every DataCenterToolWithBootloader line
// reports pre-production firmware.
const char* bootloaderThreshold();

}  // namespace rules
}  // namespace firmpack
