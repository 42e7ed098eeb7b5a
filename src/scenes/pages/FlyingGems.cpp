/*
 * Sets up gems that fly from a widget to a gem counter. TurningGem is the bare model,
 * BuildFlyingGem wraps it with the curves of the flight, and AddFlyingGems hands that wrapper to
 * the set-up as a template.
 */
#include "scenes/pages/FlyingGems.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Model.h"
#include "ui/cGemsDisplay.h"
#include "ui/widgets/cUI_3D_ObjectSetup.h"

using namespace engine;

namespace {

constexpr float GEM_SIZE = 64;

void BuildFlyingGem(Object& object) {
    object.Add<RectTransform>();
    Object& gem = TurningGem().Instantiate(object);
    gem.SetLocalScale(Vec3(GEM_SIZE));

    auto& icon = object.Add<cUI_3D_Object>();
    icon.m_ObjectToScale = gem;
    // Thrown out, it hangs for a moment and is then pulled in faster and faster.
    icon.m_ExpandCurve = {{0, 0, 0, 3}, {1, 1}};
    icon.m_ExpandScale = {{0, 0, 0, 4}, {0.5f, 1.2f}, {1, 1}};
    icon.m_PositionCurve = {{0, 0}, {1, 1, 2, 0}};
    icon.m_ScaleCurve = {{0, 1}, {0.5f, 1.1f}, {1, 0.7f}};
}

} // namespace

Template TurningGem() {
    return {"Gem", [](Object& object) {
                BuildModel(object, "props/gift/gem");
                // On unscaled time the gem keeps turning while the game's time is slowed or
                // stopped.
                object.GetInChildren<ClipPlayer>()->m_bUnscaledTime = true;
            }};
}

void AddFlyingGems(const PageWidget& page, cUI_3D_Object::eType type, cGemsDisplay& counter, const Widget& source) {
    auto& setup = page.Content().Add<cUI_3D_ObjectSetup>();
    setup.m_Type = type;
    setup.m_TemplateObject = {"FlyingGem", BuildFlyingGem};
    setup.m_InitialParent = page.Group("IdleGems");
    setup.m_SourceRectTransform = source.Rect();
    // The result of the lookup is used at once, so the counter must already have a child named
    // "Gem".
    setup.m_TargetRectTransform = counter.GetObject().FindChild("Gem")->Get<RectTransform>();
}
