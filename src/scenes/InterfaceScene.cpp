/*
 * Builds two canvases, both from PageKit::BuildCanvas: the loader's, filled with a logo, a message
 * and a progress bar, and the main scene's, which gets its helpers, the focus frame and the UI
 * manager.
 */
#include "scenes/InterfaceScene.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "scenes/pages/PageKit.h"
#include "ui/cGetUIReferenceRes.h"
#include "ui/cLoadingScreen.h"
#include "ui/cScreenShotHelper.h"
#include "ui/cUIManager.h"

using namespace engine;

void BuildLoadingScreen() {
    const Widget screen = Widget(PageKit::BuildCanvas().GetObject()).Group("LoadingScreen");
    const Widget sky = screen.Sky(Palette::SKY);
    screen.Icon("logo", At::Centre(0, 150, 600, 324)).Bobbing(8, 2.4f);
    screen.Outlined("UI/Loading/Message", At::Centre(0, -170, 520, 48), 32);

    auto& loading = screen.Add<cLoadingScreen>();
    // Peaks is looked up among the sky's children and used unchecked, so the sky must have made it
    // by now.
    loading.m_LoadingImg = sky.GetObject().FindChild("Peaks")->Get<Image>();
    loading.m_ProgressBar = screen.Bar(At::Centre(0, -110, 400, 28));
    loading.m_DelayLoadingTime = 0.2f;
}

void BuildInterface() {
    Canvas& canvas = PageKit::BuildCanvas();
    canvas.GetObject().Add<cGetUIReferenceRes>();
    canvas.GetCamera()->GetObject().Add<cScreenShotHelper>();
    PageKit::BuildFocusFrame(canvas);
    Object::Create("UIManager").Add<cUIManager>().m_UICamera = canvas.GetCamera();
}
