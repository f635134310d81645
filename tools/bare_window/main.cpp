// The least that a program with an SDL window costs, which is what `bench` compares the game with.
// It presents one frame and waits to be ended.

#include <SDL.h>

int main(int argc, char** argv) {
  if (argc != 3) {
    SDL_Log("Usage: bare_window WIDTH HEIGHT");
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
  for (SDL_Event event; SDL_WaitEvent(&event) && event.type != SDL_QUIT;) continue;
  SDL_Quit();
}
