#pragma once

#include <curl/curl.h>

namespace platform {

/// The transfer library, opened when the first transfer starts, so that a game that never goes online does not carry
/// it and the many libraries that it brings along.
struct CurlLibrary {
    /// Null when the library cannot be opened or lacks a function. Call it on the main thread: the library is started
    /// there once, before any transfer's thread uses it.
    static const CurlLibrary* Get();

    CURL* (*easy_init)() = nullptr;
    void (*easy_cleanup)(CURL*) = nullptr;
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easy_perform)(CURL*) = nullptr;
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...) = nullptr;
    const char* (*easy_strerror)(CURLcode) = nullptr;
};

} // namespace platform
