#include "cli/OptionParser.h"

#include <charconv>

#include "cli/CliErrors.h"

namespace vuna::cli {

OptionParser::OptionParser(const std::vector<std::string>& args, const std::set<std::string>& valueOptions,
                           const std::set<std::string>& switches) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& given = args[i];
        if (given.size() < 2 || given.rfind("--", 0) != 0) {
            m_positional.push_back(given);
            continue;
        }
        // "--opt=value" is the same as "--opt value".
        const std::size_t equals = given.find('=');
        const std::string arg = given.substr(0, equals);
        if (equals != std::string::npos) {
            if (valueOptions.count(arg) == 0) {
                throw BadInput(arg + (switches.count(arg) != 0 ? ": takes no value" : ": unknown option"));
            }
            if (!m_values.emplace(arg, given.substr(equals + 1)).second)
                throw BadInput(arg + ": given twice");
            continue;
        }
        if (switches.count(arg) != 0) {
            if (!m_switches.insert(arg).second)
                throw BadInput(arg + ": given twice");
            continue;
        }
        if (valueOptions.count(arg) == 0)
            throw BadInput(arg + ": unknown option");
        if (i + 1 >= args.size())
            throw BadInput(arg + ": missing value");
        if (!m_values.emplace(arg, args[++i]).second)
            throw BadInput(arg + ": given twice");
    }
}

bool OptionParser::has(const std::string& name) const {
    return m_switches.count(name) != 0 || m_values.count(name) != 0;
}

std::optional<std::string> OptionParser::value(const std::string& name) const {
    const auto it = m_values.find(name);
    if (it == m_values.end())
        return std::nullopt;
    return it->second;
}

std::string OptionParser::required(const std::string& name) const {
    const auto found = value(name);
    if (!found)
        throw BadInput(name + ": missing");
    return *found;
}

int OptionParser::number(const std::string& name, int low, int high, int fallback) const {
    const auto found = value(name);
    if (!found)
        return fallback;
    return static_cast<int>(parseNumber(*found, low, high, name));
}

long long parseNumber(const std::string& text, long long low, long long high, const std::string& what) {
    long long n = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, n);
    const std::string range = " from " + std::to_string(low) + " to " + std::to_string(high);
    if (text.empty() || ptr != end || (error != std::errc() && error != std::errc::result_out_of_range))
        throw BadInput(what + ": expected a whole number" + range + ", got '" + text + "'");
    if (error == std::errc::result_out_of_range || n < low || n > high)
        throw BadInput(what + ": '" + text + "' is out of range (expected" + range + ")");
    return n;
}

}  // namespace vuna::cli
