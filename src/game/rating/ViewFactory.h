#pragma once

// When the player is asked to rate the game.
namespace ViewFactory {

// Runs Rate if the level is in the tunable "levels_show_rate", whose numbers are joined by dots.
// The list ends at the first piece that is not a number.
void CheckShowRate(int levelPass);
// Whether CheckShowRate would show the rating box.
bool WillShowRate(int levelPass);
// Shows the rating box, unless the player has already left a review.
void Rate();

}  // namespace ViewFactory
