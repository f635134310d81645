// The least that a program with an SDL window costs, which is what `bench` compares the game with.
// It presents one frame and waits to be ended, or, given a number of pictures and their side in
// pixels, draws that many in each frame at 60 frames a second, as an animated game would.

#include <SDL.h>

#include <vector>

namespace {

constexpr Uint32 kFrameMilliseconds = 1000 / 60;

// Half see-through, so that each is blended with what lies under it, as the game's are.
SDL_Texture* Picture(SDL_Renderer* renderer, int side) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side);
  std::vector<Uint32> pixels(size_t(side) * side);
  for (int i = 0; i < side * side; ++i) pixels[i] = 0x80000000u | Uint32(i % side * 255 / side);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), side * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

void Animate(SDL_Window* window, SDL_Renderer* renderer, int pictures, int side) {
  SDL_Texture* texture = Picture(renderer, side);
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  for (int frame = 0;; ++frame) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (event.type == SDL_QUIT) return;
    }
    const Uint32 start = SDL_GetTicks();
    SDL_RenderClear(renderer);
    for (int i = 0; i < pictures; ++i) {
      const SDL_Rect at{(i * 37 + frame) % SDL_max(1, width - side),
                        i * 53 % SDL_max(1, height - side), side, side};
      SDL_RenderCopy(renderer, texture, nullptr, &at);
    }
    SDL_RenderPresent(renderer);
    const Uint32 spent = SDL_GetTicks() - start;
    if (spent < kFrameMilliseconds) SDL_Delay(kFrameMilliseconds - spent);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 5) {
    SDL_Log("Usage: bare_window WIDTH HEIGHT [PICTURES SIDE]");
    return 2;
  }
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        SDL_atoi(argv[1]), SDL_atoi(argv[2]), 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) {
    SDL_Log("%s", SDL_GetError());
    return 1;
  }
  SDL_SetRenderDrawColor(renderer, 255, 255, 255, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  if (argc == 5) {
    Animate(window, renderer, SDL_atoi(argv[3]), SDL_atoi(argv[4]));
  } else {
    for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) continue;
  }
  SDL_Quit();
}
