#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vuna::cli {

// The options of one command: "--name VALUE" (or "--name=VALUE") options, "--name" switches and plain
// arguments. Unknown
// options, a missing value and a repeated option are bad input.
class OptionParser {
public:
    OptionParser(const std::vector<std::string>& args, const std::set<std::string>& valueOptions,
                 const std::set<std::string>& switches);

    // Returns whether the switch or option was given.
    bool has(const std::string& name) const;
    // Returns the value of an option, nothing when it was not given.
    std::optional<std::string> value(const std::string& name) const;
    // Returns the value of an option that must be given; throws BadInput naming it otherwise.
    std::string required(const std::string& name) const;
    // Returns the whole number given for an option within [low, high], `fallback` when not given; throws
    // BadInput naming the option for anything else.
    int number(const std::string& name, int low, int high, int fallback) const;
    // Returns the arguments that are not options, in their order.
    const std::vector<std::string>& positional() const { return m_positional; }

private:
    std::map<std::string, std::string> m_values;
    std::set<std::string> m_switches;
    std::vector<std::string> m_positional;
};

// Returns the whole number of a text within [low, high]; throws BadInput naming `what` otherwise.
long long parseNumber(const std::string& text, long long low, long long high, const std::string& what);

}  // namespace vuna::cli
