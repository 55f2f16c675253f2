#pragma once

#include <cstdint>
#include <string>

namespace Telvar::services {

/// A length of time, to the millisecond. One that is not finite, or beyond some 285,000 years, is an
/// ArgumentError.
class TimeSpan {
public:
    /// A span of no time, or of the days, hours, minutes and seconds given, added up.
    TimeSpan() = default;
    TimeSpan(double days, double hours, double minutes, double seconds);
    /// A span of that many seconds.
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000); }
    /// A span of that many milliseconds.
    static TimeSpan FromMilliseconds(double milliseconds);

    /// These are its parts, as a countdown shows them. All have the sign of the whole.
    int Days() const { return static_cast<int>(milliseconds_ / 86'400'000); }
    int Hours() const { return static_cast<int>(milliseconds_ / 3'600'000 % 24); }
    int Minutes() const { return static_cast<int>(milliseconds_ / 60'000 % 60); }
    int Seconds() const { return static_cast<int>(milliseconds_ / 1000 % 60); }
    int Milliseconds() const { return static_cast<int>(milliseconds_ % 1000); }

    /// The whole span in seconds, fractions included.
    double TotalSeconds() const { return TotalMilliseconds() / 1000; }
    /// The whole span in milliseconds.
    double TotalMilliseconds() const { return static_cast<double>(milliseconds_); }

    /// "01:02:03", with days and milliseconds where there are any: "-4.01:02:03.500".
    std::string ToText() const;

    TimeSpan operator+(TimeSpan other) const {
        return FromMilliseconds(TotalMilliseconds() + other.TotalMilliseconds());
    }
    TimeSpan operator-(TimeSpan other) const {
        return FromMilliseconds(TotalMilliseconds() - other.TotalMilliseconds());
    }
    TimeSpan operator-() const { return TimeSpan() - *this; }
    TimeSpan operator*(double factor) const { return FromMilliseconds(TotalMilliseconds() * factor); }
    TimeSpan operator/(double divisor) const { return FromMilliseconds(TotalMilliseconds() / divisor); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t milliseconds_ = 0;
};

}  // namespace Telvar::services
