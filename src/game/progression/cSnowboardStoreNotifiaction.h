#pragma once

#include "engine/core/Component.h"

/// The badge on the board store's button, shown while something in there wants attention.
class cSnowboardStoreNotifiaction final : public engine::Component {
public:
    engine::Ref<engine::Object> m_NotificationIcon;

private:
    void OnEnable() override;
};
