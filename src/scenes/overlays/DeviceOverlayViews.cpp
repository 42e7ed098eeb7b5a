/*
 * Builds the alert, the share sheet and the notice, and has the house advert built with them. The
 * alert and the sheet are laid out once, with empty texts, and their `m_OnShown` handlers fill
 * them from the `Overlay` at each showing. Whatever depends on the content, such as sizes and
 * hidden rows, therefore has to be set again in the handler, or it would remain from the showing
 * before. The notice has no such handler: its label is handed to `NoticeView`.
 */
#include "scenes/ServicesScene.h"

#include "engine/core/Files.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "scenes/overlays/HouseAdvertView.h"
#include "scenes/overlays/NoticeView.h"
#include "scenes/overlays/OverlayView.h"
#include "scenes/pages/PageKit.h"
#include "ui/cSafeRegionHelper.h"
#include "ui/widgets/cPopupNativeSizer.h"

using namespace engine;
using namespace Palette;
using platform::eOverlay;
using platform::Overlay;
using enum platform::eOverlayButton;

namespace {

// These buttons have no id of their own; `Answers()` ties each to the overlay button it stands
// for.
constexpr auto NO_ID = cButton::eButton::NOT_SET;
constexpr float CARD_WIDTH = 544;
/// An alert grows with its message, from its heading and buttons up to most of the screen.
constexpr float ALERT_FRAME_HEIGHT = 270;
constexpr float ALERT_MAX_HEIGHT = 900;
constexpr Vec2 SHARED_PICTURE_BOX{400, 350};

void BuildAlert() {
    OverlayView& view = OverlayView::Build(eOverlay::ALERT);
    view.Screen().Shade();
    const Widget card = view.SafeArea().Card(At::Centre(0, 0, CARD_WIDTH)).Appearing();
    const LabelWidget title = card.Ribbon("", At::Top(0, 0, 436, 92), SKY);
    const LabelWidget message = card.Body("", At::Fill(36, 76, 36, 156), 32);
    const ButtonWidget close =
        view.Answers(card.Button(NO_ID, "", At::Bottom(-123, 84, 226, 96), Tone::QUIET), OVERLAY_CLOSE);
    const ButtonWidget ok = view.Answers(card.Button(NO_ID, "", At::Bottom(123, 84, 226, 96)), OVERLAY_OK);

    // The widgets are captured by value, because the handler runs after this function has returned
    // and its locals are gone.
    view.m_OnShown.Add(view, [=](const Overlay& alert) {
        title.Literal(alert.m_Title);
        message.Literal(alert.m_Message);
        ok.Label().Literal(alert.m_OkLabel);
        close.Label().Literal(alert.m_CloseLabel);
        // An empty close label means an alert with OK alone.
        const bool twoButtons = !alert.m_CloseLabel.empty();
        close.GetObject().SetActive(twoButtons);
        // With two buttons OK mirrors the other one, so -123 becomes 123. With one, the factor 0
        // puts it in the middle. The height stays the same.
        ok.Rect().SetAnchoredPosition(close.Rect().AnchoredPosition() * Vec2(twoButtons ? -1 : 0, 1));

        // The card first gets its full height, so that the message is measured with the most room
        // and not inside the card of the previous alert. A text 100 high then gives 270 + 100 =
        // 370, and one 700 high is held at 900.
        card.Rect().SetSizeDelta({CARD_WIDTH, ALERT_MAX_HEIGHT});
        const float height = ALERT_FRAME_HEIGHT + message.Text().RenderedSize().y;
        card.Rect().SetSizeDelta({CARD_WIDTH, std::min(height, ALERT_MAX_HEIGHT)});
    });
}

/// Labels wrap only at blanks, so a long path or address would shrink past reading. This breaks it after a slash.
std::string WithBreaks(const std::string& text) {
    constexpr std::size_t LONG_WORD = 22;
    std::string broken;
    std::size_t wordLength = 0;
    for (const char character : text) {
        broken += character;
        wordLength = character == ' ' ? 0 : wordLength + 1;
        // The length counts from the last blank or added break and includes the slash. In
        // "/storage/emulated/0/Pictures/run.png" the slash after "0" is character 20, too early,
        // and the one after "Pictures" is character 29, so the break goes there. A word without
        // slashes is left whole.
        if (character == '/' && wordLength >= LONG_WORD) {
            broken += '\n';
            wordLength = 0;
        }
    }
    return broken;
}

/// The picture keeps its own pixel size, and is scaled as a whole into the box.
void ShowPicture(const Widget& frame, const TexturePtr& picture) {
    constexpr float CORNER = 16;
    // Without a picture the frame is hidden and nothing else is touched.
    frame.GetObject().SetActive(picture != nullptr);
    if (!picture)
        return;
    const Vec2 size(picture->width, picture->height);
    // The smaller ratio makes both sides fit. A picture of 800 by 1400 gets min(0.5, 0.25) = 0.25
    // and is shown at 200 by 350. One smaller than the box is enlarged.
    const float scale = std::min(SHARED_PICTURE_BOX.x / size.x, SHARED_PICTURE_BOX.y / size.y);
    frame.Rect().SetSizeDelta(size * scale);
    const cPopupNativeSizer& sizer = *frame.GetObject().GetInChildren<cPopupNativeSizer>();
    sizer.m_TheImage->SetTexture(picture);
    // Has to follow the new texture, whose size it takes.
    sizer.ResetNativeSize();
    sizer.m_TheImage->GetObject().SetLocalScale({scale, scale, 1});
    // The scale shrinks the corners too, so they are made larger beforehand: at 0.25 the radius is
    // 64, which shows as 16.
    sizer.m_TheImage->m_Radius = CORNER / scale;
}

void BuildShareSheet() {
    OverlayView& view = OverlayView::Build(eOverlay::SHARE);
    view.Screen().Shade();
    const StackWidget card(view.SafeArea(), At::Centre(0, -12, CARD_WIDTH));
    card.Appearing();
    const LabelWidget title = card.Heading("", SKY);

    // The row is 16 higher than the picture's box, for the plate that reaches 8 beyond the picture
    // on each side.
    const Widget frame = card.Row(SHARED_PICTURE_BOX.y + 16).Group("Picture", At::Centre(0, 0, 1)).Tilted(2);
    frame.Plate(At::Fill(-8), MIST, 22);
    const Widget picture = frame.Icon("", At::Centre(0, 0, 1));
    // `ShowPicture()` finds this sizer by searching the frame's children, so the frame should hold
    // no other.
    picture.Add<cPopupNativeSizer>().m_TheImage = picture.Get<Image>();

    const Widget saved = card.Row(112);
    saved.Heading("System/Share/SavedAs", At::Across(1, -16, 32), 28);
    const LabelWidget path = saved.Body("", At::Fill(0, 36, 0, 0), 23).Colored(SLATE);

    const Widget copied = card.Row(172).Plate(At::Fill());
    copied.Heading("System/Share/Copied", At::Across(1, -28, 32), 28).Colored(TEAL);
    const LabelWidget words = copied.Body("", At::Fill(18, 50, 18, 10), 23);

    view.Answers(card.Button(NO_ID, "System/Share/Done"), OVERLAY_OK);
    view.Answers(card.IconButton(NO_ID, "cross", At::TopRight(-8, -2, 68), Tone::QUIET), OVERLAY_CLOSE);

    view.m_OnShown.Add(view, [=](const Overlay& sheet) {
        title.Literal(sheet.m_Title);
        ShowPicture(frame, Texture::Decode(Files::Read(sheet.m_PicturePath).value_or("")));
        // Depends on the path and not on the picture, so the path is shown even if the file could
        // not be read.
        saved.GetObject().SetActive(!sheet.m_PicturePath.empty());
        path.Literal(WithBreaks(sheet.m_PicturePath));
        copied.GetObject().SetActive(!sheet.m_Message.empty());
        words.Literal(WithBreaks(sheet.m_Message));
    });
}

void BuildNotice() {
    const Widget screen = PageKit::DeviceOverlay("Notice");
    // A notice must not keep the player from using the page beneath it.
    screen.Get<Canvas>().m_bModal = false;
    // One above the order that `DeviceOverlay()` gives, so the notice is drawn over an overlay
    // with that order.
    ++screen.Get<Canvas>().m_SortOrder;
    screen.Add<CanvasGroup>();
    // At the top, where it hides no page's buttons.
    const Widget area = screen.Group("SafeArea");
    area.Add<cSafeRegionHelper>();
    const Widget pill = area.Pill(At::Top(0, -58, 592, 84), INK).Appearing();
    pill.Icon("info", At::Left(42, 0, 44));
    screen.Add<NoticeView>().m_Text = pill.Heading("", At::Fill(76, 12, 28, 12), 30).Colored(WHITE);
}

} // namespace

void BuildDeviceOverlays() {
    BuildAlert();
    HouseAdvertView::Build();
    BuildShareSheet();
    BuildNotice();
}
