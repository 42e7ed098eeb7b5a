#pragma once

#include "ui/widgets/cUI_3D_Object.h"

#include <map>

/// Keeps the flying icons of each kind, and launches them. It grows on demand and never shrinks.
/// Asking for a kind that no set-up has registered throws, and so does registering one twice.
class cUI_3D_ObjectsPool final : public engine::Component {
public:
    using eType = cUI_3D_Object::eType;

    /// Seconds between two icons of a stream.
    static constexpr float STREAM_INTERVAL = 0.05f;

    void RegisterObjectSetup(cUI_3D_ObjectSetup& data);
    cUI_3D_ObjectSetup& GetObjectSetup(eType type) const { return *m_Pools.at(type); }
    cUI_3D_Object& CreateInstance(eType type) const;
    using Component::GetObject;
    cUI_3D_Object& GetObject(eType type) const;
    void ReturnObject(cUI_3D_Object& pooledObject) const;

    /// `target` is the rectangle that the icon starts from.
    void Activate3DUIObject(eType type, engine::Ref<engine::RectTransform> target, float fDelay) const;
    void Activate3DUIObject(eType type, float fDelay) const;
    /// Launches icons one after the other, and answers how many: rewards can be tuned remotely, so there is a limit.
    int LaunchStream(eType type, int count, engine::Ref<engine::RectTransform> source = nullptr) const;

private:
    void OnCreate() override;

    std::map<eType, engine::Ref<cUI_3D_ObjectSetup>> m_Pools;
};
