#pragma once

// The module's catalog of mapping rules: one row per product line or group of
// lines, tested in row order, each naming the kind of rule that decides for
// its drives and the values that rule works on. The rows are constant data,
// built before main and read by the engines of mapping_rules.cpp.

#include <cstddef>
#include <string>

namespace firmpack {
namespace rules {

// A view of a constant array.
template <typename T>
struct List {
    const T* items = nullptr;
    std::size_t count = 0;

    constexpr const T* begin() const { return items; }
    constexpr const T* end() const { return items + count; }
    constexpr bool empty() const { return count == 0; }
    constexpr const T& operator[](std::size_t index) const { return items[index]; }
};

template <typename T, std::size_t N>
constexpr List<T> list(const T (&items)[N]) {
    return List<T>{items, N};
}

using Texts = List<const char*>;

// How a row decides; each kind has one engine.
enum class Kind {
    A,  // pre-production list and newest revision
    B,  // update list and support list
    C,  // pre-production list and update list
    D,  // newest only, a newer revision is unsupported
    E,  // OEM-specific update
    F,  // model-specific images
    G,  // update list behind the OEM gate
    H,  // update list and pre-production floor
    I,  // configuration-specific images
    J,  // firmware value with a configuration list
    K,  // data-center tool, with bootloader
    L,  // data-center tool
    M,  // data-center tool by model
};

// An image offered when the drive's model holds a fragment (kind F) or its
// configuration identifier equals one (kind I) and its firmware is one of the
// values.
struct ImageStep {
    const char* match = nullptr;
    Texts firmware;
    const char* image = nullptr;
};

// A configuration identifier and the image a drive with it gets (kind J).
struct ConfigImage {
    const char* configId = nullptr;
    const char* image = nullptr;
};

// A firmware value and, by configuration identifier, its images (kind J).
struct FirmwareChoice {
    const char* firmware = nullptr;
    List<ConfigImage> configs;
};

// One row. A kind reads only its own fields (see the constructors below);
// the others stay empty.
struct Rule {
    Kind kind = Kind::A;
    List<const std::string*> lines;

    const char* marker = nullptr;       // A-E: family marker searched in the firmware
    Texts preProduction;                // A, C
    Texts accepted;                     // B, C, G, H: revisions that get the update
    Texts support;                      // B: revisions for customer support
    const char* unsupported = nullptr;  // B: the one listed unsupported revision
    const char* newest = nullptr;       // A-E
    Texts oemRevisions;                 // E: revisions updated on the OEM's drives
    const char* oemTarget = nullptr;    // E: the OEM's update
    const char* lowerBound = nullptr;   // E: below it, pre-production
    const char* target = nullptr;       // G, H
    bool sourceNever = false;           // G: the rule reports no source
    List<ImageStep> steps;              // F (by model fragment), I (by configuration)
    List<FirmwareChoice> choices;       // J
    Texts revisions;                    // K, L, M: revisions for the data-center tool
    bool olderIsPreProduction = false;  // L: older than the lowest revision is pre-production
    const char* fragment = nullptr;     // M: model fragment
};

constexpr Rule kindA(List<const std::string*> lines, const char* marker, Texts preProduction,
                     const char* newest) {
    Rule rule;
    rule.kind = Kind::A;
    rule.lines = lines;
    rule.marker = marker;
    rule.preProduction = preProduction;
    rule.newest = newest;
    return rule;
}

constexpr Rule kindB(List<const std::string*> lines, const char* marker, Texts accepted, Texts support,
                     const char* unsupported, const char* newest) {
    Rule rule;
    rule.kind = Kind::B;
    rule.lines = lines;
    rule.marker = marker;
    rule.accepted = accepted;
    rule.support = support;
    rule.unsupported = unsupported;
    rule.newest = newest;
    return rule;
}

constexpr Rule kindC(List<const std::string*> lines, const char* marker, Texts preProduction,
                     Texts accepted, const char* newest) {
    Rule rule;
    rule.kind = Kind::C;
    rule.lines = lines;
    rule.marker = marker;
    rule.preProduction = preProduction;
    rule.accepted = accepted;
    rule.newest = newest;
    return rule;
}

constexpr Rule kindD(List<const std::string*> lines, const char* marker, const char* newest) {
    Rule rule;
    rule.kind = Kind::D;
    rule.lines = lines;
    rule.marker = marker;
    rule.newest = newest;
    return rule;
}

constexpr Rule kindE(List<const std::string*> lines, const char* marker, Texts oemRevisions,
                     const char* oemTarget, const char* lowerBound, const char* newest) {
    Rule rule;
    rule.kind = Kind::E;
    rule.lines = lines;
    rule.marker = marker;
    rule.oemRevisions = oemRevisions;
    rule.oemTarget = oemTarget;
    rule.lowerBound = lowerBound;
    rule.newest = newest;
    return rule;
}

constexpr Rule kindF(List<const std::string*> lines, List<ImageStep> steps) {
    Rule rule;
    rule.kind = Kind::F;
    rule.lines = lines;
    rule.steps = steps;
    return rule;
}

constexpr Rule kindG(List<const std::string*> lines, Texts accepted, const char* target,
                     bool sourceNever = false) {
    Rule rule;
    rule.kind = Kind::G;
    rule.lines = lines;
    rule.accepted = accepted;
    rule.target = target;
    rule.sourceNever = sourceNever;
    return rule;
}

constexpr Rule kindH(List<const std::string*> lines, Texts accepted, const char* target) {
    Rule rule;
    rule.kind = Kind::H;
    rule.lines = lines;
    rule.accepted = accepted;
    rule.target = target;
    return rule;
}

constexpr Rule kindI(List<const std::string*> lines, List<ImageStep> pairs) {
    Rule rule;
    rule.kind = Kind::I;
    rule.lines = lines;
    rule.steps = pairs;
    return rule;
}

constexpr Rule kindJ(List<const std::string*> lines, List<FirmwareChoice> choices) {
    Rule rule;
    rule.kind = Kind::J;
    rule.lines = lines;
    rule.choices = choices;
    return rule;
}

constexpr Rule kindK(List<const std::string*> lines, Texts revisions) {
    Rule rule;
    rule.kind = Kind::K;
    rule.lines = lines;
    rule.revisions = revisions;
    return rule;
}

constexpr Rule kindL(List<const std::string*> lines, Texts revisions, bool olderIsPreProduction) {
    Rule rule;
    rule.kind = Kind::L;
    rule.lines = lines;
    rule.revisions = revisions;
    rule.olderIsPreProduction = olderIsPreProduction;
    return rule;
}

constexpr Rule kindM(List<const std::string*> lines, const char* fragment, Texts revisions) {
    Rule rule;
    rule.kind = Kind::M;
    rule.lines = lines;
    rule.fragment = fragment;
    rule.revisions = revisions;
    return rule;
}

// The rows in the order in which a drive's product line is tested.
List<Rule> ruleTable();

// The bootloader revision below which every kind K line reports
// pre-production firmware.
const char* bootloaderThreshold();

}  // namespace rules
}  // namespace firmpack
