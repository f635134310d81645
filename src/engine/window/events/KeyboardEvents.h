#pragma once

#include <SDL.h>

class StandInPhone;

// Sends SDL's key and text events to the phone's controls, the game or the focused text field.
// Other kinds of event are ignored.
void HandleKeyboardEvent(const SDL_Event& event, StandInPhone& phone);
