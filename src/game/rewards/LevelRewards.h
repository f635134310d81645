#pragma once

// After a completed level: opens the lucky box or the daily reward, if it is time for either.
void OfferLevelRewards();

// Before the win: builds the lucky box that OfferLevelRewards will open, hidden and asleep, and a
// frame later has the workers rasterise it. The next level's start drops it if it was not opened.
void BuildLevelRewardsAhead();
void DrawLevelRewardsAhead();
void DropLevelRewardsAhead();
