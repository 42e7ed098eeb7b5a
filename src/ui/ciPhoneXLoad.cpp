#include "ui/ciPhoneXLoad.h"

#include "engine/ui/Canvas.h"
#include "ui/cUIManager.h"

void ciPhoneXLoad::OnCreate() {
    constexpr float MOST_PIXELS = 2048;
    constexpr engine::Vec3 SHRUNK{0.85f, 0.85f, 1};
    // A canvas's own scale is what fits it to the camera, so the shrinking comes on top of that.
    if (cUIManager::NativeWindowSize().y > MOST_PIXELS && GetObject().Get<engine::Canvas>())
        GetObject().SetLocalScale(GetObject().LocalScale() * SHRUNK);
}
