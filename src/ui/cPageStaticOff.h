#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "ui/cPage.h"

/// The behaviour of the animator state that follows a page's "TransitionOut": it reports that the transition is over.
struct cPageStaticOff {
    void operator()(engine::Animator& animator) const { animator.GetObject().Get<cPage>()->TransitionOutComplete(); }
};
