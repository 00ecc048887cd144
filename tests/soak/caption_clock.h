// Whether the main window's caption shows the clock's local time as the
// once-a-second tick writes it: "... - Weekday, M/D/yy h:mm:ssAM", at most
// a moment behind the clock. The soak asks this at every step, so a clock
// that stops ticking (after the millisecond counter wraps, say) shows up
// within a second of virtual time.
#pragma once

#include <optional>
#include <string>

#include "platform/kernel/clock_source.h"

namespace soak {

// Why the caption does not show `now`; nothing when it does.
std::optional<std::string> CaptionMismatch(const std::string& caption,
                                           const kernel::LocalDateTime& now);

}  // namespace soak
