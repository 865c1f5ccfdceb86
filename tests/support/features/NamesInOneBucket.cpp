/*
 * Generates names by counting in base 36 and returns either the first ones or those that share a
 * hash bucket with the very first. For the second kind, a real table is filled to the wanted size
 * to learn its bucket count.
 */
#include "support/features/NamesInOneBucket.h"

#include <functional>
#include <unordered_map>

namespace morv {
namespace test {

namespace {

const std::size_t nameLength = 12;
const char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
// Leaves out the terminating zero, which gives 36 characters.
const std::size_t alphabetSize = sizeof alphabet - 1;

// The names in order: "aaaaaaaaaaaa", "aaaaaaaaaaab", ... The first character
// stays a letter, so every name is an identifier.
class NameSequence {
public:
    NameSequence() : name(nameLength, alphabet[0]), digits(nameLength, 0) {}

    const std::string& current() const { return name; }

    void advance() {
        // Counts like an odometer from the right: "aaaaaaaaaaa9" wraps its last place and carries,
        // giving "aaaaaaaaaaba". The loop stops before place 0.
        for (std::size_t at = nameLength; at-- > 1;) {
            if (++digits[at] < alphabetSize) {
                name[at] = alphabet[digits[at]];
                return;
            }
            digits[at] = 0;
            name[at] = alphabet[0];
        }
        // Reached only when the other 11 places have all wrapped, so the first letter changes once
        // in 36^11 names.
        ++digits[0];
        name[0] = alphabet[digits[0]];
    }

private:
    std::string name;
    std::vector<std::size_t> digits;
};

}  // namespace

std::vector<std::string> ordinaryNames(std::size_t count) {
    std::vector<std::string> names;
    names.reserve(count);
    for (NameSequence sequence; names.size() < count; sequence.advance()) {
        names.push_back(sequence.current());
    }
    return names;
}

std::vector<std::string> namesInOneBucket(std::size_t count, std::size_t tableSize) {
    // The bucket count depends only on how many entries the table took.
    std::unordered_map<std::string, long double> table;
    for (const std::string& name : ordinaryNames(tableSize)) {
        table.emplace(name, 0);
    }
    const std::size_t buckets = table.bucket_count();
    const std::hash<std::string> hash;
    std::vector<std::string> names;
    names.reserve(count);
    NameSequence sequence;
    // The first name sets the target bucket and so is a match itself. With a well-spread hash
    // about one name in `buckets` qualifies, so the search grows with count times buckets.
    const std::size_t bucket = hash(sequence.current()) % buckets;
    for (; names.size() < count; sequence.advance()) {
        if (hash(sequence.current()) % buckets == bucket) {
            names.push_back(sequence.current());
        }
    }
    return names;
}

}  // namespace test
}  // namespace morv
