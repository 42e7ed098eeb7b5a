#pragma once

#include "engine/core/Template.h"
#include "ui/widgets/cUI_3D_Object.h"

#include <vector>

class IUIDisplayDelayed;

/// Where one kind of flying icon comes from and goes to. The counters that it advances are those below its object.
class cUI_3D_ObjectSetup final : public engine::Component {
public:
    void RefreshDelayedGemsDisplay(int nAmount) const;
    void RefreshWithoutDelay() const;

    cUI_3D_Object::eType m_Type = cUI_3D_Object::eType::NOT_SET;
    /// Idle icons wait under this; without a source they also start from it.
    engine::Ref<engine::Object> m_InitialParent;
    engine::Template m_TemplateObject;
    engine::Ref<engine::RectTransform> m_TargetRectTransform;
    engine::Ref<engine::RectTransform> m_SourceRectTransform;

    /// The pool's stack of idle icons.
    std::vector<engine::Ref<cUI_3D_Object>> m_AvaialbleObjects;

private:
    void OnStart() override;

    std::vector<engine::Ref<IUIDisplayDelayed>> m_DelayedElements;
};
