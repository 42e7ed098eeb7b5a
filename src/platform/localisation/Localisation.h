#pragma once

#include "engine/core/Service.h"
#include "engine/text/Placeholders.h"

#include <map>
#include <string>
#include <string_view>

namespace platform {

/// The game's words by term, such as "UI/General/OKButton", from assets/locale/en.json.
class Localisation final : public engine::Service {
public:
    Localisation();

    static bool IsTerm(std::string_view text) { return Find(text) != nullptr; }
    /// Null for a text that is no term.
    static const std::string* Find(std::string_view term);
    /// A missing term is a fault, and reads as empty.
    static const std::string& Get(std::string_view term);

    /// The term's text with "{0}", "{1}"... filled in.
    template <class First, class... Rest>
    static std::string Get(std::string_view term, const First& first, const Rest&... rest) {
        return Fill(Get(term), first, rest...);
    }

    /// Fills any text; nothing in it but such placeholders has a meaning.
    template <class... Args>
    static std::string Fill(std::string_view text, const Args&... args) {
        std::string filled;
        engine::FillPlaceholders(filled, text, fmt::make_format_args(args...));
        return filled;
    }

private:
    std::map<std::string, std::string, std::less<>> m_Terms;
};

} // namespace platform
