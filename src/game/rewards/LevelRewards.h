#pragma once

// After a completed level: opens the lucky box or the daily reward, if it is time for either.
void OfferLevelRewards();

// Before the win: builds the lucky box that OfferLevelRewards will open and the rating box that the
// win will ask with, hidden and asleep, and a frame later has the workers rasterise them. The next
// level's start drops what was not opened.
void BuildLevelRewardsAhead();
void DrawLevelRewardsAhead();
void DropLevelRewardsAhead();
