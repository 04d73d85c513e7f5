#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/reflect/Type.h"

/// A list of calls that content wires up, such as what a button does.
class WiredEvent {
public:
    /// Makes the calls in order, on inactive targets too. An error in one is logged and the rest still run.
    void Raise() const { RaiseWith(nullptr, nullptr); }

    /// The same, but a method whose parameter is of that type gets `value` in place of the argument that content gave.
    void RaiseWith(const ValueOps* type, const void* value) const;

    bool IsEmpty() const { return calls.empty(); }

    /// Each call as "Type.Method".
    std::vector<std::string> CallNames() const;

    void ReadJson(const JsonReader& json);
    void Relink(const LinkMap& links);

private:
    struct Call {
        Ref<Object> target;
        BoundCall bound;
    };

    std::vector<Call> calls;
};
