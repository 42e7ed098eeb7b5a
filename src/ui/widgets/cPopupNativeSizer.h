#pragma once

#include "engine/ui/Image.h"

/// Gives a pop-up's image the pixel size of its picture.
class cPopupNativeSizer final : public engine::Component {
public:
    void ResetNativeSize() const { m_TheImage->SetNativeSize(); }

    engine::Ref<engine::Image> m_TheImage;

private:
    void OnStart() override { ResetNativeSize(); }
};
