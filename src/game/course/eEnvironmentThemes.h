#pragma once

/// The worlds the mountain can be dressed as. The equipped character decides which one is loaded, and the member's
/// name in lower case is the world's word in resource paths.
enum class eEnvironmentThemes {
    EMPTY,
    SNOW,
    CGI,
    TOY,
    WONDERLAND,
    WESTERN,
    PIRATE,
    UNDERWATER,
    HIMALAYAS,
    EASTER,
    CIRCUS,
    COUNT
};

/// The ten worlds, without `EMPTY`.
inline constexpr eEnvironmentThemes ALL_THEMES[] = {eEnvironmentThemes::SNOW,       eEnvironmentThemes::CGI,
                                                    eEnvironmentThemes::TOY,        eEnvironmentThemes::WONDERLAND,
                                                    eEnvironmentThemes::WESTERN,    eEnvironmentThemes::PIRATE,
                                                    eEnvironmentThemes::UNDERWATER, eEnvironmentThemes::HIMALAYAS,
                                                    eEnvironmentThemes::EASTER,     eEnvironmentThemes::CIRCUS};
