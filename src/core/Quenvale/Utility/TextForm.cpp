/*
 * Turns a runtime type into a dotted name, and a caught error into that name followed by its
 * message.
 */
#include "core/Quenvale/Utility/TextForm.h"

#include "engine/reflect/Type.h"

namespace Quenvale::Utility {

std::string TypeText(const std::type_info& type) {
    std::string text = Type(type).FullName();
    for (std::size_t colons; (colons = text.find("::")) != std::string::npos;) text.replace(colons, 2, ".");
    return text;
}

std::string ErrorFullText(const std::exception_ptr& error) {
    try {
        // Rethrowing is how the held exception is reached, so the pointer must not be null. typeid
        // on the reference then names the thrown type, not std::exception.
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        return TypeText(typeid(known)) + ": " + known.what();
    } catch (...) {
        return "Unknown error";
    }
}

}  // namespace Quenvale::Utility
