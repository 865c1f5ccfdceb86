// One run of a tool: the answers that cannot change while it runs (the
// operating system's name, the executable's path, which module files may be
// loaded) are worked out once and kept while a RunScope is alive, instead of
// once per drive or per step. Without a scope every call works its answer out
// again, as a long-lived caller needs. Scopes nest; the answers are dropped
// when the outermost one ends.
#pragma once

#include <any>
#include <functional>
#include <string>

namespace morv {
namespace core {

class RunScope {
public:
    RunScope();
    ~RunScope();

    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

    // The answer kept for `question` in the current run, or the one `answer`
    // gives (kept when a scope is alive).
    template <typename T>
    static T remember(const std::string& question, const std::function<T()>& answer) {
        return std::any_cast<T>(rememberAny(question, [&answer]() { return std::any(answer()); }));
    }

private:
    static std::any rememberAny(const std::string& question, const std::function<std::any()>& answer);
};

}  // namespace core
}  // namespace morv
