#include "engine/base/UndoKeep.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "engine/base/Log.h"

namespace {

/// What the running steps changed in memory, with the way to put each back.
class FieldJournal final : public Undo::Store {
public:
    FieldJournal() { Undo::Join(*this); }

    void Note(const Object* owner, std::function<void()> undo) {
        entries.push_back({Undo::NextMark(), owner ? owner->OwnHandle() : Handle(), std::move(undo)});
    }

    // What the actions themselves change is not theirs to take back, so they run from a list of their own.
    void RollBack(std::uint64_t mark) override {
        const auto first = std::ranges::find_if(entries, [mark](const Entry& entry) { return entry.mark > mark; });
        std::vector<Entry> taken(std::make_move_iterator(first), std::make_move_iterator(entries.end()));
        entries.erase(first, entries.end());
        for (auto entry = taken.rbegin(); entry != taken.rend(); ++entry) {
            // An owner destroyed during the step has taken its fields with it.
            if (entry->owner.WasSet() && !entry->owner.Target()) continue;
            Log::Guard(nullptr, entry->undo);
        }
    }

    void Forget() override { entries.clear(); }

private:
    struct Entry {
        std::uint64_t mark;
        /// Unset for what lasts as long as the process.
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
