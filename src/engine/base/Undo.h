#pragma once

#include <cstdint>

/// Keeps what a step of the frame loop changes in the stores that outlive it, so that a step which raises can be put
/// back: a wired call, a hook, a delayed call, a routine step or a task step is kept whole or not at all. A store
/// records a change only while a step runs, and forgets what it recorded when the outermost step is over.
namespace Undo {

/// Something whose changes a step can take back.
class Store {
public:
    /// Puts back every change recorded under a mark above `mark`, the latest first.
    virtual void RollBack(std::uint64_t mark) = 0;
    /// The steps that made the changes are over.
    virtual void Forget() = 0;

protected:
    ~Store() = default;
};

/// Lets a store take part. It must last as long as the process.
void Join(Store& store);

namespace Detail {

inline int depth = 0;
inline std::uint64_t lastMark = 0;
inline std::uint64_t forgottenMark = 0;

void RollBackAll(std::uint64_t mark);
void ForgetAll();

}  // namespace Detail

/// Whether a change must be recorded now.
inline bool IsRecording() {
    return Detail::depth > 0;
}

/// The mark to record a change under.
inline std::uint64_t NextMark() {
    return ++Detail::lastMark;
}

/// Where the stores stand now. A task, whose steps are split by its waits, takes it where each of them begins.
inline std::uint64_t Now() {
    return Detail::lastMark;
}

/// Takes back what the stores recorded since `Now` gave `mark`.
inline void RollBackTo(std::uint64_t mark) {
    if (Detail::lastMark != mark) Detail::RollBackAll(mark);
}

/// One step of the frame loop, from its construction to its end. Steps nest.
class Step {
public:
    Step() : mark(Now()) { ++Detail::depth; }
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;
    ~Step() {
        if (--Detail::depth == 0 && Detail::lastMark != Detail::forgottenMark) Detail::ForgetAll();
    }

    /// Takes back what the stores recorded since the step began.
    void RollBack() const { RollBackTo(mark); }

private:
    std::uint64_t mark;
};

}  // namespace Undo
