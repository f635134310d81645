#include "engine/window/WindowHost.h"

#include <chrono>

#include "engine/base/Debug.h"
#include "engine/window/Desktop.h"
#include "engine/window/SdlWindow.h"
#include "engine/window/paint/SdlTexture.h"
#include "engine/window/phone/StandInPhone.h"

int64_t WindowHost::UnixMilliseconds() const {
  return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
}

int WindowHost::UtcOffsetSeconds() const { return Desktop::UtcOffsetSeconds(); }
bool WindowHost::IsNetworkReachable() const { return !settings.offline && Desktop::HasRoute(); }
void WindowHost::Vibrate() { phone_.Vibrate(); }

void WindowHost::OpenUrl(const std::string& url) {
  if (settings.offline) return Debug::Info("Not opening {} in flight mode", url);
  if (SDL_OpenURL(url.c_str()) != 0) Debug::Warning("Cannot open {}: {}", url, SDL_GetError());
}

// SDL hands this text over to the caller, so Owned frees it once the returned string has been
// built.
std::string WindowHost::Clipboard() const {
  const Owned<char, SDL_free> text(SDL_GetClipboardText());
  return text ? text.get() : "";
}

void WindowHost::SetClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

// Words come from the computer's own keyboard, and its input method, so no pad covers the screen.
void WindowHost::BeginTextInput(const Rect& field, TypedKind kind) {
  if (kind == TypedKind::Words)
    phone_.HideKeyboard();
  else
    phone_.ShowKeyboard(settings.screenSize, field, kind == TypedKind::SignedNumber);
  // An input method shows its candidates beside this, where the field shows.
  const Vec2 slide(0, phone_.Slide());
  const Rect shown{field.min + slide, field.max + slide};
  // SDL takes the area in points from the window's top left, whereas the field counts from the
  // screen's bottom left.
  const SDL_Rect area = ToSdl(window_.LayoutInPoints().ScreenToWindow().Bounds(shown));
  SDL_StartTextInput();
  SDL_SetTextInputRect(&area);
}

void WindowHost::EndTextInput() {
  phone_.HideKeyboard();
  SDL_StopTextInput();
}
