#pragma once

/// The room with the six televisions.
void BuildLockerPage();

/// The box that opens on a prize.
void BuildFreeGiftPage();

/// What the title shows of the rewards: the gift's button, the board store's badge, the offer's clock and free gems.
void BuildTitleRewards();

/// The podium for a rider who has just been won or bought.
void BuildWonCharacterPage();

/// The carousel of riders.
void BuildCharacterSelectPage();

/// The five tiers of boards, with the tutorial that leads through the first claim.
void BuildBoardStorePage();

/// The next goal over the ride, and a board that has been earned over the title. The title must be complete.
void BuildGoalPopups();

/// The blister pack's three pages: the offer in a run, the timed offer, and the words and gems after the trial run.
void BuildPremiumPages();

/// The cards that lead from the title to the board store and to the first offer.
void BuildTitleTutorialPages();
