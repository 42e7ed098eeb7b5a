/*
 * Lends out icons from a stack kept in the set-up of their kind, and makes another when that stack
 * is empty. OnCreate publishes the pool in the hub, which has to happen before a set-up registers
 * from its OnStart. From then on a launch looks up the set-up by kind, takes an icon and shows it,
 * and ReturnObject puts it back.
 */
#include "ui/widgets/cUI_3D_ObjectsPool.h"

#include "engine/core/EnumName.h"
#include "engine/core/Object.h"
#include "game/flow/cMasterManager.h"
#include "ui/widgets/cUI_3D_ObjectSetup.h"

#include <stdexcept>

using namespace engine;

namespace {

constexpr int ICONS_AT_FIRST = 6;
constexpr int MAX_STREAM = 100;

} // namespace

void cUI_3D_ObjectsPool::OnCreate() {
    Hub()->m_3DUI_ObjectsPool = this;
}

void cUI_3D_ObjectsPool::RegisterObjectSetup(cUI_3D_ObjectSetup& data) {
    // The set-up goes into the map first, because CreateInstance and ReturnObject both look it up
    // there by kind.
    if (!m_Pools.emplace(data.m_Type, data).second)
        throw std::logic_error("a second set-up for the flying icons " + EnumName(data.m_Type));
    for (int made = 0; made < ICONS_AT_FIRST; ++made)
        ReturnObject(CreateInstance(data.m_Type));
}

cUI_3D_Object& cUI_3D_ObjectsPool::CreateInstance(eType type) const {
    cUI_3D_ObjectSetup& setup = GetObjectSetup(type);
    cUI_3D_Object& icon = *setup.m_TemplateObject.Instantiate(setup.m_InitialParent).Get<cUI_3D_Object>();
    // ReturnObject finds the stack through this kind, so it is set before the icon is handed out.
    icon.m_Type = type;
    icon.Initialise(setup);
    return icon;
}

cUI_3D_Object& cUI_3D_ObjectsPool::GetObject(eType type) const {
    auto& idle = GetObjectSetup(type).m_AvaialbleObjects;
    if (idle.empty())
        return CreateInstance(type);
    cUI_3D_Object& icon = *idle.back();
    idle.pop_back();
    return icon;
}

void cUI_3D_ObjectsPool::ReturnObject(cUI_3D_Object& pooledObject) const {
    // An icon must come back once per loan: listed twice, it would be lent to two users.
    GetObjectSetup(pooledObject.m_Type).m_AvaialbleObjects.emplace_back(pooledObject);
}

void cUI_3D_ObjectsPool::Activate3DUIObject(eType type, Ref<RectTransform> target, float fDelay) const {
    GetObject(type).Show(target, fDelay);
}

void cUI_3D_ObjectsPool::Activate3DUIObject(eType type, float fDelay) const {
    GetObject(type).Show(fDelay);
}

int cUI_3D_ObjectsPool::LaunchStream(eType type, int count, Ref<RectTransform> source) const {
    // A negative count launches nothing; 250 is cut to 100, the last of them after 5 seconds.
    const int launched = Clamp(count, 0, MAX_STREAM);
    for (int place = 1; place <= launched; ++place) {
        // Places count from 1, so three icons wait 0.05, 0.10 and 0.15 seconds.
        const float delay = static_cast<float>(place) * STREAM_INTERVAL;
        if (source)
            Activate3DUIObject(type, source, delay);
        else
            Activate3DUIObject(type, delay);
    }
    return launched;
}
