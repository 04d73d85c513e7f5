#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/Event.h"

/// Every counted value of the game: coins, scores, egg experience, fish food and their caps.
///
/// Amounts live in memory. A change with `save` also writes its entry to the preference store; nothing here commits.
class Inventory {
public:
    /// A value named like another plus "_Max" is that one's cap. The names are part of the stored keys.
    enum class CurrencyTypes {
        Invalid = -1,
        Coins_Max,
        Coins,
        PremiumCurrency,
        PlayerLevel,
        PlayerXP,
        CurrentScore,
        RoundScore,
        HiScore,
        FishEaten,
        EggEXP,
        EggEXP_Max,
        FishFood,
        FishFood_Max,
    };

    enum class CollectibleTypes { ReplaceMeWithSomething, ReplaceMeWithSomethingElse };

    // clang-format off
    enum class FragmentTypes {
        Fragment01, Fragment02, Fragment03, Fragment04, Fragment05, Fragment06, Fragment07,
        Fragment08, Fragment09, Fragment10, Fragment11, Fragment12, Fragment13, Fragment14,
        Fragment15, Fragment16, Fragment17, Fragment18, Fragment19, Fragment20, Fragment21,
        Fragment22, Fragment23, Fragment24, Fragment25, Fragment26, Fragment27, Fragment28,
        Fragment29, Fragment30, Fragment31, Fragment32, Fragment33, Fragment34, Fragment35,
        Fragment36, Fragment37, Fragment38, Fragment39, Fragment40, Fragment41, Fragment42,
    };
    // clang-format on

    /// An amount for each value of an enumeration. Nothing is capped, and sums wrap around.
    template <class T>
    class Collection {
    public:
        /// The item, its new amount and its old amount.
        using ChangeEvent = Event<T, int, int>;

        /// `typeName` goes into the stored keys.
        explicit Collection(std::string_view typeName) : typeName(typeName) {}

        int Get(T item) const;
        void Add(T item, int amount, bool save);
        void Set(T item, int amount, bool save);
        /// When there is too little, changes nothing, tells the player so and answers false.
        bool Subtract(T item, int amount, bool save);

        std::string GetPreferenceKey(T item) const;
        void Load(T item);
        void Save(T item) const;

        ChangeEvent AmountChangedEvent;

    private:
        std::string_view typeName;
        std::map<T, int> Items;
    };

    /// Write or read every entry of every collection.
    static void Save();
    static void Load();
    /// Until it is, a `Save` would overwrite what is stored with zeros.
    static bool IsLoaded() { return loaded; }
    /// Empties every collection and forgets the load, as a fresh process has them.
    static void ResetStaticFields();

    /// Raises an `ArgumentError` for a currency that has no cap.
    static CurrencyTypes GetMaxCurrencyType(CurrencyTypes baseCurrency);
    /// Its entry in `CurrencyNames`, or else its declared name.
    static std::string GetNameForCurrency(CurrencyTypes type);

    static Collection<CurrencyTypes> Currencies;
    static Collection<CollectibleTypes> Collectibles;
    static Collection<FragmentTypes> Fragments;
    static inline std::map<CurrencyTypes, std::string> CurrencyNames;

private:
    static inline bool loaded = false;
};

using CurrencyTypes = Inventory::CurrencyTypes;
