#pragma once

// How deeply JSON that comes from a file or a reply may nest. The JSON library copies, compares and
// prints nested values recursively, so a deeper text could exhaust the stack. Nothing the game
// writes or is sent nests beyond a handful of levels.
inline constexpr int kDeepestJsonNesting = 64;
