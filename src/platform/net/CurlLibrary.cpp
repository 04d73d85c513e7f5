#include "platform/net/CurlLibrary.h"

#include <dlfcn.h>

#include "engine/base/Error.h"

CurlLibrary::Symbol::Symbol(const char* name) {
    // It stays loaded, since a name lookup may still be running on one of its threads.
    static void* const library = dlopen("libcurl.so.4", RTLD_LAZY);
    address = library ? dlsym(library, name) : nullptr;
    if (!address) throw Error("libcurl is missing, or too old to have {}", name);
}

CurlLibrary::CurlLibrary() {
    if (GlobalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi = MultiInit();
    if (!multi) throw Error("libcurl could not start");
}

CurlLibrary::~CurlLibrary() {
    MultiCleanup(multi);
    GlobalCleanup();
}
