#pragma once

#include "engine/reflect/Codec.h"

class Asset;
class Component;
template <class T>
unsigned IdleHooksOf();

namespace detail {

/// What a method's parameter is stored as, and how it is handed over.
template <class A, class Bare = std::remove_cvref_t<std::remove_pointer_t<A>>>
struct Parameter {
    static constexpr bool kIsLink = std::is_base_of_v<Object, Bare>;
    using Value = std::conditional_t<std::is_same_v<Bare, std::string_view>, std::string, Bare>;
    using Stored = std::conditional_t<kIsLink, Ref<Bare>, Value>;

    static A Pass(const void* argument) {
        const Stored& stored = *static_cast<const Stored*>(argument);
        if constexpr (std::is_pointer_v<A>) {
            return stored.Get();
        } else if constexpr (kIsLink) {
            return *stored;
        } else {
            return stored;
        }
    }
};

// These only deduce: the parameter of a method (void for none), and the class that a `Describe` was written for.
// clang-format off
template <class R, class C> std::type_identity<void> ParameterOf(R (C::*)());
template <class R, class C> std::type_identity<void> ParameterOf(R (C::*)() const);
template <class R> std::type_identity<void> ParameterOf(R (*)());
template <class R, class C, class A> std::type_identity<A> ParameterOf(R (C::*)(A));
template <class R, class C, class A> std::type_identity<A> ParameterOf(R (C::*)(A) const);
template <class R, class A> std::type_identity<A> ParameterOf(R (*)(A));
template <class R, class Self> std::type_identity<void> ParameterAfterSelf(R (*)(Self&));
template <class R, class Self, class A> std::type_identity<A> ParameterAfterSelf(R (*)(Self&, A));
template <class T> std::type_identity<T> DescribedBy(void (*)(TypeInfo<T>&));
// clang-format on

}  // namespace detail

/// Fills the table of `T`, which serves loading, copying, the JSON mapper, animation tracks, wired events and calls by
/// name. A class declares `static void Describe(TypeInfo<T>& type);` and defines it at the top of its source file.
/// A class without a `Describe` of its own has its base's table. Names must be string literals.
template <class T>
class TypeInfo {
public:
    /// Takes over the entries of a base class. `Component` and `Asset` go without saying.
    template <class Base>
    void Extends() {
        static_assert(kIsObject && std::is_base_of_v<Base, T>, "a record lists its inherited fields itself");
        type.Inherit(TypeOf<Base>());
    }

    template <class V, class Class>
    FieldEntry& Field(std::string_view name, V Class::*member) {
        return Add(new MemberField<V>(name, member));
    }

    /// A field behind a getter and a setter, for a value whose changes the object must notice.
    /// The setter also runs while the object is being loaded or copied, before it wakes.
    template <class Getter, class Setter>
    FieldEntry& Property(std::string_view name, Getter getter, Setter setter) {
        return Add(new PropertyField<Getter, Setter>(name, getter, setter));
    }

    /// A method, a static function or a lambda `[](T& self, …)`, with one argument at most. Overloads share a name.
    template <class Callable>
    void Method(std::string_view name, Callable callable) {
        if constexpr (std::is_class_v<Callable>) {
            AddMethod<typename decltype(detail::ParameterAfterSelf(+callable))::type, true>(name, +callable);
        } else {
            AddMethod<typename decltype(detail::ParameterOf(callable))::type, !std::is_pointer_v<Callable>>(name,
                                                                                                            callable);
        }
    }

    /// For an asset: the folder of content/ that its JSON files are in, "settings" unless given.
    void LoadsFrom(std::string_view folder) { type.assetFolder = folder; }

    /// For an asset that is no JSON file: how one is made from its path.
    void LoadsWith(Type::Loader loader) { type.assetLoader = std::move(loader); }

    /// For a type whose JSON is more than a list of fields.
    void ReadsWith(void (T::*read)(const JsonReader&)) {
        type.customRead = [read](void* owner, const JsonReader& json) { (Self(owner).*read)(json); };
    }

private:
    template <class U>
    friend const Type& TypeOf();

    static constexpr bool kIsObject = std::is_base_of_v<Object, T>;

    static T& Self(const void* owner) {
        using Owner = std::conditional_t<kIsObject, Object, T>;
        return static_cast<T&>(*static_cast<Owner*>(const_cast<void*>(owner)));
    }

    template <class V>
    struct MemberField final : FieldEntry {
        MemberField(std::string_view name, V T::*member) : FieldEntry(name, OpsOf<V>()), member(member) {}

        void Inspect(const void* owner, FunctionRef<void(const void*)> look) const override {
            look(&(Self(owner).*member));
        }
        void Modify(void* owner, FunctionRef<void(void*)> change) const override { change(&(Self(owner).*member)); }

        V T::*member;
    };

    template <class Getter, class Setter>
    struct PropertyField final : FieldEntry {
        using V = typename detail::Parameter<std::invoke_result_t<Getter, T&>>::Stored;

        PropertyField(std::string_view name, Getter getter, Setter setter)
            : FieldEntry(name, OpsOf<V>()), getter(getter), setter(setter) {}

        void Inspect(const void* owner, FunctionRef<void(const void*)> look) const override {
            const V value(std::invoke(getter, Self(owner)));
            look(&value);
        }

        void Modify(void* owner, FunctionRef<void(void*)> change) const override {
            V value(std::invoke(getter, Self(owner)));
            change(&value);
            if constexpr (std::is_invocable_v<Setter, T&, V>) {
                std::invoke(setter, Self(owner), std::move(value));
            } else {
                std::invoke(setter, Self(owner), value.Get());
            }
        }

        Getter getter;
        Setter setter;
    };

    explicit TypeInfo(Type& type) : type(type) {}

    static Type Build() {
        Type type(typeid(T));
        TypeInfo info(type);
        if constexpr (kIsObject && std::is_default_constructible_v<T>) {
            type.create = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
        }
        if constexpr (std::is_base_of_v<Component, T>) type.idleHooks = IdleHooksOf<T>();
        using Described = typename decltype(detail::DescribedBy(&T::Describe))::type;
        if constexpr (std::is_same_v<Described, T>) {
            T::Describe(info);
            if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) {
                if (!type.base) info.template Extends<Component>();
            } else if constexpr (std::is_base_of_v<Asset, T> && !std::is_same_v<Asset, T>) {
                if (!type.base) info.template Extends<Asset>();
            }
        } else {
            info.template Extends<Described>();
        }
        return type;
    }

    FieldEntry& Add(FieldEntry* field) { return *type.fields.emplace_back(field); }

    template <class A, bool takesSelf, class Callable>
    void AddMethod(std::string_view name, Callable callable) {
        const auto call = [callable]([[maybe_unused]] Object& self, auto&&... argument) {
            if constexpr (takesSelf) {
                std::invoke(callable, static_cast<T&>(self), argument...);
            } else {
                callable(argument...);
            }
        };
        if constexpr (std::is_void_v<A>) {
            type.methods.push_back({name, nullptr, [call](Object& self, const void*) { call(self); }});
        } else {
            using Parameter = detail::Parameter<A>;
            type.methods.push_back({name, &OpsOf<typename Parameter::Stored>(),
                                    [call](Object& self, const void* value) { call(self, Parameter::Pass(value)); }});
        }
    }

    Type& type;
};

/// The table of `T`, built on first use.
template <class T>
const Type& TypeOf() {
    static const Type type = TypeInfo<T>::Build();
    return type;
}

namespace Types {

/// Lets content name these components and assets.
template <class... T>
void Add() {
    (Add(TypeOf<T>()), ...);
}

}  // namespace Types
