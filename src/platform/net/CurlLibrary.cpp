/*
 * Loads libcurl at run time and gives out one shared table of its functions, or null if any step
 * failed.
 */
#include "platform/net/CurlLibrary.h"

#include <dlfcn.h>

#include <optional>

namespace platform {
namespace {

constexpr const char* FILE_NAME = "libcurl.so.4";

// The pointer passed in decides the type of the cast, so its declaration must match the library's
// real signature.
template <class Function>
bool Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

std::optional<CurlLibrary> Open() {
    // Never closed: transfers' threads may still be inside it when the game ends.
    void* library = dlopen(FILE_NAME, RTLD_NOW | RTLD_LOCAL);
    CurlLibrary curl;
    CURLcode (*globalInit)(long) = nullptr;
    // The order matters: each step runs only if those before it succeeded, so libcurl is
    // initialised last, once every function has been found.
    if (!library || !Find(library, "curl_global_init", globalInit) ||
        !Find(library, "curl_easy_init", curl.easy_init) || !Find(library, "curl_easy_cleanup", curl.easy_cleanup) ||
        !Find(library, "curl_easy_setopt", curl.easy_setopt) ||
        !Find(library, "curl_easy_perform", curl.easy_perform) ||
        !Find(library, "curl_easy_getinfo", curl.easy_getinfo) ||
        !Find(library, "curl_easy_strerror", curl.easy_strerror) || globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        return std::nullopt;
    return curl;
}

} // namespace

const CurlLibrary* CurlLibrary::Get() {
    // Open runs once, on the first call. A failure is remembered too, and not tried again.
    static const std::optional<CurlLibrary> OPENED = Open();
    return OPENED ? &*OPENED : nullptr;
}

} // namespace platform
