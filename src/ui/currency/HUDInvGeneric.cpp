#include "ui/currency/HUDInvGeneric.h"

#include "engine/reflect/TypeInfo.h"

void HUDInvGeneric::Describe(TypeInfo<HUDInvGeneric>& type) {
    type.Extends<HUDInvCurrency>();
    type.Field("type", &HUDInvGeneric::type);
}
