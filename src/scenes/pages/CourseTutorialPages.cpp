/*
 * Builds four tutorial pages from one kit: three plain cards, each with a text and a gesture or an
 * icon, and a pop-up stacked from heading, picture, text and a button that also answers the back
 * key.
 */
#include "scenes/CourseScene.h"
#include "scenes/pages/PageKit.h"

void BuildCourseTutorialPages() {
    using enum cPage::ePage;
    const PageKit kit;
    kit.TutorialCard(TUTORIAL_MOUNTAIN_INTRO, "UI/Tutorial/TapToTurn", Gesture::TAP);
    kit.TutorialCard(TUTORIAL_MOUNTAIN_POINTS, "UI/Tutorial/RampsAndRails", "star");
    kit.TutorialCard(TUTORIAL_MOUNTAIN_GATE, "UI/Tutorial/Gates", "gate");

    const PopupWidget yourTurn = kit.Popup(TUTORIAL_MOUNTAIN_PLAYER_UNLOCK);
    yourTurn.Heading("UI/Tutorial/YourTurnTitle");
    yourTurn.Row(190).GesturePicture(Gesture::TAP, At::Centre(0, 0, 190, 190));
    yourTurn.Body("UI/Tutorial/YourTurn");
    yourTurn.Button(cButton::eButton::TUTORIAL_UNLOCK_POPUP, "UI/Tutorial/LetsGo").AnswersBackKey();
}
