#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>

/// Something a routine can wait for, asked once a frame.
class Waitable {
public:
    virtual bool IsDone() const = 0;

protected:
    ~Waitable() = default;
};

/// What a routine waits for: `co_await Wait::Seconds(2);`.
///
/// g++ 12 miscompiles temporaries with destructors inside a `co_await`, so a wait only borrows: a condition, a waitable
/// or an inner routine must be given a name first, and a temporary does not compile.
class Wait {
public:
    /// The places in a frame at which routines go on.
    enum class Pass { Frame, EndOfFrame };

    Wait() = default;

    static Wait NextFrame();
    static Wait EndOfFrame();
    static Wait Seconds(float seconds);
    static Wait RealSeconds(float seconds);

    /// These two are first asked in the next frame.
    template <class Condition>
    static Wait Until(Condition& condition) {
        return Asking(&condition, [](const void* self) -> bool { return (*static_cast<const Condition*>(self))(); });
    }
    static Wait For(const Waitable& waitable) {
        return Asking(&waitable, [](const void* self) { return static_cast<const Waitable*>(self)->IsDone(); });
    }
    static Wait For(const Waitable&&) = delete;

    bool IsOver(Pass pass) const;

private:
    enum class Kind { Nothing, NextFrame, EndOfFrame, Seconds, RealSeconds, Condition };

    explicit Wait(Kind kind, double due = 0);
    static Wait Asking(const void* subject, bool (*ask)(const void*));

    Kind kind = Kind::Nothing;
    std::int64_t frame = 0;
    double due = 0;
    const void* subject = nullptr;
    bool (*ask)(const void*) = nullptr;
};

/// A coroutine that is spread over frames. It does nothing until `Component::StartRoutine` takes it, or another routine
/// runs it to its end with `Routine inner = Fade(); co_await inner;`. Take parameters by value.
class [[nodiscard]] Routine {
public:
    class promise_type {
    public:
        // Frames are recycled, so that starting a routine allocates nothing in steady play.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size);

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        std::suspend_always await_transform(Routine& routine) {
            inner = &routine;
            return {};
        }

    private:
        friend class Routine;

        Wait wait;
        Routine* inner = nullptr;
        std::exception_ptr error;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    /// True for an empty routine too.
    bool IsFinished() const { return !frame || frame.done(); }

    /// Goes on to the next wait if the present one is over, but not past a step that sets `stopped`. An error in the
    /// routine ends it and is raised here.
    void Advance(Wait::Pass pass, const bool& stopped);

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

/// Names a routine that was started. `co_await Wait::For(handle)` waits for its end.
class RoutineHandle final : public Waitable {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id(id) {}

    /// It finished, was stopped or never started.
    bool IsDone() const override;

    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

    bool operator==(const RoutineHandle& other) const { return id == other.id; }

private:
    std::uint64_t id = 0;
};
