/*
 * Counts living scopes and keeps answers in one process-wide table, both under one mutex.
 */
#include "morv/core/RunScope.h"

#include <map>
#include <mutex>

namespace morv {
namespace core {

namespace {

struct Kept {
    std::mutex mutex;
    unsigned scopes = 0;
    std::map<std::string, std::any> answers;
};

// Built on first use, so a scope created during static initialization finds it ready.
Kept& kept() {
    static Kept instance;
    return instance;
}

}  // namespace

RunScope::RunScope() {
    std::lock_guard<std::mutex> lock(kept().mutex);
    ++kept().scopes;
}

RunScope::~RunScope() {
    std::lock_guard<std::mutex> lock(kept().mutex);
    if (--kept().scopes == 0) {
        kept().answers.clear();
    }
}

std::any RunScope::rememberAny(const std::string& question, const std::function<std::any()>& answer) {
    {
        std::lock_guard<std::mutex> lock(kept().mutex);
        auto found = kept().answers.find(question);
        if (found != kept().answers.end()) {
            return found->second;
        }
    }
    // Worked out without the lock: an answer may run a program or ask
    // another question.
    std::any value = answer();
    std::lock_guard<std::mutex> lock(kept().mutex);
    // The last scope may have ended while the answer was worked out. If another thread stored this
    // question meanwhile, emplace keeps the earlier answer.
    if (kept().scopes > 0) {
        kept().answers.emplace(question, value);
    }
    return value;
}

}  // namespace core
}  // namespace morv
