/*
 * Builds the page where the player looks through the riders and picks one. The scenery is flat,
 * while the riders stand in a scroll view whose content is a tilted space of models, run by the
 * `Carousel` component. This code creates the buttons, labels and templates, stores them in the
 * carousel's fields and connects the input events to its methods; what is visible for a given
 * rider is the carousel's business. The carousel has to exist before the arrows and choices, since
 * both are connected to it.
 */
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "scenes/pages/PageKit.h"
#include "scenes/pages/RewardPages.h"
#include "ui/screens/cCharacterSelectScreen.h"

using namespace engine;
using namespace Palette;
using eButton = cButton::eButton;
using Carousel = cCharacterSelectScreen;

namespace {

constexpr float STEP = 240;
/// Where the riders' feet are, from the middle of the page.
constexpr float FEET_Y = -104;
/// The riders are seen from a little above, so that their boards show.
constexpr float PITCH = -14;
// Also the height of the counter between the arrows.
constexpr float ARROWS_Y = -252;

/// A snowfield with a row of pines, and a ring on it where the chosen rider stands.
void AddSnowfield(const PageWidget& page) {
    // The result is used unchecked, so the background must have a child called "Peaks". Its foot
    // is put 10 below the riders' feet, and everything else in the scene is measured from `FEET_Y`
    // too, so the scene moves as one.
    page.Background().GetObject().FindChild("Peaks")->Get<RectTransform>()->SetLayout(
        At::Centre(0, FEET_Y - 10, 900, 340).Pivot(0.5f, 0));
    page.Sunburst(At::Centre(0, FEET_Y + 170, 760), WHITE.WithAlpha(0.4f));
    // Across the screen, and how tall.
    constexpr std::array<Vec2, 6> PINES{{{-305, 130}, {-232, 92}, {-150, 70}, {140, 76}, {214, 104}, {298, 124}}};
    // `x` is the place across and `y` the size. The pines are pale and of different heights to
    // look distant, and stand on the snow a little below its edge.
    for (const Vec2& pine : PINES)
        page.Icon("pine", At::Centre(pine.x, FEET_Y + 46, pine.y).Pivot(0.5f, 0), Lit(SKY, 0.6f));

    // Stretches from the bottom to the middle of the page and is then shortened by 44, which is
    // `FEET_Y` + 60. The snow's edge thus keeps its distance from the riders' feet whatever the
    // height of the screen.
    const Widget snow = page.Background().Plate({{0, 0}, {1, 0.5f}, {0, 0}, {0, FEET_Y + 60}, {0.5f, 0}}, WHITE, 0);
    snow.Get<Panel>().m_BottomColor = Lit(SKY, 0.68f);
    // Has the same pitch as the riders, so that the ring lies flat under them.
    BuildModel(page.ModelHolder(At::Centre(0, FEET_Y - 2, 1), 220, {PITCH, 0, 0}), "props/showcase/snow_ring");
}

/// The carousel measures in riders. This is a place on it for flat pictures, which measure in canvas units.
Widget AddPictureHolder(Object& object, Vec3 position, float scale) {
    Object& holder = object.AddChild("Picture");
    holder.SetLocalPosition(position);
    // At a scale of 0.004, a picture 560 units high stands 2.24 high among the riders.
    holder.SetLocalScale(Vec3(scale));
    return Widget(holder);
}

/// The carousel hangs it behind the rider, from where it reaches forward to the chest.
void BuildLock(Object& object) {
    AddPictureHolder(object, {0, -0.55f, -5.6f}, 0.008f).OutlinedIcon("lock", At::Centre(0, 0, 84), GOLD);
}

// Returns a recipe, not an object: the function runs whenever a beam is made from the template. It
// holds the colour by value because the argument is gone by then.
Template Beam(Color color) {
    return {"Beam", [color](Object& object) {
                const Widget beam = AddPictureHolder(object, {0, -1.15f, 0}, 0.004f);
                // Upside down, since a panel can only fade towards its foot.
                auto& light = beam.Plate(At::Centre(0, 0, 320, 560).Pivot(0.5f, 1), color, 60).Tilted(180).Get<Panel>();
                // After the half turn about its top edge the panel rises from the ground and its
                // foot is the upper end, so the light is strongest at the rider's feet and fades
                // to nothing above.
                light.m_BottomColor = color.WithAlpha(0);
                light.m_Softness = 50;
                AddModel(beam.ModelHolder(At::Centre(0, 240, 1), 130), "effects/common/sparkle");
            }};
}

Carousel& AddCarousel(const PageWidget& page) {
    // The length is 0 because the page does not know how far the riders reach; the content is
    // reduced to a point below, and the riders are placed around it.
    ScrollView& view = page.ScrollList(At::Across(0.5f, FEET_Y + 155, 720), Axis::HORIZONTAL, 0);
    view.m_Content->SetLayout(At::Centre(0, -20, 1));
    // Tilting the content tips the whole row at once, so no rider needs a pitch of its own.
    view.m_Content->GetObject().SetLocalEuler({PITCH, 0, 0});
    // The same distance as the carousel's step, so that one notch of the wheel goes one rider
    // along. Change both through `STEP`.
    view.m_WheelStep = STEP;
    view.m_DecelerationRate = 0.03f;

    const Widget window(view.GetObject());
    auto& carousel = window.Add<Carousel>();
    // Wider than the screen by half a rider, so that nobody is seen to appear.
    carousel.m_Panel = window.Group("Panel", At::Fill(-140)).Rect();
    carousel.m_CharacterContainer = view.m_Content->GetObject();
    carousel.m_StepSize = STEP;
    carousel.m_SmallScale = 145;
    carousel.m_LargeScale = 275;
    carousel.m_ScalePercentage = 0.7f;
    carousel.m_SnapSpeed = 9;
    carousel.m_StartSnapSpeed = 420;
    carousel.m_RotationSpeed = 55;
    carousel.m_RotationDelay = 1.4f;
    carousel.m_LockIconTemplate = {"Lock", BuildLock};
    carousel.m_BeamLockedTemplate = Beam(Lit(VIOLET, 0.2f));
    carousel.m_BeamUnlockedTemplate = Beam(GOLD);
    carousel.m_SilhouetteMaterial = Material::Load("props/showcase/silhouette");
    // The scroll view does the sliding, and the carousel has to hear of the drag and of its end to
    // take over from there.
    view.m_OnDrag.Add(&carousel, &Carousel::OnDrag);
    view.m_OnEndDrag.Add(&carousel, &Carousel::DragEnd);
    return carousel;
}

void AddArrows(const PageWidget& page, Carousel& carousel) {
    using Handler = void (Carousel::*)();
    // Connects the press and the release separately instead of a click, so the carousel can tell
    // how long an arrow is held. The tone sets the size as well: 100 for the `SECOND` tone and 80
    // for the quieter pair.
    const auto arrow = [&](const char* name, const char* icon, float x, Tone tone, Handler down, Handler up) {
        const float size = tone == Tone::SECOND ? 100.0f : 80.0f;
        const ButtonWidget button = page.IconButton(eButton::NOT_SET, icon, At::Centre(x, ARROWS_Y, size), tone);
        button.Control().m_OnPointerDown.Add(&carousel, down);
        button.Control().m_OnPointerUp.Add(&carousel, up);
        return button.Named(name);
    };
    carousel.m_LeftButton =
        arrow("CHARACTER_PREVIOUS", "left", -146, Tone::SECOND, &Carousel::MoveToPreviousCharacter_PointerDown,
              &Carousel::MoveToPreviousCharacter_PointerUp);
    carousel.m_RightButton =
        arrow("CHARACTER_NEXT", "right", 146, Tone::SECOND, &Carousel::MoveToNextCharacter_PointerDown,
              &Carousel::MoveToNextCharacter_PointerUp);
    carousel.m_LeftButtonUnlocked =
        arrow("CHARACTER_PREVIOUS_OWNED", "skip_left", -254, Tone::QUIET,
              &Carousel::MoveToNextUnlockedCharacter_PointerDown, &Carousel::MoveToNextUnlockedCharacter_PointerUp);
    carousel.m_RightButtonUnlocked = arrow("CHARACTER_NEXT_OWNED", "skip_right", 254, Tone::QUIET,
                                           &Carousel::MoveToPreviousUnlockedCharacter_PointerDown,
                                           &Carousel::MoveToPreviousUnlockedCharacter_PointerUp);
    // Only the label is kept, not the pill around it; the text starts empty and is the carousel's
    // to fill.
    carousel.m_CharacterCount =
        page.Pill(At::Centre(0, ARROWS_Y, 156, 60)).Heading("", At::Fill(12, 0, 12, 0), 36).Colored(WHITE);
}

LabelWidget AddHint(const PageWidget& page, std::string_view term, std::string_view icon, Color tint) {
    // Moved 56 to the right of the middle to make room for the icon, which hangs off the label's
    // left edge. As a child of the label, the icon shows and hides with it.
    const LabelWidget hint = page.Body(term, At::Bottom(56, 136, 400, 110), 34).Aligned(Align::LEFT);
    // `WHITE` stands for no tint: the picture is then used in its own colours, and with another
    // colour it becomes a tinted icon with an outline.
    const Layout place = At::Left(-68, 0, 96);
    (tint == WHITE ? hint.Icon(icon, place) : hint.OutlinedIcon(icon, place, tint)).Wiggling();
    return hint;
}

/// One of these four shows at a time.
void AddChoices(const PageWidget& page, Carousel& carousel, cButton& leave) {
    // Shared by the two buttons, and the hints sit at the same height, so the page does not shift
    // as the player moves between riders.
    const Layout place = At::Bottom(0, 136, 400, 112);
    const ButtonWidget select = page.Button(eButton::NOT_SET, "UI/CharacterSelect/Select", place).WithIcon("tick");
    select.Named("CHARACTER_EQUIP");
    // One click does two things: it equips the rider, and then presses the page's back button for
    // the player, so that choosing leaves the page by the same path as going back. The equip is
    // connected first for that reason.
    select.Control().m_OnClick.Add(&carousel, &Carousel::EquipCharacter);
    select.Control().m_OnClick.Add(&leave, &cButton::ButtonPressed);
    carousel.m_SelectButton = select.Control();

    const ButtonWidget buy = page.PriceButton(eButton::NOT_SET, "UI/Premium/Buy", place, Tone::PREMIUM);
    buy.Named("CHARACTER_PURCHASE");
    // Unlike selecting, buying is not connected to the back button, so the click itself does not
    // leave the page.
    buy.Control().m_OnClick.Add(&carousel, &Carousel::PurchasePremiumCharacter);
    carousel.m_PremiumPurchaseButton = buy.Control();
    carousel.m_PremiumPriceText = buy.Price();

    carousel.m_PremiumUnlockText = AddHint(page, "UI/CharacterSelect/PremiumHint", "crown", GOLD);
    carousel.m_StandardUnlockText = AddHint(page, "UI/CharacterSelect/LockerHint", "tape", WHITE);
}

} // namespace

void BuildCharacterSelectPage() {
    const PageWidget page = PageKit().FullPage(cPage::ePage::CHARACTER_SELECT);
    // Comes first so that the scenery is behind all the rest.
    AddSnowfield(page);
    Carousel& carousel = AddCarousel(page);
    carousel.m_CharacterName = page.Ribbon("", At::Centre(0, 388, 520, 100), TEAL);
    AddArrows(page, carousel);
    // The back button is made here, within the call, because the select button needs its `cButton`
    // to press.
    AddChoices(page, carousel, page.BackButton(eButton::CHARACTER_SELECT_LEAVE).Get<cButton>());
    page.Title("UI/Title/Riders");
    page.GemCounter();
}
