#include "services/runtime/time_span.h"

#include <cmath>

#include "base/error.h"

namespace Telvar::services {

TimeSpan::TimeSpan(double days, double hours, double minutes, double seconds)
    : TimeSpan(FromSeconds(((days * 24 + hours) * 60 + minutes) * 60 + seconds)) {}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    constexpr double kLongest = 0x1p53;  // Up to here a double holds every whole number.
    if (!(std::abs(milliseconds) <= kLongest))
        throw ArgumentError("no time span is {} ms long", milliseconds);
    TimeSpan span;
    span.milliseconds_ = std::llround(milliseconds);
    return span;
}

std::string TimeSpan::ToText() const {
    if (milliseconds_ < 0) return "-" + (TimeSpan() - *this).ToText();
    return fmt::format("{}{:02}:{:02}:{:02}{}", Days() ? fmt::format("{}.", Days()) : "", Hours(), Minutes(),
                       Seconds(), Milliseconds() ? fmt::format(".{:03}", Milliseconds()) : "");
}

}  // namespace Telvar::services
