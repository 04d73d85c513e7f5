/*
 * Keeps the game's counted values in three collections, one for each enumeration, and moves them
 * to and from the preferences. Changes to an amount pass through `Set`, which updates the map,
 * notes the old amount for undoing, raises the event and writes the entry, the second and the last
 * only when `save` is true. The journal at the top gives the old amounts back when a recorded step
 * is rolled back.
 */
#include "state/Inventory.h"

#include "core/names/GameSounds.h"
#include "core/utility/TeskUtils.h"
#include "engine/audio/Sound.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/Undo.h"
#include "engine/preferences/Preferences.h"
#include "ui/popups/PopupWindowUI.h"

Inventory::Collection<CurrencyTypes> Inventory::Currencies("CurrencyTypes");
Inventory::Collection<Inventory::CollectibleTypes> Inventory::Collectibles("CollectibleTypes");
Inventory::Collection<Inventory::FragmentTypes> Inventory::Fragments("FragmentTypes");

namespace {

/// The stored amounts that the running steps of the frame loop changed, so that one that raises gives them back along
/// with their preferences.
class AmountJournal final : public Undo::Store {
public:
    AmountJournal() { Undo::Join(*this); }

    // Must be called with the amount from before the change. It does nothing outside a recorded
    // step.
    template <class T>
    void Note(Inventory::Collection<T>& collection, T item, int oldAmount) {
        if (!Undo::IsRecording()) return;
        // The lambda captures nothing, so it converts to a plain function pointer. That lets one
        // list hold changes of all three collection types, with `T` known only in here.
        const auto restore = [](void* owner, int item, int amount) {
            // With `save` false the restoring is not noted as a change itself and writes no
            // preference, but listeners still hear of it.
            static_cast<Inventory::Collection<T>*>(owner)->Set(static_cast<T>(item), amount, false);
        };
        changes.push_back({Undo::NextMark(), &collection, static_cast<int>(item), oldAmount, restore});
    }

    void RollBack(std::uint64_t mark) override {
        // Newest first: an item that went from 5 to 8 to 10 returns to 8 and then to 5. Changes up
        // to the mark stay in the list.
        while (!changes.empty() && changes.back().mark > mark) {
            const Change change = changes.back();
            changes.pop_back();
            Log::Guard(nullptr, [&] { change.restore(change.collection, change.item, change.amount); });
        }
    }

    void Forget() override { changes.clear(); }

private:
    struct Change {
        std::uint64_t mark;
        void* collection;
        int item;
        int amount;
        void (*restore)(void* collection, int item, int amount);
    };

    std::vector<Change> changes;
};

AmountJournal amounts;

/// Visits the values from 0 up, then the negative ones.
template <class T, class Visit>
void ForEachItem(Inventory::Collection<T>& collection, Visit visit) {
    for (const bool negative : {false, true}) {
        for (const EnumEntry& entry : EnumEntries<T>()) {
            if ((entry.value < 0) == negative) visit(collection, static_cast<T>(entry.value));
        }
    }
}

template <class Visit>
void ForEachItem(Visit visit) {
    ForEachItem(Inventory::Currencies, visit);
    ForEachItem(Inventory::Collectibles, visit);
    ForEachItem(Inventory::Fragments, visit);
}

void RefuseSpend(std::string_view itemName) {
    Log::Warning("Inventory item {} is going into negative", itemName);
    PopupWindowUI::instance->PopupOrQueue(
        {.title = "Failed",
         .message = fmt::format("You don't have enough {} to do that!", Strings::ToLower(itemName)),
         .confirmButtonText = "Okay!",
         .popupId = PopupIDs::SingleOption});
    Sound::Play(GameSound::UI_Fail);
}

}  // namespace

template <class T>
int Inventory::Collection<T>::Get(T item) const {
    const auto found = Items.find(item);
    return found == Items.end() ? 0 : found->second;
}

template <class T>
void Inventory::Collection<T>::Add(T item, int amount, bool save) {
    // Signed overflow is undefined in C++, so the sum is made unsigned: the largest `int` plus 1
    // becomes the smallest.
    Set(item, static_cast<int>(static_cast<unsigned>(Get(item)) + static_cast<unsigned>(amount)), save);
}

template <class T>
void Inventory::Collection<T>::Set(T item, int amount, bool save) {
    // An item without an entry gets one here, and its old amount counts as 0.
    const int oldAmount = std::exchange(Items[item], amount);
    // Noted before the event, so that the change can be undone if a listener raises an error.
    if (save) amounts.Note(*this, item, oldAmount);
    AmountChangedEvent.Raise(item, amount, oldAmount);
    // `Save` reads the amount again, so if a listener has changed it meanwhile, the newer one is
    // written.
    if (save) Save(item);
}

template <class T>
bool Inventory::Collection<T>::Subtract(T item, int amount, bool save) {
    // An item that was never set or loaded is refused even for an amount of 0. With 7 held, 7 can
    // be spent and 8 cannot.
    if (!Items.contains(item) || Get(item) < amount) {
        RefuseSpend(EnumName(item));
        return false;
    }
    // Negated as unsigned, since the smallest `int` has no positive counterpart.
    Add(item, static_cast<int>(0u - static_cast<unsigned>(amount)), save);
    return true;
}

template <class T>
std::string Inventory::Collection<T>::GetPreferenceKey(T item) const {
    // For coins this gives "Inventory_Inventory+Collection`1[Inventory+CurrencyTypes]_Coins". Any
    // change to the format would cut existing saves off from their amounts.
    return fmt::format("Inventory_Inventory+Collection`1[Inventory+{}]_{}", typeName, EnumName(item));
}

template <class T>
void Inventory::Collection<T>::Load(T item) {
    // Goes through `Set` so that listeners learn the loaded amount, without writing it straight
    // back.
    Set(item, Preferences::GetInt(GetPreferenceKey(item)), false);
}

template <class T>
void Inventory::Collection<T>::Save(T item) const {
    Preferences::SetInt(GetPreferenceKey(item), Get(item));
}

// The member templates are defined in this source file, so other files can link only to the types
// instantiated here.
template class Inventory::Collection<CurrencyTypes>;
template class Inventory::Collection<Inventory::CollectibleTypes>;
template class Inventory::Collection<Inventory::FragmentTypes>;

void Inventory::Save() {
    ForEachItem([](auto& collection, auto item) { collection.Save(item); });
}

void Inventory::Load() {
    ForEachItem([](auto& collection, auto item) { collection.Load(item); });
    loaded = true;
}

void Inventory::ResetStaticFields() {
    // The type names must equal those given at the top, as the stored keys contain them.
    Currencies = Collection<CurrencyTypes>("CurrencyTypes");
    Collectibles = Collection<CollectibleTypes>("CollectibleTypes");
    Fragments = Collection<FragmentTypes>("FragmentTypes");
    CurrencyNames.clear();
    loaded = false;
}

CurrencyTypes Inventory::GetMaxCurrencyType(CurrencyTypes baseCurrency) {
    return TeskUtils::ParseEnum<CurrencyTypes>(fmt::format("{}_Max", EnumName(baseCurrency)));
}

std::string Inventory::GetNameForCurrency(CurrencyTypes type) {
    const auto found = CurrencyNames.find(type);
    return found != CurrencyNames.end() ? found->second : std::string(EnumName(type));
}
