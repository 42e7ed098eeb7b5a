#pragma once

/// The room with the six televisions.
void BuildLockerPage();

/// The box that opens on a prize.
void BuildFreeGiftPage();

/// What the title shows of the rewards: the gift's button, the board store's badge, the offer's clock and free gems.
void BuildTitleRewards();

/// The podium for a rider who has just been won or bought.
void BuildWonCharacterPage();
