/*
 * Builds the advert's picture once and then plays it as a function of the seconds left. `OnEnable`
 * casts the riders for a showing, `OnUpdate` works out from the clock whose turn it is and where
 * everything stands, and `OnDisable` takes the riders away again. Positions are computed afresh in
 * each update and not accumulated, so a slow frame cannot make picture and countdown drift apart.
 * The one thing remembered within a turn is whether the actor has jumped, because a clip must be
 * started once and not on every frame.
 */
#include "scenes/overlays/HouseAdvertView.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "game/flow/cAudioManager.h"
#include "game/progression/DisplayModels.h"
#include "game/ride/cPlayerSetup.h"
#include "platform/adverts/HouseAdverts.h"
#include "platform/store/Store.h"
#include "scenes/RiderModels.h"
#include "scenes/overlays/OverlayView.h"

using namespace engine;
using namespace Palette;
using platform::HouseAdverts;

namespace {

constexpr float SLOPE_DEGREES = -9;
constexpr float RIDER_SCALE = 220;
/// Chest to the player, nose down the slope.
constexpr Vec3 RIDER_EULER{0, 232, 0};
/// Each rider crosses from this far left to this far right.
constexpr float CROSSING = 560;
// The jump's start and end are shares of an actor's turn, from 0 to 1.
constexpr float JUMP_START = 0.28f;
constexpr float JUMP_END = 0.72f;
constexpr float JUMP_HEIGHT = 80;
constexpr Vec2 SHADOW_SIZE{250, 40};
constexpr int PINE_COUNT = 7;
constexpr float PINE_SPAN = 1100;
constexpr float PINE_SPEED = 420;
/// Far enough apart in the roster for a cast to come from different worlds.
constexpr std::size_t ROSTER_STRIDE = 13;

} // namespace

void HouseAdvertView::Build() {
    OverlayView& overlay = OverlayView::Build(platform::eOverlay::ADVERT);
    // `OnEnable` and `OnUpdate` use the stage, the pines, the labels and the bar without checking
    // them, so all of these have to be built before the overlay is first shown.
    auto& view = overlay.Screen().Add<HouseAdvertView>();
    view.m_Jingle = overlay.Screen().Add<AudioSource>();
    view.m_Jingle->m_Clip = AudioClip::Load("house_advert");
    // Lets the jingle sound while the rest of the audio is paused.
    view.m_Jingle->m_IgnoreListenerPause = true;
    // Not started from `OnEnable`: the overlay raises this event after it has activated its
    // object, so the audio source is active by then.
    overlay.m_OnShown.Add(view, [&view](const platform::Overlay&) { view.PlayJingle(); });

    overlay.Screen().Sky(SKY);
    view.BuildSlope(overlay.Screen());

    const Widget area = overlay.SafeArea();
    area.Icon("logo", At::Top(0, -196, 330, 178)).Appearing();
    area.Outlined("System/Advert/Headline", At::Top(0, -312, 560, 64), 52).Golden().Appearing(0.15f);
    view.m_Name = area.Ribbon("", At::Centre(0, -336, 440, 88), CORAL);
    area.Heading("System/Advert/Footer", At::Bottom(0, 132, 560, 48), 36).Pulsing(0.03f);
    view.BuildCountdown(area);
    overlay.Answers(area.IconButton(cButton::eButton::NOT_SET, "cross", At::TopRight(-62, -60, 76), Tone::QUIET),
                    platform::eOverlayButton::OVERLAY_CLOSE);
}

void HouseAdvertView::BuildSlope(const Widget& screen) {
    screen.Sunburst(At::Centre(0, -60, 720));
    const Widget slope = screen.Group("Slope", At::Centre(0, -220, 1)).Tilted(SLOPE_DEGREES);
    for (int pine = 0; pine < PINE_COUNT; ++pine) {
        // Runs through 130, 202 and 166 in turn, so that neighbouring pines differ in height. Each
        // is tilted back by the slope's angle to stand upright on it.
        const float size = 130 + 36 * static_cast<float>(pine * 2 % 3);
        m_Pines.emplace_back(slope.Icon("pine", At::Centre(0, 40, size).Pivot(0.5f, 0)).Tilted(-SLOPE_DEGREES).Rect());
    }
    // Added after the pines so that it covers their feet: they start at 40 and the snow's edge is
    // at 64. The shadow and then the stage follow, to lie on top of the snow.
    slope.Plate(At::Centre(0, 64, 2400, 1000).Pivot(0.5f, 1), WHITE, 0).Get<Panel>().m_BottomColor = MIST;
    m_Shadow = slope.Plate(At::Centre(0, -6, 1), SKY.WithAlpha(0.28f), Panel::ROUND).Rect();
    m_Stage = slope.ModelHolder(At::Centre(0, 0, 1), 1);
}

void HouseAdvertView::BuildCountdown(const Widget& area) {
    const Widget pill = area.Pill(At::TopLeft(164, -60, 280, 64));
    pill.Tag("System/Advert/Tag", At::Left(46, 0, 64, 40), GOLD);
    pill.Heading("System/Advert/Reward", At::Centre(14, 0, 136, 40), 28).Colored(WHITE);
    m_Countdown = pill.Heading("", At::Right(-34, 0, 40, 52), 44).Colored(GOLD);
    m_Progress = area.Bar(At::Bottom(0, 64, 520, 24));
}

void HouseAdvertView::OnEnable() {
    ++m_nShowings;
    // The first showing takes roster entries 1, 14 and 27, the second 2, 15 and 28, wrapping round
    // at the roster's end. Assigning a new actor also clears `hasJumped` from the last showing.
    for (std::size_t turn = 0; turn < m_Actors.size(); ++turn)
        m_Actors.at(turn) = Cast((m_nShowings + turn * ROSTER_STRIDE) % RiderModels::Roster().size());
    // Places everything at once, so that no frame shows three riders together or the last
    // showing's countdown.
    OnUpdate();
}

void HouseAdvertView::OnDisable() {
    // Each showing adds new holders to the stage, so the old ones would pile up if they were left.
    for (const sActor& actor : m_Actors)
        DisplayModels::Remove(actor.holder);
}

void HouseAdvertView::PlayJingle() const {
    if (cAudioManager::m_Instance->IsMusicEnabled())
        m_Jingle->Play();
}

HouseAdvertView::sActor HouseAdvertView::Cast(std::size_t rosterIndex) const {
    // The store id is the key to both the model and the name on the ribbon.
    const std::string id(RiderModels::Roster()[rosterIndex].m_StoreItemId);
    Object& holder = m_Stage->AddChild("Actor");
    const Object& rider = DisplayModels::Place(RiderModels::Rider(id), holder, Vec3(0), RIDER_EULER, RIDER_SCALE);
    DisplayModels::AttachBoard(RiderModels::DefaultBoard(), *rider.Get<cPlayerSetup>()->m_SnowboardHolder);
    return {holder, platform::Store::Get().GetItem(id).m_Name};
}

void HouseAdvertView::OnUpdate() {
    const float secondsLeft = HouseAdverts::Get().GetSecondsLeft();
    const float progress = 1 - secondsLeft / HouseAdverts::VIDEO_SECONDS;
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears only when the time is out.
    m_Countdown->SetFormatted("{0}", static_cast<int>(std::ceil(secondsLeft)));
    m_Progress->SetValue(progress);
    MoveScenery(HouseAdverts::VIDEO_SECONDS - secondsLeft);

    // Halfway through the advert, 1.5 turns have passed: the second actor is on, halfway through
    // its own turn. At the very end the product is 3, which the limit brings back to the last
    // actor.
    const int turn = std::min(static_cast<int>(progress * CAST_SIZE), CAST_SIZE - 1);
    for (const sActor& actor : m_Actors)
        actor.holder->SetActive(&actor == &m_Actors.at(turn));
    m_Name->SetText(m_Actors.at(turn).name);
    MoveActor(m_Actors.at(turn), progress * CAST_SIZE - static_cast<float>(turn));
}

void HouseAdvertView::MoveScenery(float time) const {
    // Each pine runs a seventh of the span ahead of the one before. The remainder sends a pine
    // that reaches 550 on the left back to 550 on the right.
    float travelled = time * PINE_SPEED;
    for (const Ref<RectTransform>& pine : m_Pines) {
        pine->SetAnchoredPosition({PINE_SPAN / 2 - std::fmod(travelled, PINE_SPAN), pine->AnchoredPosition().y});
        travelled += PINE_SPAN / PINE_COUNT;
    }
}

void HouseAdvertView::MoveActor(sActor& actor, float progress) const {
    // Quick at the edges and slow in the middle, where the trick is.
    const float side = 2 * progress - 1;
    // The odd power keeps the sign, so the crossing is symmetrical. At the edges `x` is 560 either
    // way, but halfway from the middle to an edge it is only about 57.
    const float x = CROSSING * (0.15f * side + 0.85f * std::pow(side, 5.0f));
    // Stays 0 before the jump and 1 after it, and the parabola below is 0 at both. At the middle
    // of the turn `flight` is 0.5 and `lift` 1: the rider is 80 up and the shadow has shrunk by a
    // third.
    const float flight = std::clamp((progress - JUMP_START) / (JUMP_END - JUMP_START), 0.0f, 1.0f);
    const float lift = 4 * flight * (1 - flight);
    actor.holder->SetLocalPosition({x, lift * JUMP_HEIGHT, 0});
    m_Shadow->SetAnchoredPosition({x, m_Shadow->AnchoredPosition().y});
    m_Shadow->SetSizeDelta(SHADOW_SIZE * (1 - lift / 3));

    ClipPlayer& clips = *actor.holder->GetInChildren<ClipPlayer>();
    // `flight` is tested first, so the flag is not set before take-off. It is needed because
    // `flight` stays above 0 for the rest of the turn.
    if (flight > 0 && !std::exchange(actor.hasJumped, true)) {
        // The trick's number, 1 to 3, comes from the actor's place in the array, so `actor` has to
        // be an element of `m_Actors` and not a copy.
        clips.Play(fmt::format("trick_{}", &actor - m_Actors.data() + 1));
        clips.PlayQueued("landing");
    }
    if (!clips.IsPlaying())
        clips.Play();
}
