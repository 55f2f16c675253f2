/*
 * Builds the tweens that read a value through a getter and write it through a setter. The
 * functions at the end pass a class to Tweening::Start; Tweener then has ReadStart called once and
 * Write for each step shown. TwoEnded mixes a start and an end and leaves loading and storing to
 * its subclasses, while Coursing hands the start and the amount to a function that computes the
 * whole path.
 */
#include "engine/tween/value_tweens.h"

#include <functional>

#include "base/error.h"
#include "base/numbers.h"
#include "engine/scene/random.h"
#include "engine/tween/tweening.h"
#include "engine/tween/value_mixing.h"

namespace Telvar::engine::tweens {
namespace {

using namespace mixing;

constexpr int kMostJolts = 10'000;

/// What all tweens here have: the getter and the setter of a T.
template <class T>
class Accessing : public Tweener {
protected:
    Accessing(Getter<T> get, Setter<T> set, float duration, Ease ease)
        : Tweener(duration, ease), get_(std::move(get)), set_(std::move(set)) {
        if (!get_ || !set_) throw ArgumentError("a tween needs a getter and a setter");
    }

    bool IsOrphaned() const final {
        // The test for an empty setter must come before back(), which needs an entry. Only the
        // last handler of the setter decides whether it is lost.
        return Tweener::IsOrphaned() || !set_ || set_.InvocationList().back()->IsExpired();
    }

    Getter<T> get_;
    Setter<T> set_;

private:
    void Release() override {
        Tweener::Release();
        get_ = nullptr;
        set_ = nullptr;
    }
};

/// From one Value to another, which is written as a T.
template <class T, class Value = T>
class TwoEnded : public Accessing<T> {
public:
    TwoEnded(Getter<T> get, Setter<T> set, const Value& end, float duration)
        : Accessing<T>(std::move(get), std::move(set), duration, Ease::Unset), end_(Snapshot(end)) {}

    Tweener& From() final {
        if (!this->IsActive() || this->IsOrphaned()) return *this;
        // Reading also applies SetRelative, before the swap. With a value of 3 and an end of 10,
        // start becomes 10 and end 3, and 10 is written at once; a relative tween would begin at
        // 13. Apply later finds the start read and keeps both.
        if (!this->ReadStartOnce()) return Tweener::From();
        std::swap(start_, end_);
        Write(0);
        return *this;
    }

protected:
    virtual Value Load() const = 0;
    virtual void Store(const Value& value) const = 0;

    /// Once the start is known.
    virtual void AdjustEnd() {
        if (this->IsRelative()) end_ = Sum(start_, end_);
    }

    Value start_{}, end_;

private:
    void ReadStart() final {
        start_ = Load();
        AdjustEnd();
    }

    // At exactly 1 the end itself is written, since mixing may miss it by rounding and turns a
    // missing text into an empty one.
    void Write(float amount) final { Store(amount == 1 ? Snapshot(end_) : Mix(start_, end_, amount)); }
};

template <class T>
class Whole final : public TwoEnded<T> {
public:
    using TwoEnded<T>::TwoEnded;

private:
    T Load() const override { return Snapshot(this->get_()); }
    void Store(const T& value) const override { this->set_(value); }
};

template <class T>
class OneComponent final : public TwoEnded<T, float> {
public:
    OneComponent(Getter<T> get, Setter<T> set, float end, float duration, float T::*component)
        : TwoEnded<T, float>(std::move(get), std::move(set), end, duration), component_(component) {}

private:
    float Load() const override { return this->get_().*component_; }
    void Store(const float& value) const override {
        // Reading the value afresh each time keeps what others do to its other components
        // meanwhile.
        T whole = this->get_();
        whole.*component_ = value;
        this->set_(whole);
    }

    float T::*component_;
};

/// From -180 to 180 on each axis.
Vector3 ShorterTurn(const Vector3& from, const Vector3& to) {
    const Vector3 turn = to - from;
    // From 350 to 10 the difference of -340 becomes 20; half a turn either way comes out as 180.
    return turn - 360.0f * glm::ceil(turn / 360.0f - 0.5f);
}

class Angles final : public TwoEnded<Quaternion, Vector3> {
public:
    Angles(Getter<Quaternion> get, Setter<Quaternion> set, const Vector3& end, float duration,
           RotateMode mode)
        : TwoEnded(std::move(get), std::move(set), end, duration), mode_(mode) {}

private:
    // Angles are mixed per axis rather than as quaternions, so a turn can go past 180 degrees or
    // all the way round.
    Vector3 Load() const override { return ToEuler(Normalized(get_())); }
    void Store(const Vector3& degrees) const override { set_(FromEuler(degrees)); }

    void AdjustEnd() override {
        if (IsRelative() || mode_ != RotateMode::Fast) return TwoEnded::AdjustEnd();
        // Every rotation has a second set of angles, which may be the nearer one.
        const Vector3 twin(180 - start_.x, start_.y + 180, start_.z + 180);
        const auto effort = [&](const Vector3& from) { return glm::length(ShorterTurn(from, end_)); };
        // The margin of one degree keeps start_ on a near tie. A start of (10, 0, 0) with an end
        // of (170, 180, 180) takes the twin, which is that very end, so nothing turns.
        if (effort(twin) + 1 < effort(start_)) start_ = twin;
        end_ = start_ + ShorterTurn(start_, end_);
    }

    RotateMode mode_;
};

/// A vector that follows a course from wherever it starts.
class Coursing final : public Accessing<Vector3> {
public:
    using Course = std::function<Vector3(const Vector3& start, float amount, bool relative)>;

    Coursing(Getter<Vector3> get, Setter<Vector3> set, float duration, Course course)
        : Accessing(std::move(get), std::move(set), duration, Ease::Linear), course_(std::move(course)) {}

private:
    void ReadStart() override { start_ = get_(); }
    void Write(float amount) override { set_(course_(start_, Clamp01(amount), IsRelative())); }

    Course course_;
    Vector3 start_;
};

int SwingCount(float duration, int vibrato) {
    // Shake divides by one less than this, hence the minimum of 2. Half a second at a vibrato of
    // 10 gives 5.
    return std::clamp(Truncate(static_cast<double>(duration) * vibrato), 2, kMostJolts);
}

}  // namespace

template <class T>
Ref<Tweener> To(Getter<T> get, Setter<T> set, T end, float duration) {
    return Tweening::Start<Whole<T>>(std::move(get), std::move(set), end, duration);
}

// The template's body is in this source file, so a type has to be listed here to link, and it
// needs Mix, Sum and Snapshot.
#define TELVAR_TWEENABLE(T) template Ref<Tweener> To(Getter<T>, Setter<T>, T, float)
TELVAR_TWEENABLE(float);
TELVAR_TWEENABLE(double);
TELVAR_TWEENABLE(int);
TELVAR_TWEENABLE(std::uint32_t);
TELVAR_TWEENABLE(std::int64_t);
TELVAR_TWEENABLE(std::uint64_t);
TELVAR_TWEENABLE(OptionalText);
TELVAR_TWEENABLE(Vector2);
TELVAR_TWEENABLE(Vector3);
TELVAR_TWEENABLE(Vector4);
TELVAR_TWEENABLE(Quaternion);
TELVAR_TWEENABLE(Color);
TELVAR_TWEENABLE(Rect);
TELVAR_TWEENABLE(Ref<RectOffset>);
#undef TELVAR_TWEENABLE

Ref<Tweener> ToAngles(Getter<Quaternion> get, Setter<Quaternion> set, const Vector3& degrees, float duration,
                      RotateMode mode) {
    return Tweening::Start<Angles>(std::move(get), std::move(set), degrees, duration, mode);
}

Ref<Tweener> ToAxis(Getter<Vector3> get, Setter<Vector3> set, float end, float duration,
                    AxisConstraint axis) {
    using enum AxisConstraint;
    if (axis < X || axis > Z) throw ArgumentError("no such axis");
    const auto component = axis == X ? &Vector3::x : axis == Y ? &Vector3::y : &Vector3::z;
    return Tweening::Start<OneComponent<Vector3>>(std::move(get), std::move(set), end, duration, component);
}

Ref<Tweener> ToAlpha(Getter<Color> get, Setter<Color> set, float end, float duration) {
    return Tweening::Start<OneComponent<Color>>(std::move(get), std::move(set), end, duration, &Color::a);
}

Ref<Tweener> Punch(Getter<Vector3> get, Setter<Vector3> set, const Vector3& direction, float duration,
                   int vibrato, float elasticity) {
    const auto swings = static_cast<float>(SwingCount(duration, vibrato));
    // Each half wave is one swing, and a whole number of them ends at the start value. With 4
    // swings the first peak, at 0.125, has full height; the second, at 0.375, has 0.625 / 0.875 or
    // about 0.71 of it, on the other side and times the elasticity.
    const auto course = [=](const Vector3& start, float t, bool) {
        // The first swing is at its full height.
        const float swing = std::sin(t * swings * kPi) * std::min((1 - t) / (1 - 0.5f / swings), 1.0f);
        return start + direction * (swing > 0 ? swing : swing * Clamp01(elasticity));
    };
    return Tweening::Start<Coursing>(std::move(get), std::move(set), duration, course);
}

Ref<Tweener> Shake(Getter<Vector3> get, Setter<Vector3> set, const Vector3& strength, float duration,
                   int vibrato) {
    const int count = SwingCount(duration, vibrato);
    std::vector<Vector3> jolts(count + 1);
    // The first and last jolts stay 0, so the value starts and ends where it was. With a count of
    // 5 the four between are scaled by 1, 0.75, 0.5 and 0.25. They are drawn once, so every loop
    // shakes alike.
    for (int i = 1; i < count; ++i) {
        const Vector3 chance{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f),
                             Random::Range(-1.0f, 1.0f)};
        jolts[i] = strength * chance * (static_cast<float>(count - i) / static_cast<float>(count - 1));
    }
    const auto course = [count, jolts = std::move(jolts)](const Vector3& start, float t, bool) {
        const float place = t * static_cast<float>(count);
        // At t = 1 place equals count, and without the limit index + 1 would run past the last
        // jolt.
        const int index = std::min(static_cast<int>(place), count - 1);
        return start + Mix(jolts[index], jolts[index + 1], place - static_cast<float>(index));
    };
    return Tweening::Start<Coursing>(std::move(get), std::move(set), duration, course);
}

Ref<Tweener> ToArray(Getter<Vector3> get, Setter<Vector3> set, std::vector<Vector3> ends,
                     const std::vector<float>& durations) {
    if (ends.empty() || ends.size() != durations.size())
        throw ArgumentError("an array tween needs values, and one duration for each");
    std::vector<float> times{0};
    for (const float duration : durations) times.push_back(times.back() + (duration > 0 ? duration : 0));
    const float total = times.back();

    const auto course = [ends = std::move(ends), times](const Vector3& start, float t, bool relative) {
        const float time = t * times.back();
        // Durations of 0.5, 1 and 0.5 give times 0, 0.5, 1.5 and 2; at t = 0.5 the time is 1, so
        // leg is 1, halfway between the first two ends. upper_bound steps over legs without
        // duration, which keeps the divisor below from being 0.
        const std::size_t leg = std::upper_bound(times.begin() + 1, times.end(), time) - times.begin() - 1;
        // Relative ends each count from the start, not from the end before.
        const Vector3 origin = relative ? start : Vector3();
        if (leg == ends.size()) return origin + ends.back();
        return Lerp(leg == 0 ? start : origin + ends[leg - 1], origin + ends[leg],
                    (time - times[leg]) / (times[leg + 1] - times[leg]));
    };
    return Tweening::Start<Coursing>(std::move(get), std::move(set), total, course);
}

}  // namespace Telvar::engine::tweens
