#include "framework/util/ExtensionMethods.h"

namespace {

bool StartsCharacter(char byte) {
    constexpr unsigned CONTINUATION_MASK = 0xc0;
    constexpr unsigned CONTINUATION = 0x80;
    return (static_cast<unsigned char>(byte) & CONTINUATION_MASK) != CONTINUATION;
}

} // namespace

void ExtensionMethods::Clear(std::string* builder) {
    if (builder != nullptr)
        builder->clear();
}

std::string_view ExtensionMethods::Truncate(std::string_view value, int maxLen) {
    int characters = 0;
    for (std::size_t i = 0; i < value.size(); ++i)
        if (StartsCharacter(value[i]) && characters++ >= maxLen)
            return value.substr(0, i);
    return value;
}
