#pragma once

// The stand-in phone: all that the game expects of the device beyond the engine's host.
namespace device {

// Hands the phone's services to the running engine. Call it before Engine::Boot.
void Install();

}  // namespace device
