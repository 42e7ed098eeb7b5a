#pragma once

#include "engine/core/Component.h"

namespace Vantor {

/// Decides when the maker's remote message may be shown: only after enough launches since the install or an update,
/// and enough runs in this one. A second manager destroys its own object.
class VQMessageManager final : public engine::Component {
public:
    static inline engine::Ref<VQMessageManager> m_Instance;

    static engine::Ref<VQMessageManager> GetInstance() { return m_Instance; }

    /// The message page is up.
    bool IsBusy() const;
    /// A forced request is always refused.
    bool CanShowInterstitial(bool bForced) const;
    /// Shows the page if it can be shown. The next request then needs another completed run.
    bool ShowInterstitial(bool bForced);

private:
    void OnCreate() override;
    void OnStart() override;

    bool m_bAppHasBeenUpdated = false;
    /// Launches before this one, since the install or the first update.
    int m_nSessions = 0;
    int m_LastSessionRunCount = -1;
};

} // namespace Vantor
