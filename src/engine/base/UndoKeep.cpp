#include "engine/base/UndoKeep.h"

#include <cstdint>
#include <vector>

#include "engine/base/Log.h"

namespace {

/// What the running steps changed in memory, with the way to put each back.
class FieldJournal final : public Undo::Store {
public:
    FieldJournal() { Undo::Join(*this); }

    void Note(const Object* owner, std::function<void()> undo) {
        entries.push_back({Undo::NextMark(), owner != nullptr, owner ? owner->OwnHandle() : Handle(), std::move(undo)});
    }

    void RollBack(std::uint64_t mark) override {
        while (!entries.empty() && entries.back().mark > mark) {
            const Entry entry = std::move(entries.back());
            entries.pop_back();
            // An owner destroyed during the step has taken its fields with it.
            if (entry.owned && !entry.owner.Target()) continue;
            Log::Guard(nullptr, entry.undo);
        }
    }

    void Forget() override { entries.clear(); }

private:
    struct Entry {
        std::uint64_t mark;
        bool owned;
        Handle owner;
        std::function<void()> undo;
    };

    std::vector<Entry> entries;
};

FieldJournal journal;

}  // namespace

void Undo::Detail::Record(const Object* owner, std::function<void()> undo) {
    journal.Note(owner, std::move(undo));
}
