#pragma once

namespace engine {
class Animator;
}

/// The behaviour of the rate-me page's resting state: it keeps the title's buttons locked behind the question.
struct cRateMeScreenStaticOnBehaviour {
    void operator()(engine::Animator& animator) const;
};
