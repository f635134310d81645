#pragma once

// After a completed level: opens the lucky box or the daily reward, if it is time for either.
void OfferLevelRewards();
