#pragma once

#include "engine/core/Component.h"

namespace engine {
class Text;
}

/// The page of the maker's remote message. Opening it counts as having shown the message.
class cVQMessageScreen final : public engine::Component {
public:
    engine::Ref<engine::Text> m_Title;
    engine::Ref<engine::Text> m_Body;
    /// For a message without a link that can be opened, and with one.
    engine::Ref<engine::Object> m_OneButtonLayout;
    engine::Ref<engine::Object> m_TwoButtonLayout;

private:
    void OnEnable() override;
};
