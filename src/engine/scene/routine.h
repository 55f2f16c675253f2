#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "base/ref.h"

namespace Telvar::engine {

class Behaviour;

/// What a routine waits for. The functions below make one.
struct Wait {
    enum class Kind { Frame, GameTime, RealTime, PhysicsStep, EndOfFrame };
    Kind kind = Kind::Frame;
    double until = 0;
    int frame = 0;  ///< In which the wait began.
};

/// These three end after the frame steps of a later frame.
Wait NextFrame();
Wait Seconds(float gameSeconds);
Wait RealSeconds(float seconds);

Wait NextPhysicsStep();

/// The end of this frame, or of the next when awaited at the end of one.
Wait EndOfFrame();

/// Work that spans frames, written as a coroutine and run by Behaviour::StartRoutine:
///
///     Routine Door::Swing(Ref<Transform> leaf) {
///         co_await Seconds(2);
///         while (!IsOpen()) co_await NextFrame();
///         co_await Creak();  // Another routine, to its end. Its errors arrive here.
///     }
///
/// Take parameters by value: a routine outlives the call that made it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Wait wait;
        Handle inner;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(const Wait& awaited) {
            wait = awaited;
            return {};
        }

        struct InnerAwaiter : std::suspend_always {
            Handle awaited;
            void await_resume() const {
                if (awaited.promise().error) std::rethrow_exception(awaited.promise().error);
            }
        };
        InnerAwaiter await_transform(Routine&& routine) { return {{}, inner = routine.handle_}; }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend class RunningRoutine;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// A routine that has been started. It is dead once it has ended or been stopped.
class RunningRoutine final : public RefCounted {
public:
    /// The routine is not resumed again. It may stop itself.
    void Stop() { MarkDead(); }

private:
    friend Behaviour;
    friend class FrameLoop;

    enum class Moment { AfterPhysicsStep, AfterFrameSteps, EndOfFrame };

    RunningRoutine(Behaviour& owner, Routine routine);
    static Ref<RunningRoutine> Start(Behaviour& owner, Routine routine);
    static void ResumeDue(Moment moment);
    static void StopAllOf(const Behaviour& owner);

    bool IsDue(Moment moment) const;
    void Resume();

    Ref<Behaviour> owner_;
    Routine routine_;
};

}  // namespace Telvar::engine
