#pragma once

namespace Vantor::VQSocial {

/// The kind of an account. `SOCIAL_NATIVE` is the platform's game services.
enum class eSocialType { SOCIAL_INVALID, SOCIAL_SELF, SOCIAL_FACEBOOK, SOCIAL_NATIVE };

} // namespace Vantor::VQSocial
