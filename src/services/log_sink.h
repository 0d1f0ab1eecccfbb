#pragma once

#include <functional>
#include <string_view>

namespace services {

// Where a service writes its log lines (one line, no line end). An empty sink drops them.
using LogSink = std::function<void(std::string_view)>;

} // namespace services
