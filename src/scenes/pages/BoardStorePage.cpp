/*
 * Lays out the board store as one long scrolling list, with a card for each tier and a slot on it
 * for each board. The code here only creates widgets and hands them to `cBoardTierSetup`,
 * `cBoardStoreTutorial` and the scroll view's own component, which hold the behaviour. Widgets
 * that exclude each other are therefore built on the same spot, and it is left to those components
 * to show the right one. Since later widgets are drawn over earlier ones, the order of the calls
 * matters throughout.
 */
#include "engine/core/EnumName.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Model.h"
#include "scenes/RiderModels.h"
#include "scenes/pages/FlyingGems.h"
#include "scenes/pages/RewardPages.h"
#include "ui/cGemsDisplay.h"
#include "ui/screens/cBoardScrollView.h"
#include "ui/screens/cBoardStoreTutorial.h"
#include "ui/screens/cBoardTierSetup.h"

using namespace engine;
using namespace Palette;
using eButton = cButton::eButton;
using Boards = cSnowboardUnlockManager;

namespace {

// Indexed by the tier's value, so the colours have to stand in the order of the tiers.
constexpr std::array<Color, Boards::TIERS.size()> TIER_COLORS{Color::FromHex(0xd9803f), Color::FromHex(0x8e9fbd),
                                                              Color::FromHex(0xf5a91c), Color::FromHex(0x35b9b4),
                                                              Color::FromHex(0x9a62f2)};
constexpr float HEADER_HEIGHT = 124;
constexpr float ROW_HEIGHT = 412;
// From the top of one card to the top of the next, which leaves 74 between cards for the ribbon
// that rises above each.
constexpr float ROW_PITCH = 486;
/// Above the first card, for its ribbon, and below the last.
constexpr float LIST_MARGIN = 58;
constexpr float SLOT_PITCH = 186;
/// Of a slot's button or goal, from the middle of the row.
constexpr float ACTION_Y = -150;

float SlotX(Boards::eBoard board) {
    // The boards with values 0, 1 and 2 come out at -186, 0 and 186, so the middle one is centred
    // on the card.
    return SLOT_PITCH * static_cast<float>(static_cast<int>(board) - 1);
}

/// The board stands on its tail in a niche, which lights up while there is something to claim.
void AddNiche(const Widget& niche, cBoardTierSetup::sBoardSetup& slot, const Template& model) {
    // Added first so that the glow lies behind the board. The badge is part of the group and shows
    // and hides with it.
    const Widget claimable = niche.Group("Claimable");
    claimable.Plate(At::Fill(), Lit(GOLD, 0.25f));
    claimable.Sunburst(At::Centre(0, 0, 200));
    claimable.Badge();
    slot.m_ExclamationMark = claimable;

    // The lean of 18 degrees is outside the board holder and the quarter turn that stands the
    // board up is inside it, so the holder that the slot keeps has no rotation of its own.
    Object& holder = niche.ModelHolder(At::Fill(), 138, {0, 0, -18}).AddChild("BoardHolder");
    model.Instantiate(holder).SetLocalEuler({0, 0, -90});
    slot.m_BoardHolder = holder;
    slot.m_GemIconRectTransform = niche.Rect();
    slot.m_LockIcon = niche.OutlinedIcon("lock", At::BottomRight(-32, 34, 46));
}

void AddSlot(const Widget& card, cBoardTierSetup& row, Boards::eBoard board, Color color) {
    const int tier = static_cast<int>(row.m_Tier);
    // The slots are found by the board's value; `at` throws if the row has no slot for it.
    cBoardTierSetup::sBoardSetup& slot = row.m_BoardSetup.at(static_cast<size_t>(board));
    const Widget niche = card.Plate(At::Centre(SlotX(board), 48, 174, 216), Lit(color, 0.78f));
    niche.Get<Panel>().m_BottomColor = Lit(color, 0.5f);
    AddNiche(niche, slot, RiderModels::Board(tier, static_cast<int>(board)));
    slot.m_TextName = card.Heading("", At::Centre(SlotX(board), -86, 174, 40), 29);

    // The goal, the claim button and the equip button all take this place, and the equipped pill
    // is centred on it. They would overlap if more than one were shown.
    const Layout action = At::Centre(SlotX(board), ACTION_Y, 170, 76);
    slot.m_TextUnlockCriteria = card.Body("", action, 26).Colored(SLATE);
    // Tier and board together, because a board's name alone would recur in each row.
    const std::string name = EnumName(row.m_Tier) + "_" + EnumName(board);

    const ButtonWidget claim = card.PriceButton(eButton::NOT_SET, "", action, Tone::REWARD);
    slot.m_ClaimButton = claim.Named("CLAIM_" + name).Pulsing();
    slot.m_ClaimButtonComponent = claim.Control();
    slot.m_TextReward = claim.Price();
    // The burst belongs to the niche, so the stars fly around the board although the click comes
    // from the button below it.
    const auto stars =
        AddModel(niche.ModelHolder(At::Fill(), 100), "effects/common/locker_burst").Get<ParticleSystem>();
    claim.Control().m_OnClick.Add(&*stars, [stars] { stars->Play(); });

    // It takes the claim button's place, but too late for the second half of a double click.
    const ButtonWidget equip = card.Button(eButton::NOT_SET, "UI/BoardStore/Equip", action, Tone::SECOND);
    slot.m_EquipButton = equip.Named("EQUIP_" + name).Appearing(0.35f);
    slot.m_EquipButtonComponent = equip.Control();

    const Widget equipped = card.Pill(At::Centre(SlotX(board), ACTION_Y, 170, 56), FROST);
    equipped.Icon("tick", At::Left(32, 0, 32), TEAL);
    equipped.Heading("UI/BoardStore/Equipped", At::Fill(52, 0, 14, 0), 28).Colored(Shaded(TEAL));
    slot.m_EquippedButton = equipped;
}

void AddRow(const Widget& list, Boards::eTier tier, cGemsDisplay& counter) {
    const auto index = static_cast<size_t>(tier);
    // The cards start at 58, 544, 1030 and so on from the top. The layout places a card by its
    // middle, hence the extra half height below.
    const float top = LIST_MARGIN + ROW_PITCH * static_cast<float>(index);
    const Widget card = list.Card(At::Top(0, -top - ROW_HEIGHT / 2, 592, ROW_HEIGHT)).Named(EnumName(tier));
    auto& row = card.Add<cBoardTierSetup>();
    row.m_Tier = tier;
    row.m_GemDisplay = counter;
    for (const Boards::eBoard board : Boards::BOARDS)
        AddSlot(card, row, board, TIER_COLORS[index]);

    // Added after the slots so that it covers them while the tier is locked. It starts hidden and
    // reaches 2 past the card on each side, so that no edge of the card shows.
    const Widget cover = card.Plate(At::Fill(-2), Shaded(SKY, 2).WithAlpha(0.6f), 36).Hidden();
    // The boards show through, to be longed for; their names and goals do not.
    const Widget foot = cover.Plate(At::Across(0, 68, 152, -2), INK, 36);
    foot.OutlinedIcon("lock", At::Top(0, 4, 104), GOLD);
    row.m_TextUnlockCriteria = foot.Heading("", At::Centre(0, -20, 520, 56), 38).Colored(WHITE);
    row.m_UnlockOverlay = cover;

    // Added after the cover, so that the tier's name stays readable on a locked row.
    const Widget heading = card.Group("Heading", At::Top(0, 4, 340, 80));
    heading.Ribbon("", At::Fill(), TIER_COLORS[index]).Literal(Boards::GetTierName(static_cast<int>(tier)));
    row.m_ExclamationMark = heading.Group("New", At::Fill(36, 4, 36, 4)).Badge().Hidden();
}

void AddTutorial(const PageWidget& page, ScrollView& view) {
    auto& tutorial = page.Add<cBoardStoreTutorial>();
    tutorial.m_ScrollRect = view;
    // The first child has to be the first tier's card, so the rows must be in the list before this
    // runs.
    const Widget firstRow(view.m_Content->GetObject().Child(0));
    // Each finger is a little to the right of and below its slot's button: for the first board at
    // -120 across and -186 down. They belong to the row and so scroll with it.
    for (const Boards::eBoard board : Boards::BOARDS)
        tutorial.m_Fingers.at(static_cast<size_t>(board)) =
            firstRow.Finger(At::Centre(SlotX(board) + 66, ACTION_Y - 36, 96)).Hidden();

    const Widget box = page.Group("Explanation").Hidden();
    box.Shade(0.88f);
    const StackWidget card(box, At::Centre(0, 20, 544));
    card.Heading("UI/BoardStore/TutorialTitle");
    card.Picture("board_pair");
    card.Body("UI/BoardStore/TutorialText");
    // On the card: below it, the dimmed rows' words would show through.
    card.Row(48).Body("UI/General/TapToContinue", At::Fill(), 30).Colored(SLATE).Pulsing(0.06f);
    card.Appearing();

    // The component is on the box itself, and `ContinueOnKeys` is given the same one, so a key and
    // a tap end the explanation in the same way.
    auto& wait = box.Add<cTapToPlay>();
    wait.m_Page = cPage::ePage::BOARD_STORE_SCREEN;
    wait.m_Trigger = cTapToPlay::eContinueTrigger::TAP;
    wait.m_fInputDelayTime = 0.6f;
    PageKit::ContinueOnKeys(box, wait);
    tutorial.m_TextBoxOverlay = box;
}

} // namespace

void BuildBoardStorePage() {
    const PageWidget page = PageKit().FullPage(cPage::ePage::BOARD_STORE_SCREEN);
    // The last row adds its own height and not a whole pitch, as no gap follows it. Five tiers
    // give 116 + 1944 + 412 = 2472.
    const float length = 2 * LIST_MARGIN + ROW_PITCH * (Boards::TIERS.size() - 1) + ROW_HEIGHT;
    ScrollView& view = page.ScrollList(At::Fill(0, HEADER_HEIGHT, 0, 0), Axis::VERTICAL, length);
    view.GetObject().Add<cBoardScrollView>().m_FirstTimeScrolling = {{0.15f, 0}, {1, 1}};
    // The edge under which the list slides.
    page.Plate(At::Across(1, -HEADER_HEIGHT, 5), INK, 0);

    page.BackButton(eButton::BOARD_STORE_BACK);
    page.Title("UI/Title/Boards");
    // This one counter serves the whole page: the flying gems and each row are given the same
    // object.
    cGemsDisplay& counter = page.GemCounter();
    counter.m_bDelayedForAnimation = true;
    AddFlyingGems(page, cUI_3D_Object::eType::SNOWBOARD_STORE_GEMS, counter, page);

    for (const Boards::eTier tier : Boards::TIERS)
        AddRow(Widget(view.m_Content->GetObject()), tier, counter);
    // Comes after the rows, for it looks up the first of them, and last of all so that the
    // explanation's shade covers the whole page.
    AddTutorial(page, view);
}
