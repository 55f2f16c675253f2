/*
 * Compares positions and lengths with a tolerance, converts angles, and passes small requests on
 * to dictionaries, the log and the device. Lengths are compared by their squares, which needs no
 * square root. Missing texts are mostly turned into empty ones before they are passed on.
 */
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/device/device.h"
#include "host/utils/collection_counter.h"
#include "host/utils/common.h"
#include "host/utils/red_line.h"

namespace Telvar {
namespace {

constexpr float POSITION_MIN_INTERVAL = 0.1f;
// The square of the interval, 0.01, whatever the name suggests; it is compared with differences of
// squared lengths.
constexpr float SQRT_POSITION_MIN_INTERVAL = POSITION_MIN_INTERVAL * POSITION_MIN_INTERVAL;

float Squared(const Vector3& vector) {
    return glm::dot(vector, vector);
}

/// Squared lengths that are near each other are equivalent.
std::partial_ordering Compare(float a, float b) {
    // The tolerance narrows as lengths grow: 0 and 0.05 are equivalent, but 10 and 10.01 differ by
    // 0.2 when squared. Equivalence does not carry over from pair to pair, so this is no order to
    // sort by. A NaN gives unordered.
    return std::abs(a - b) <= SQRT_POSITION_MIN_INTERVAL ? std::partial_ordering::equivalent : a <=> b;
}

}  // namespace

bool Common::IsPositionEqual(const Vector3& a, const Vector3& b) {
    // Each axis is tested alone, so points 0.09 apart on all three are equal although their
    // distance is about 0.156.
    const auto isNear = [&](int axis) { return std::abs(a[axis] - b[axis]) <= POSITION_MIN_INTERVAL; };
    return isNear(0) && isNear(1) && isNear(2);
}

std::partial_ordering Common::CompareLength(const Vector3& a, const Vector3& b) {
    return Compare(Squared(a), Squared(b));
}

std::partial_ordering Common::CompareLength(const Vector3& a, float distance) {
    // Squaring drops the sign, so a distance of -3 compares as 3.
    return Compare(Squared(a), distance * distance);
}

float Common::Angle2(const Vector2& from, const Vector2& to) {
    return AngleBetween({from, 0}, {to, 0});
}

int Common::ChangeAngle(float angle) {
    // Takes off one turn at most, so the result is within -127 to 127 only for angles from -540 to
    // 540. 270 becomes -90, which scales to -63.5 before truncation.
    if (angle > 180) {
        angle -= 360;
    } else if (angle < -180) {
        angle += 360;
    }
    return Truncate(angle * 127 / 180);
}

bool Common::IsNull(const Variant& value) {
    const Ref<engine::Object> object = value.Object<engine::Object>();
    // A handle that still has a pointer but tests false refers to a destroyed object, which counts
    // as null. A value that yields no object pointer is null only when it is none.
    return value.IsNone() || (object.Get() && !object);
}

void Common::LuaDictAddString(Dictionary& dict, std::string key, const OptionalText& text) {
    dict.Add(std::move(key), Variant::From(text));
}

void Common::LuaDictAddDict(Dictionary& dict, std::string key, const Ref<Dictionary>& other) {
    dict.Add(std::move(key), other);
}

void Common::PrintColor(const OptionalText& text) {
    LogInRed(text.value_or(""));
}

void Common::TestLua(const OptionalText& text) {
    Telvar::Log::Info("text = {}", text.value_or(""));
}

int Common::GetGCCount() {
    GCTest::Start();
    return GCTest::gccount;
}

void Common::Vibrate() {
    engine::Device::Vibrate();
}

void Common::PlayMovie(const OptionalText& path, int controlMode, int scalingMode, const Color& background) {
    if (path && !path->empty()) engine::Device::PlayMovie(*path, background, controlMode, scalingMode);
}

}  // namespace Telvar
