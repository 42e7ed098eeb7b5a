/*
 * Decides whether a control answers input, from its own state and the groups around it, and gives
 * access to its rectangle.
 */
#include "engine/ui/Control.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Control::IsLive() const {
    if (!IsRunning() || !m_bInteractable)
        return false;
    // Starts at the control's own object, so a group there counts too.
    for (Ref<Object> object = GetObject(); object; object = object->Parent())
        if (const Ref<CanvasGroup> group = object->Get<CanvasGroup>(); group && !group->m_bInteractable)
            return false;
    return true;
}

RectTransform& Control::GetRectTransform() const {
    return *GetObject().Get<RectTransform>();
}

} // namespace engine
