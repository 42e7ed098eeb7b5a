/*
 * Builds the pages of the interface as object trees under one canvas and gives each an animator
 * that carries its content between hidden and shown. BuildCanvas comes first: the PageKit
 * constructor and the device overlay find the canvas and its camera by name among the scene's root
 * objects, and throw when there is none. Overlay is the base step that FullPage, Popup and both
 * tutorial cards start from and then fill through the PageWidget it returns. The id stored in a
 * page's cPage component decides its place among its siblings and lets Existing find it again.
 */
#include "scenes/pages/PageKit.h"

#include "engine/core/EnumName.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/KeyFocus.h"
#include "scenes/pages/WidgetParts.h"
#include "ui/cPageStaticOff.h"
#include "ui/cPageStaticOn.h"
#include "ui/cSafeRegionHelper.h"
#include "ui/cUIManager.h"

#include <ranges>

using namespace engine;
using namespace Palette;
using enum cPage::ePage;

namespace {

constexpr float IN_TIME = 0.26f;
constexpr float OUT_TIME = 0.16f;
constexpr float FLASH_TIME = 0.4f;
constexpr float POPUP_WIDTH = 544;
constexpr float TUTORIAL_INPUT_DELAY = 0.4f;
constexpr int DEVICE_OVERLAY_ORDER = 1;

/// From the bottom to the top.
constexpr std::array PAGE_ORDER{
    GAME_TEXT,
    SUPER_JUMP,
    TITLE_SCREEN,
    GAME_STAGE_RESULT,
    GAME_CONTINUE_COUNTDOWN,
    CONTINUE_SCREEN,
    GAME_RESULT,
    CHARACTER_SELECT,
    BOARD_STORE_SCREEN,
    FREE_GIFT_SCREEN,
    LOCKER_SCREEN,
    PREMIUM_CHARACTER_SCREEN,
    PREMIUM_CHARACTER_OFFER,
    SHARE_CHARACTER_UNLOCK,
    TUTORIAL_MOUNTAIN_INTRO,
    TUTORIAL_MOUNTAIN_PREMIUM,
    TUTORIAL_MOUNTAIN_GATE,
    TUTORIAL_MOUNTAIN_POINTS,
    TUTORIAL_MOUNTAIN_PLAYER_UNLOCK,
    TUTORIAL_JUMP_RAMP,
    TUTORIAL_JUMP_TRICK,
    TUTORIAL_JUMP_LAND,
    TUTORIAL_TITLESCREEN_PREMIUM,
    TUTORIAL_TITLESCREEN_BOARDSTORE,
    TUTORIAL_PREMIUM_CHARACTERS_INFO,
    SETTINGS_SCREEN,
    CREDITS_SCREEN,
    QUALITY_SCREEN,
    FREE_GEMS_SCREEN,
    RATE_ME_SCREEN,
    ALLOW_NOTIFICATIONS_SCREEN,
    VQ_MESSAGE_SCREEN,
    PRIVACY_SCREEN,
    VIDEO_LOADING,
    FLASH_TRANSITION,
};

/// One channel of a page on its way between gone and shown.
struct Move {
    const char* channel;
    Vec3 gone, shown;
    // Used on the way in only; the way out eases with Ease::IN whatever the channel.
    Ease arriving = Ease::OUT;
};

// The channel paths start at the page's root and name the objects that Overlay creates, so
// "Content", "Background" and "Frame" must be renamed in both places together. FADE and FLASH both
// take the default and differ only in length.
std::vector<Move> MovesOf(Transition transition) {
    const Move fade{"Content.alpha", Vec3(0), Vec3(1)};
    switch (transition) {
    case Transition::SLIDE:
        return {{"Content.slide", -UP, Vec3(0)}};
    case Transition::POP:
        // Content itself gets no alpha key here, so the card grows at full strength while only the
        // background behind it fades.
        return {{"Content/Background.alpha", Vec3(0), Vec3(1)}, {"Content/Frame.scale", Vec3(0), Vec3(1), Ease::BACK}};
    case Transition::ZOOM:
        return {fade, {"Content/Frame.scale", Vec3(1.3f), Vec3(1)}};
    default:
        return {fade};
    }
}

// The states run from Hidden through the clip in to StaticOn, and from there through the clip out
// to StaticOff. Both clips use the same moves with their ends swapped. A flash takes 0.4 s each
// way, anything else 0.26 s in and 0.16 s out.
AnimatorGraphPtr GraphOf(Transition transition, const PageKit::Behaviour& whileShown) {
    const bool flash = transition == Transition::FLASH;
    Clip in(cPage::m_TransitionInTrigger);
    Clip out(cPage::m_TransitionOutTrigger);
    for (const Move& move : MovesOf(transition)) {
        in.Key(move.channel, 0, move.gone).Key(move.channel, flash ? FLASH_TIME : IN_TIME, move.shown, move.arriving);
        out.Key(move.channel, 0, move.shown).Key(move.channel, flash ? FLASH_TIME : OUT_TIME, move.gone, Ease::IN);
    }
    // A page that is sent away half-way in leaves from where it is.
    out.FadingIn(OUT_TIME / 2);

    auto graph = std::make_shared<AnimatorGraph>();
    graph->Add("Hidden");
    graph->AddTriggered(in.Share()).Then("StaticOn");
    // The behaviour is captured by value because the graph outlives the argument. It may be empty,
    // and calling an empty std::function throws, hence the test.
    graph->Add("StaticOn").OnUpdate([whileShown](Animator& animator) {
        cPageStaticOn()(animator);
        if (whileShown)
            whileShown(animator);
    });
    graph->AddTriggered(out.Share()).Then("StaticOff");
    graph->Add("StaticOff").OnUpdate(cPageStaticOff());
    return graph;
}

/// The sibling index at which a new page belongs.
int PlaceFor(cPage::ePage id, const Object& root) {
    // The rank is a position in PAGE_ORDER. A page missing from the list ranks as its end, above
    // every listed page, so a new page id needs an entry there to lie anywhere but on top.
    const auto rank = [](cPage::ePage page) { return std::ranges::find(PAGE_ORDER, page); };
    // The first sibling that ranks higher gives up its index. With TITLE_SCREEN at 0 and
    // PRIVACY_SCREEN at 1, CREDITS_SCREEN gets 1 and goes between them. Children without a cPage
    // are passed over, and an equal rank does not stop the search, so a second page of the same id
    // lands above the first.
    for (const Object* sibling : root.Children())
        if (const Ref<cPage> other = sibling->Get<cPage>(); other && rank(other->m_Page) > rank(id))
            return sibling->SiblingIndex();
    return root.ChildCount();
}

Camera& UiCamera() {
    // A scene that is loading has a camera of its own, which is newer than the one of the scene still on show.
    for (Object* root : Object::Roots() | std::views::reverse)
        if (root->Name() == cUIManager::CAMERA_NAME)
            return *root->Get<Camera>();
    throw std::logic_error("the scene has no UI camera");
}

// `footRoom` is kept free under the words: 72 where a line about the keys stands at the foot of
// the card, 24 where nothing does.
void AddLesson(const Widget& card, std::string_view term, float footRoom) {
    card.Body(term, At::Fill(228, 24, 28, footRoom), 38).Aligned(Align::LEFT).Text().m_Style.weight = FontWeight::BLACK;
}

cTapToPlay& WaitForLearner(const PageWidget& page, bool swipes) {
    // The empty term suppresses the usual prompt, as each tutorial card brings its own words.
    // TapToContinue has already set the trigger to TAP, so the choice of trigger must come after
    // it.
    cTapToPlay& wait = page.TapToContinue("");
    wait.m_Trigger = swipes ? cTapToPlay::eContinueTrigger::SWIPE : cTapToPlay::eContinueTrigger::TAP;
    wait.m_fInputDelayTime = TUTORIAL_INPUT_DELAY;
    wait.m_bPauseOnEnable = true;
    wait.m_bHideInGameScreenOnEnable = true;
    return wait;
}

Widget TutorialPlate(const PageWidget& page) {
    return page.Card(At::Bottom(0, 220, 576, 216));
}

Widget TutorialPicture(const Widget& card) {
    return card.Plate(At::Left(112, 0, 184), FROST, 24);
}

} // namespace

// The two names given here are the ones that UiCamera and the PageKit constructor search for.
Canvas& PageKit::BuildCanvas() {
    Object& cameraObject = Object::Create(cUIManager::CAMERA_NAME);
    // Far from the course, so that nothing of the world can be mistaken for a part of a page.
    cameraObject.SetLocalPosition({0, 0, -200});
    auto& camera = cameraObject.Add<Camera>();
    camera.m_bDrawsCanvas = true;
    camera.m_CullingMask = Layers::MaskOf(Layers::UI);
    Canvas& canvas = Canvas::Create(cUIManager::ROOT_NAME, camera, REFERENCE_RESOLUTION);
    canvas.GetObject().Add<EventSystem>();
    return canvas;
}

void PageKit::BuildFocusFrame(Canvas& canvas) {
    constexpr float GAP = 6;
    constexpr float LINE = 8;
    constexpr float OUTLINE = 4;
    const Widget frame = Widget(canvas.GetObject()).Group("KeyFocus", At::Centre(0, 0, 0));
    const Widget ring = frame.Group("Ring").Pulsing(0.02f, 0.9f);
    // Each side runs along an edge of the control, a little outside it, and overlaps the next at the corners.
    const auto sides = [](float width) {
        // The distance from the control's edge to the middle of a bar: 6 + 8 / 2 = 10. Ink and
        // white bars share this middle line, so the ink, 16 wide, shows 4 on either side of the
        // white, 8 wide.
        const float out = GAP + LINE / 2;
        // Added to the length of the edge that the bar is stretched along. A white bar gets 2 * 10
        // + 8 = 28, which is 14 past each end and just fills the corner.
        const float across = 2 * out + width;
        return std::array{
            Layout{{0, 1}, {1, 1}, {0, out}, {across, width}}, Layout{{0, 0}, {1, 0}, {0, -out}, {across, width}},
            Layout{{0, 0}, {0, 1}, {-out, 0}, {width, across}}, Layout{{1, 0}, {1, 1}, {out, 0}, {width, across}}};
    };
    // Ink goes first so that the white bars are drawn over it.
    for (const Layout& side : sides(LINE + 2 * OUTLINE))
        ring.Pill(side, INK);
    for (const Layout& side : sides(LINE))
        ring.Pill(side, WHITE);
    KeyFocus::SetFrame(frame.Rect());
}

// Needs the camera from BuildCanvas and throws std::logic_error without one.
Widget PageKit::DeviceOverlay(std::string name) {
    Canvas& canvas = Canvas::Create(std::move(name), UiCamera(), REFERENCE_RESOLUTION);
    canvas.GetObject().SetActive(false);
    canvas.m_SortOrder = DEVICE_OVERLAY_ORDER;
    canvas.m_bModal = true;
    return Widget(canvas.GetObject());
}

PageKit::PageKit() : m_Root(nullptr) {
    // There is no break, so the last match wins. UiCamera searches backwards for the same reason:
    // while two scenes are loaded, the canvas and the camera must both come from the newer one.
    for (Object* root : Object::Roots())
        if (root->Name() == cUIManager::ROOT_NAME)
            m_Root = root;
    if (!m_Root)
        throw std::logic_error("a page is built before the canvas");
}

PageWidget PageKit::Overlay(cPage::ePage id, Transition transition, const Behaviour& whileShown) const {
    // Found before the page's object exists; afterwards ChildCount would include the new page
    // itself and the index would be one too high.
    const int place = PlaceFor(id, *m_Root);
    const Widget root = Widget(*m_Root).Group(EnumName(id));
    root.GetObject().SetSiblingIndex(place);

    // Content must stay the first child of the page, and Background the first child of Content,
    // because PageWidget reaches both by index. Background also has to precede Frame to lie
    // beneath it.
    const Widget content = root.Group("Content").Hidden();
    content.Add<CanvasGroup>();
    content.Group("Background").Add<CanvasGroup>();
    content.Group("Frame").Group("SafeArea").Add<cSafeRegionHelper>();

    auto& animator = root.Add<Animator>();
    // A tutorial card pauses the game when it appears, and its own transition has to go on while
    // game time stands still.
    animator.m_bUnscaledTime = true;
    animator.SetGraph(GraphOf(transition, whileShown));
    auto& page = root.Add<cPage>();
    page.m_Page = id;
    // The constructor looks up "SafeArea" in the finished tree, so this comes after all the groups
    // are made.
    return PageWidget(page);
}

PageWidget PageKit::FullPage(cPage::ePage id, Color sky) const {
    const PageWidget page = Overlay(id, Transition::SLIDE);
    page.Background().Sky(sky);
    return page;
}

PopupWidget PageKit::Popup(cPage::ePage id, const Behaviour& whileShown) const {
    const PageWidget page = Overlay(id, Transition::POP, whileShown);
    page.Background().Shade();
    // Only place and width are given, since StackWidget sets the height itself.
    return {page, At::Centre(0, 0, POPUP_WIDTH)};
}

cTapToPlay& PageKit::TutorialCard(cPage::ePage id, std::string_view term, Gesture gesture) const {
    const PageWidget page = Overlay(id, Transition::ZOOM);
    const Widget card = TutorialPlate(page);
    TutorialPicture(card).GesturePicture(gesture, At::Fill());
    // Every gesture other than TAP is waited for as a swipe.
    const bool swipes = gesture != Gesture::TAP;
    AddLesson(card, term, 72);
    card.Body(swipes ? "UI/Tutorial/KeysSwipe" : "UI/Tutorial/KeysTap", At::BottomLeft(388, 54, 320, 36), 26)
        .Colored(SLATE)
        .Aligned(Align::LEFT);
    return WaitForLearner(page, swipes);
}

cTapToPlay& PageKit::TutorialCard(cPage::ePage id, std::string_view term, std::string_view icon) const {
    const PageWidget page = Overlay(id, Transition::ZOOM);
    const Widget card = TutorialPlate(page);
    TutorialPicture(card).Icon(icon, At::Fill(26)).Pulsing();
    page.Prompt("UI/General/TapToContinue", At::Bottom(0, 56, 560, 44), 32);
    AddLesson(card, term, 24);
    cTapToPlay& wait = WaitForLearner(page, false);
    // It says "Tap to continue" and teaches no gesture, so it goes on at Enter as every other such card does.
    ContinueOnKeys(card, wait);
    return wait;
}

// Looks at direct children of the canvas only and returns a new handle to the same page, so
// whatever is added through it lands on that page. Throws if the page has not been built.
PageWidget PageKit::Existing(cPage::ePage id) const {
    for (const Object* child : m_Root->Children())
        if (const Ref<cPage> page = child->Get<cPage>(); page && page->m_Page == id)
            return PageWidget(*page);
    throw std::logic_error("the page " + EnumName(id) + " has not been built yet");
}

PageWidget::PageWidget(cPage& page) : Widget(*page.GetObject().FindChild("SafeArea")), m_Page(&page) {}

Widget PageWidget::Content() const {
    return Widget(m_Page->GetObject().Child(0));
}

Widget PageWidget::Background() const {
    return Widget(Content().GetObject().Child(0));
}

LabelWidget PageWidget::Title(std::string_view term) const {
    return Outlined(term, At::Top(-40, -60, 300, 72), 52).Aligned(Align::LEFT);
}

engine::Button& PageKit::KeysOnlyButton(const Widget& where, std::string name) {
    auto& key = where.Group(std::move(name), At::Centre(0, 0, 0)).Add<engine::Button>();
    key.m_bAnswersEnter = true;
    key.m_bKeysOnly = true;
    return key;
}

void PageKit::ContinueOnKeys(const Widget& card, cTapToPlay& wait) {
    KeysOnlyButton(card).m_OnClick.Add(&wait, &cTapToPlay::TakeKey);
}

cTapToPlay& PageWidget::TapToContinue(std::string_view term) const {
    if (!term.empty())
        Prompt(term, At::Bottom(0, 110, 560, 56));
    // Added to the safe area, which is active only while the page is shown. The reference lets a
    // caller change the trigger and the other settings afterwards, as WaitForLearner does.
    auto& wait = Add<cTapToPlay>();
    wait.m_Page = m_Page->m_Page;
    wait.m_Trigger = cTapToPlay::eContinueTrigger::TAP;
    return wait;
}
