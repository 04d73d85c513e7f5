#pragma once

#include <curl/curl.h>

/// libcurl, loaded and started for as long as this exists. Linking it instead would have every launch load some thirty
/// shared libraries for requests that a session seldom makes.
class CurlLibrary {
    /// The address of a function of the library, as whichever pointer it is given to.
    struct Symbol {
        explicit Symbol(const char* name);

        template <class Function>
        operator Function*() const {
            return reinterpret_cast<Function*>(address);
        }

        void* address;
    };

public:
    /// Raises an `Error` when the library is missing or will not start.
    CurlLibrary();
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;
    ~CurlLibrary();

    decltype(&curl_easy_cleanup) const EasyCleanup = Symbol("curl_easy_cleanup");
    decltype(&curl_easy_getinfo) const EasyGetinfo = Symbol("curl_easy_getinfo");
    decltype(&curl_easy_init) const EasyInit = Symbol("curl_easy_init");
    decltype(&curl_easy_nextheader) const EasyNextheader = Symbol("curl_easy_nextheader");
    decltype(&curl_easy_setopt) const EasySetopt = Symbol("curl_easy_setopt");
    decltype(&curl_easy_strerror) const EasyStrerror = Symbol("curl_easy_strerror");
    decltype(&curl_global_cleanup) const GlobalCleanup = Symbol("curl_global_cleanup");
    decltype(&curl_global_init) const GlobalInit = Symbol("curl_global_init");
    decltype(&curl_multi_add_handle) const MultiAddHandle = Symbol("curl_multi_add_handle");
    decltype(&curl_multi_cleanup) const MultiCleanup = Symbol("curl_multi_cleanup");
    decltype(&curl_multi_info_read) const MultiInfoRead = Symbol("curl_multi_info_read");
    decltype(&curl_multi_init) const MultiInit = Symbol("curl_multi_init");
    decltype(&curl_multi_perform) const MultiPerform = Symbol("curl_multi_perform");
    decltype(&curl_multi_remove_handle) const MultiRemoveHandle = Symbol("curl_multi_remove_handle");
    decltype(&curl_slist_append) const SlistAppend = Symbol("curl_slist_append");
    decltype(&curl_slist_free_all) const SlistFreeAll = Symbol("curl_slist_free_all");

    /// The set of transfers under way.
    CURLM* multi = nullptr;
};
