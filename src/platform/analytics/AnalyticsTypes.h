#pragma once

#include <map>
#include <string>
#include <variant>

namespace platform {

/// Custom values that travel with an event.
using AnalyticsFields = std::map<std::string, std::variant<bool, int, double, std::string>>;

enum class eProgressionStatus { START = 1, COMPLETE = 2, FAIL = 3 };
enum class eResourceFlow { SOURCE = 1, SINK = 2 };

} // namespace platform
