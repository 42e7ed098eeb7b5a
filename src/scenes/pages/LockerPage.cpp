#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Clips.h"
#include "engine/core/BoxCollider.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Model.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clipper.h"
#include "engine/ui/Panel.h"
#include "game/progression/cLocker.h"
#include "game/progression/cLockerContainterAnimatorListener.h"
#include "game/progression/cLockerManager.h"
#include "scenes/pages/PageKit.h"
#include "scenes/pages/RewardPages.h"
#include "ui/cTapesDisplay.h"
#include "ui/hud/cUiTapeCollectingMovement.h"
#include "ui/quality/cDisableOnQuality.h"
#include "ui/widgets/cHoldPageChange.h"
#include "ui/widgets/cUiLockerTapePathing.h"

#include <fmt/core.h>

using namespace engine;
using namespace Palette;
using eButton = cButton::eButton;

namespace {

constexpr const char* CLIPS = "clips/ui/lockers";
constexpr int COUNT = cLockerManager::LOCKER_COUNT;
/// Canvas units to one unit of the room's models.
constexpr float ROOM_UNIT = 128;
/// The cabinet's height above the middle of the page.
constexpr float CABINET_Y = 52;
constexpr Vec2 PITCH{2.04f, 1.64f};
/// The lockers clockwise round the cabinet. They are numbered in rows, so that each character gets a column.
constexpr std::array<int, COUNT> ROUND{0, 1, 3, 5, 4, 2};

Vec3 PlaceOf(int locker) {
    const int row = locker / cLockerManager::LOCKER_COLUMNS;
    return {(static_cast<float>(locker % cLockerManager::LOCKER_COLUMNS) - 0.5f) * PITCH.x,
            static_cast<float>(1 - row) * PITCH.y, 0};
}

std::string Channel(int locker, std::string_view rest) {
    return fmt::format("Locker{}{}", locker, rest);
}

/// The sets come on one by one, and then each character's three take a bow. It also undoes the last game's poses.
ClipPtr PreviewClip() {
    Clip clip("Preview");
    for (int locker = 0; locker < COUNT; ++locker) {
        const float on = 0.35f + 0.09f * static_cast<float>(locker);
        clip.Key(Channel(locker, "/picture.scale"), on, Vec3(0, 0, 1))
            .Key(Channel(locker, "/picture.scale"), on + 0.08f, Vec3(1, 0.05f, 1), Ease::OUT)
            .Key(Channel(locker, "/picture.scale"), on + 0.2f, 1, Ease::OUT);

        const float bow = locker % 2 == 0 ? 1.15f : 1.7f;
        clip.Key(Channel(locker, "/set.scale"), bow, 1)
            .Key(Channel(locker, "/set.scale"), bow + 0.16f, 1.1f, Ease::OUT)
            .Key(Channel(locker, "/set.scale"), bow + 0.5f, 1, Ease::BACK);
        clip.Key(Channel(locker, "/set.rotation"), 0, 0).Key(Channel(locker, ".position"), 0, PlaceOf(locker));
    }
    return clip.EventAt(2.25f, "OnLockerSelectEnd").Share();
}

/// The sets chase each other once round the cabinet, changing channel at every step, and then snap off.
ClipPtr ShuffleClip() {
    constexpr std::array<float, COUNT> STEP_TIMES{0.34f, 0.24f, 0.17f, 0.15f, 0.17f, 0.3f};
    Clip clip("Shuffle");
    float time = 0;
    for (int step = 0; step <= COUNT; ++step) {
        for (int place = 0; place < COUNT; ++place)
            clip.Key(Channel(ROUND[place], ".position"), time, PlaceOf(ROUND[(place + step) % COUNT]));
        if (step < COUNT) {
            clip.EventAt(time + STEP_TIMES[step] / 2, "OnShuffleContent");
            time += STEP_TIMES[step];
        }
    }
    for (int locker = 0; locker < COUNT; ++locker) {
        clip.Key(Channel(locker, "/set.scale"), 0, 1)
            .Key(Channel(locker, "/set.scale"), 0.2f, 0.8f)
            .Key(Channel(locker, "/set.scale"), time - 0.2f, 0.8f)
            .Key(Channel(locker, "/set.scale"), time + 0.1f, 1, Ease::BACK);
        // Dark before they come to rest: the last deal is still to come, and no picture may seem to promise it.
        clip.Key(Channel(locker, "/picture.scale"), time - 0.3f, 1)
            .Key(Channel(locker, "/picture.scale"), time - 0.2f, Vec3(1, 0.05f, 1), Ease::IN)
            .Key(Channel(locker, "/picture.scale"), time - 0.1f, Vec3(0, 0, 1));
    }
    return clip.EventAt(time + 0.1f, "OnLockerShuffleEnd").Share();
}

Animator& AddAnimator(Object& object, std::string_view restingClip, std::initializer_list<ClipPtr> triggered) {
    auto graph = std::make_shared<AnimatorGraph>();
    graph->Add("Resting", restingClip.empty() ? nullptr : Clips::Get(CLIPS, restingClip));
    for (const ClipPtr& clip : triggered)
        graph->AddTriggered(clip);
    auto& animator = object.Add<Animator>();
    animator.SetGraph(graph);
    return animator;
}

/// A lodge's wall and floor, whose lights go down on a loss.
void AddRoom(const PageWidget& page, cLockerManager& game) {
    const Widget room = page.Background();
    // The room is large enough for any screen, and must not show beyond the page as that slides.
    room.Add<Clipper>();
    room.Plate(At::Fill(), INK, 0).Get<Panel>().m_bBlocksTouches = true;
    BuildModel(room.ModelHolder(At::Centre(0, 52, 1), ROOM_UNIT), "props/lockers/room");
    const Widget gloom = room.Group("Gloom");
    gloom.Plate(At::Fill(), INK.WithAlpha(0.62f), 0);
    gloom.Add<CanvasGroup>().m_Alpha = 0;
    game.m_BackgroundAnimator = AddAnimator(room.GetObject(), "Lit", {Clips::Get(CLIPS, "LockerLost")});
}

cLocker& AddLocker(Object& cabinet, int index) {
    Object& object = cabinet.AddChild(Channel(index, ""));
    object.SetLocalPosition(PlaceOf(index));
    BuildModel(object, fmt::format("props/lockers/television_{}", index + 1));
    // The static is the dearest shader in the room: the lowest level shows a still, blank screen.
    object.FindChild("static")->Add<cDisableOnQuality>().m_ShaderToSwap = "lit";
    object.Add<BoxCollider>().m_Size = Vec3(PITCH * 0.95f, 1);

    auto& locker = object.Add<cLocker>();
    locker.m_LockerContentsContainer = object.FindChild("picture");
    locker.m_Tape = object.FindChild("tape");
    locker.m_OpenEffect = object.FindChild("sparks")->Get<ParticleSystem>();
    locker.m_LockerAnimator = AddAnimator(object, "", {Clips::Get(CLIPS, "Open")});
    return locker;
}

void AddTelevisions(const PageWidget& page, cLockerManager& game) {
    Object& cabinet = page.ModelHolder(At::Centre(0, CABINET_Y, 1), ROOM_UNIT);
    for (int index = 0; index < COUNT; ++index)
        game.m_Lockers[index] = AddLocker(cabinet, index);
    game.m_LockerAnimator = AddAnimator(cabinet, "", {PreviewClip(), ShuffleClip()});
    cabinet.Add<cLockerContainterAnimatorListener>().m_LockerManager = game;
}

/// A white frame round each television, shown while the keys would play it, and the button that answers them.
void AddChoice(const PageWidget& page, cLockerManager& game) {
    constexpr float LINE = 12;
    constexpr float OUTLINE = 4;
    const Vec2 size = PITCH * ROOM_UNIT - LINE;
    const auto sides = [&size](float width) {
        return std::array{At::Top(0, 0, size.x + width, width), At::Bottom(0, 0, size.x + width, width),
                          At::Left(0, 0, width, size.y + width), At::Right(0, 0, width, size.y + width)};
    };
    for (int index = 0; index < COUNT; ++index) {
        const Vec3 place = PlaceOf(index) * ROOM_UNIT;
        const Widget frame = page.Group("Choice", At::Centre(place.x, CABINET_Y + place.y, size.x, size.y));
        // Outlined in ink, as the page's words are, so that it stands out on the wood and on the dark alike.
        for (const Layout& side : sides(LINE + 2 * OUTLINE))
            frame.Pill(side, INK);
        for (const Layout& side : sides(LINE))
            frame.Pill(side, WHITE);
        game.m_Lockers[index]->m_Choice = frame.Pulsing(0.025f, 0.9f).Hidden();
    }
    Button& key = PageKit::KeysOnlyButton(page, "ChoiceKey");
    key.m_OnClick.Add(&game, &cLockerManager::PlayChosenLocker);
    key.GetObject().SetActive(false);
    game.m_ChoiceKey = key.GetObject();
}

/// The tape is lifted to the television, hangs there for a breath, and is pushed in flat.
std::vector<cUiLockerTapePathing::TapeAnimationNode> InsertionPath() {
    const Curve ease{{0, 0}, {1, 1}};
    const Curve thrown{{0, 0, 0, 3}, {0.7f, 1.04f}, {1, 1}};
    const Curve pushed{{0, 0}, {0.35f, -0.08f}, {1, 1, 3, 0}};
    const auto node = [](float seconds, Vec3 rotation, float scale, const Curve& move, const Curve& turn) {
        return cUiLockerTapePathing::TapeAnimationNode{.m_IsTvPosition = true,
                                                       .m_Rotation = rotation,
                                                       .m_Scale = Vec3(scale),
                                                       .m_Duration = seconds,
                                                       .m_MovementCurve = move,
                                                       .m_RotationCurve = turn,
                                                       .m_ScaleCurve = turn};
    };
    std::vector path{node(0.42f, Vec3(0), 1, ease, ease), node(0.42f, {0, 0, -6}, 1.2f, thrown, ease),
                     node(0.3f, {78, 0, 0}, 0.72f, ease, pushed)};
    path.front().m_IsTvPosition = false;
    path.front().m_SpawnFromCollectedTapes = true;
    return path;
}

constexpr float TAPE_SIZE = 124;

/// The tape that a video wins pops up over the televisions, and shrinks into its slot in the tray.
void AddVideoTape(const PageWidget& page, cLockerManager& game, const Widget& tray) {
    constexpr float POPPED_SIZE = 220;
    // The game itself shows and hides the tray's icons: this counter only lends them to the flight, and never runs.
    auto& slots = tray.Add<cTapesDisplay>();
    slots.m_Icons = game.m_CollectedTapes;
    slots.SetEnabled(false);

    const Widget tape = page.Group("WonTape", At::Centre(0, 80, POPPED_SIZE));
    tape.Glow(At::Centre(0, 0, POPPED_SIZE * 1.5f), WHITE.WithAlpha(0.6f));
    tape.Icon("tape", At::Fill());
    cScalableUiObject& pop = tape.PopIn();
    pop.m_fUpToDownscaleDelay = 0.5f;
    pop.m_fDownscaleTime = 0.7f;
    pop.m_fDownscaleValue = TAPE_SIZE / POPPED_SIZE;
    auto& flight = tape.Add<cUiTapeCollectingMovement>();
    flight.m_TapesDisplay = slots;
    flight.m_MovementCurve = Curve::Smooth({{0, 0}, {1, 1}});
    game.m_OnVideoTape.Add(flight, [&flight] { flight.Collect(1); });
}

void AddTapes(const PageWidget& page, cLockerManager& game) {
    const Widget tray = page.Pill(At::Bottom(0, 84, 480, 120));
    const Widget flying = page.Icon("tape", At::Centre(0, 0, TAPE_SIZE)).Named("FlyingTape").Hidden();
    auto& flight = flying.Add<cUiLockerTapePathing>();
    for (int index = 0; index < cTapesDisplay::MAX_TAPES; ++index) {
        const Widget slot = tray.Group("Slot", At::Centre(static_cast<float>(index - 1) * 140, 2, TAPE_SIZE));
        slot.Icon("tape_slot", At::Fill(8), WHITE.WithAlpha(0.25f));
        flight.m_CollectedTapes.push_back(slot.Icon("tape", At::Fill()).Appearing(0.1f * static_cast<float>(index)));
    }
    // The game hides its last icon as the flight leaves from the first one shown, so they count from opposite ends.
    game.m_CollectedTapes.assign(flight.m_CollectedTapes.rbegin(), flight.m_CollectedTapes.rend());

    for (const auto& locker : game.m_Lockers)
        flight.m_Televisions.push_back(locker->GetObject().FindChild("slot"));
    flight.m_TapeInsertingNodes = InsertionPath();
    flight.m_TapeEjectingNodes.assign(flight.m_TapeInsertingNodes.rbegin(), flight.m_TapeInsertingNodes.rend());
    game.m_TapeAnimation = flight;
    AddVideoTape(page, game, tray);
}

void AddTutorial(const PageWidget& page, cLockerManager& game) {
    const Widget card = page.Card(At::Bottom(0, 216, 560, 88));
    card.Icon("hand", At::Left(58, 0, 68)).Pulsing(0.1f, 0.8f);
    card.Body("UI/LockerScreen/Tutorial", At::Fill(112, 8, 20, 8)).Aligned(Align::LEFT);
    game.m_TutorialHolder = card.Appearing(0.3f);
}

/// A hidden panel whose card waits for the last television to show its picture. Answers the card.
Widget AddResult(const PageWidget& page, Ref<Object>& panel, Color color = WHITE) {
    const Widget holder = page.Group("Result").Hidden();
    panel = holder;
    auto& player = holder.Add<ClipPlayer>();
    player.AddClip(Clips::Get(CLIPS, "result"));
    player.m_bPlayOnEnable = true;
    return holder.Card(At::Bottom(0, 152, 576, 252), color);
}

void AddLeaveButton(const Widget& card) {
    card.Button(eButton::LOCKER_SCREEN_LEAVE, "UI/General/Continue", At::Bottom(0, 78, 400, 100)).AnswersBackKey();
}

void AddResults(const PageWidget& page, cLockerManager& game) {
    AddResult(page, game.m_SuccessObject, GOLD).Icon("trophy", At::Bottom(0, 88, 128)).Wiggling();
    const Widget success(*game.m_SuccessObject);
    BuildModel(success.ModelHolder(At::Centre(0, 0, 1), ROOM_UNIT), "props/lockers/confetti");
    auto& hold = success.Add<cHoldPageChange>();
    hold.m_NextPage = cPage::ePage::SHARE_CHARACTER_UNLOCK;
    hold.m_fSeconds = 1.5f;

    AddLeaveButton(AddResult(page, game.m_DuplicateObject));

    const LabelWidget sentence = page.Heading("", At::Bottom(0, 218, 520, 64), 44);
    sentence.Appearing(0.45f);
    game.m_SuccessText = sentence;

    const Widget failed = AddResult(page, game.m_FailedObject);
    failed.Heading("UI/LockerScreen/OneAway", At::Top(0, -44, 520, 52), 38);
    const ButtonWidget video =
        failed.Button(eButton::NOT_SET, "UI/LockerScreen/OneMoreTape", At::Top(0, -126, 460, 96));
    video.WithIcon("video").Named("LOCKER_WATCH_AD").Pulsing(0.03f);
    video.Control().m_OnClick.Add(&game, &cLockerManager::AttemptToWatchVideo);
    failed.LinkButton(eButton::LOCKER_SCREEN_LEAVE, "UI/General/NoThanks", At::Bottom(0, 34, 400, 60)).AnswersBackKey();

    const Widget failedAgain = AddResult(page, game.m_FailedAgain);
    failedAgain.Body("UI/LockerScreen/CollectMore", At::Top(0, -62, 500, 88), 32);
    AddLeaveButton(failedAgain);
}

} // namespace

void BuildLockerPage() {
    const PageWidget page = PageKit().Overlay(cPage::ePage::LOCKER_SCREEN, Transition::SLIDE);
    auto& game = page.Add<cLockerManager>();
    AddRoom(page, game);
    game.m_TitleText = page.Ribbon("", At::Top(0, -66, 480, 88));
    game.m_NumLockers = page.Outlined("", At::Centre(0, 422, 560, 48), 36);
    AddTelevisions(page, game);
    AddChoice(page, game);
    AddTutorial(page, game);
    AddTapes(page, game);
    AddResults(page, game);
}
