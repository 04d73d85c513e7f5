#pragma once

#include <vector>

/// An item's place in one `ActiveList`; the item keeps it as a member.
struct ListSlot {
    bool IsListed() const { return index >= 0; }

    int index = -1;
};

/// The items that a system visits each frame, in the order they joined. Joining and leaving cost the same however long
/// the list is, and both are safe during a visit: a newcomer waits for the next one.
template <class T>
class ActiveList {
public:
    void Add(T& item, ListSlot& slot) {
        if (slot.IsListed()) return;
        if (entries.size() == entries.capacity()) CloseGaps();
        slot.index = static_cast<int>(entries.size());
        entries.push_back({&item, &slot});
    }

    void Remove(ListSlot& slot) {
        if (!slot.IsListed()) return;
        entries[slot.index] = {};
        slot.index = -1;
        ++gaps;
    }

    template <class Visit>
    void ForEach(Visit&& visit) {
        CloseGaps();
        const Visiting guard(visiting);
        for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
            if (T* item = entries[i].item) visit(*item);
        }
    }

    int Size() const { return static_cast<int>(entries.size()) - gaps; }

private:
    struct Entry {
        T* item = nullptr;
        ListSlot* slot = nullptr;
    };

    struct Visiting {
        explicit Visiting(int& depth) : depth(++depth) {}
        ~Visiting() { --depth; }
        int& depth;
    };

    void CloseGaps() {
        if (gaps == 0 || visiting > 0) return;
        int kept = 0;
        for (const Entry entry : entries) {
            if (!entry.item) continue;
            entry.slot->index = kept;
            entries[kept++] = entry;
        }
        entries.resize(kept);
        gaps = 0;
    }

    std::vector<Entry> entries;
    int gaps = 0;
    int visiting = 0;
};
