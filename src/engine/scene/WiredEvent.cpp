/*
 * Turns the calls that content lists into bound targets and methods, and makes them on demand.
 * `ReadJson` finds each target and method up front, so raising looks nothing up by name. `Relink`
 * then adjusts targets and arguments through a map of links when the event is copied.
 */
#include "engine/scene/WiredEvent.h"

#include "engine/base/Log.h"
#include "engine/reflect/Codec.h"
#include "engine/scene/ContentContext.h"

void WiredEvent::RaiseWith(const ValueOps* type, const void* value) const {
    for (const Call& call : calls) {
        const MethodEntry& method = *call.bound.method;
        // For a plain `Raise` the type is null, so it matches only methods without a parameter,
        // which get null; the others keep the argument from content.
        const void* argument = method.argument == type ? value : call.bound.argument.get();
        // The target is looked up at the time of the call, and one that is gone is skipped.
        if (Object* target = call.target.Get()) Log::Guard(target, [&] { method.call(*target, argument); });
    }
}

std::vector<std::string> WiredEvent::CallNames() const {
    std::vector<std::string> names;
    for (const Call& call : calls) {
        if (call.target) names.push_back(fmt::format("{}.{}", Types::Of(*call.target).Name(), call.bound.method->name));
    }
    return names;
}

void WiredEvent::ReadJson(const JsonReader& json) {
    const auto* context = dynamic_cast<const ContentContext*>(&json.Context());
    if (!context) json.Fail("cannot be wired from here");

    calls.clear();
    for (std::size_t i = 0; i < json.Size(); ++i) {
        const JsonReader item = json.Item(i);
        // An entry is either the bare text "Type.Method" or an object that may add a target and an
        // argument.
        if (!item.IsText()) item.AllowOnly({"call", "on", "with"});
        const std::string_view name = item.IsText() ? item.AsText() : item.Member("call").AsText();
        const auto link = item.IsText() ? std::nullopt : item.FindMember("on");
        const auto argument = item.IsText() ? std::nullopt : item.FindMember("with");

        const std::size_t dot = name.find('.');
        if (dot == name.npos) item.Fail("must name a call as \"Type.Method\"");
        Object& target = context->FindCallTarget(name.substr(0, dot), link ? &*link : nullptr, item);
        calls.push_back({target, Types::Of(target).Bind(name.substr(dot + 1), argument ? &*argument : nullptr, item)});
    }
}

void WiredEvent::Relink(const LinkMap& links) {
    for (Call& call : calls) {
        Codec<Ref<Object>>::Relink(call.target, links);

        // Copies share an argument, unless it may point into the template.
        const ValueOps* ops = call.bound.method->argument;
        if (!ops || !ops->relink) continue;
        // The copy gets a fresh value before relinking, so the argument that others still share
        // stays untouched.
        const std::shared_ptr<void> shared = std::exchange(call.bound.argument, ops->create());
        ops->assign(call.bound.argument.get(), shared.get());
        ops->relink(call.bound.argument.get(), links);
    }
}
