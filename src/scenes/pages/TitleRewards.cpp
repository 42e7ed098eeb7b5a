/*
 * Adds the reward parts to the title page: a gift button, a badge on the board button, a clock on
 * the limited offer, and the gems that fly to the counter. BuildTitleRewards fetches the page with
 * PageKit::Existing and hands it to each helper. The page must already hold its gem counter and
 * the two buttons looked up here, because the helpers dereference what they find.
 */
#include "engine/core/EnumName.h"
#include "game/progression/cOfferTimeDisplay.h"
#include "game/progression/cSnowboardStoreNotifiaction.h"
#include "scenes/pages/FlyingGems.h"
#include "scenes/pages/RewardPages.h"
#include "ui/cGemsDisplay.h"
#include "ui/cTitleScreen.h"
#include "ui/screens/cFreeGemsReward.h"
#include "ui/screens/cFreeGiftButtonDisplay.h"

using namespace engine;
using namespace Palette;
using eButton = cButton::eButton;

namespace {

// Relies on BareButton naming a button's object after its id.
ButtonWidget FindButton(const PageWidget& page, eButton id) {
    return ButtonWidget(*page.GetObject().FindChild(EnumName(id)));
}

void AddGiftButton(const PageWidget& page) {
    const ButtonWidget gift = page.Button(eButton::FREE_GIFT_ENTER, "", At::BottomLeft(88, 348, 116), Tone::REWARD);
    gift.Face().Sunburst(At::Centre(0, 0, 112));
    gift.Face().Icon("gift", At::Centre(0, 0, 92)).Wiggling();
    // This clip scales the whole button, caption included, while the wiggle above turns just the
    // icon, so the two motions play on different objects.
    gift.WithCaption("UI/FreeGiftScreen/Title").Appearing(0.2f);
    page.Add<cFreeGiftButtonDisplay>().m_Button = gift;
}

void AddOfferClock(const ButtonWidget& offer) {
    const Widget clock = offer.Pill(At::Bottom(0, -30, 136, 36));
    clock.Heading("", At::Fill(10, 0, 10, 0), 24).Colored(WHITE).Add<cOfferTimeDisplay>();
}

void AddFreeGems(const PageWidget& page) {
    cGemsDisplay& counter = *page.GetObject().GetInChildren<cGemsDisplay>();
    const Widget source = page.Group("FreeGemsSource", At::Centre(0, 0, 1));
    AddFlyingGems(page, cUI_3D_Object::eType::TITLE_SCREEN_FREE_GEMS, counter, source);
    // The gems fly over the logo, not behind it.
    counter.GetObject().SetSiblingIndex(page.GetObject().ChildCount());

    auto& reward = page.Group("FreeGemsReward").Add<cFreeGemsReward>();
    // The reward gets the same counter that the gems fly to.
    reward.m_GemsDisplay = counter;
    page.Get<cTitleScreen>().m_FreeGemsReward = reward;
}

} // namespace

void BuildTitleRewards() {
    const PageWidget page = PageKit().Existing(cPage::ePage::TITLE_SCREEN);
    AddGiftButton(page);
    const ButtonWidget boards = FindButton(page, eButton::TITLE_SCREEN_BOARD);
    boards.Add<cSnowboardStoreNotifiaction>().m_NotificationIcon = boards.Face().Badge();
    AddOfferClock(FindButton(page, eButton::TITLE_SCREEN_LIMITED_CHARACTER));
    AddFreeGems(page);
}
