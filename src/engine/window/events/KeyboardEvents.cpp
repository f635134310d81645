#include "engine/window/events/KeyboardEvents.h"

#include <optional>

#include "engine/base/Owned.h"
#include "engine/host/Host.h"
#include "engine/input/InputFeed.h"
#include "engine/window/phone/StandInPhone.h"

namespace {

// No code stands both here and in kKeys, which OnKeyDown counts on: a key found here is never
// looked up there. Several codes may share one control.
constexpr std::pair<SDL_Keycode, Control> kControls[] = {
    {SDLK_s, Control::Shake},          {SDLK_q, Control::TiltLeft},
    {SDLK_e, Control::TiltRight},      {SDLK_w, Control::TiltForward},
    {SDLK_x, Control::TiltBack},       {SDLK_f, Control::Flip},
    {SDLK_MINUS, Control::VolumeDown}, {SDLK_KP_MINUS, Control::VolumeDown},
    {SDLK_EQUALS, Control::VolumeUp},  {SDLK_PLUS, Control::VolumeUp},
    {SDLK_KP_PLUS, Control::VolumeUp}, {SDLK_ESCAPE, Control::Back},
    {SDLK_AC_BACK, Control::Back}};

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {{SDLK_RETURN, Key::Enter},
                                                 {SDLK_KP_ENTER, Key::Enter},
                                                 {SDLK_BACKSPACE, Key::Backspace},
                                                 {SDLK_DELETE, Key::Delete},
                                                 {SDLK_TAB, Key::Tab},
                                                 {SDLK_HOME, Key::Home},
                                                 {SDLK_END, Key::End},
                                                 {SDLK_LEFT, Key::Left},
                                                 {SDLK_RIGHT, Key::Right},
                                                 {SDLK_UP, Key::Up},
                                                 {SDLK_DOWN, Key::Down},
                                                 {SDLK_SPACE, Key::Space},
                                                 {SDLK_a, Key::A},
                                                 {SDLK_b, Key::B},
                                                 {SDLK_m, Key::M},
                                                 {SDLK_PERIOD, Key::Period},
                                                 {SDLK_COMMA, Key::Comma},
                                                 {SDLK_SLASH, Key::Slash}};

// Count is deduced from the table, so rows can be added without stating a length.
template <class Meaning, size_t Count>
std::optional<Meaning> Find(const std::pair<SDL_Keycode, Meaning> (&table)[Count],
                            SDL_Keycode code) {
  for (const auto& [known, meaning] : table) {
    if (known == code) return meaning;
  }
  return std::nullopt;
}

// On a layout without Latin letters, such as Thai or Arabic, a key goes by its place.
SDL_Keycode LatinCode(const SDL_Keysym& key) {
  // Codes below 128 are ASCII, so a Latin layout keeps its own letters: on a French one, the key
  // marked A counts as A although it lies where a US layout has Q.
  if (key.sym > 0 && key.sym < 128) return key.sym;
  if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) {
    // Scancodes for letters run in alphabetical order, as ASCII does: SDL_SCANCODE_S, 18 places
    // after A, gives SDLK_s.
    return SDLK_a + (key.scancode - SDL_SCANCODE_A);
  }
  if (key.scancode == SDL_SCANCODE_MINUS) return SDLK_MINUS;
  return key.scancode == SDL_SCANCODE_EQUALS ? SDLK_EQUALS : key.sym;
}

// Each modifier mask holds the bits of the left and the right key, so either one will do.
bool IsPaste(SDL_Keycode code, int modifiers) {
  return (code == SDLK_v && (modifiers & KMOD_CTRL)) ||
         (code == SDLK_INSERT && (modifiers & KMOD_SHIFT));
}

void OnKeyDown(const SDL_KeyboardEvent& event, StandInPhone& phone) {
  const SDL_Keycode code = LatinCode(event.keysym);
  const bool typing = SDL_IsTextInputActive();
  if (typing && IsPaste(code, event.keysym.mod)) {
    InputFeed::TypeText(Host::Current().Clipboard());
  } else if (const auto control = Find(kControls, code)) {
    // While typing, the letter also arrives as SDL_TEXTINPUT, and without this check an s in a
    // name would shake the phone.
    const bool isText = typing && control != Control::Back;
    const bool repeats = control == Control::VolumeUp || control == Control::VolumeDown;
    // A held volume key presses again with each repeat; other controls are pressed once, however
    // long the key is held.
    if (!isText && (!event.repeat || repeats)) phone.Press(*control);
  } else if (const auto key = Find(kKeys, code)) {
    // Repeats pass only while typing, so a held Backspace goes on reaching the field, but a held
    // key reaches the game once.
    if (!event.repeat || typing) InputFeed::KeyDown(*key);
  }
}

void OnKeyUp(const SDL_KeyboardEvent& event, StandInPhone& phone) {
  const SDL_Keycode code = LatinCode(event.keysym);
  // An s typed into a field gets here without a Press before it, so Release must accept a control
  // that is not held.
  if (const auto control = Find(kControls, code)) phone.Release(*control);
  if (const auto key = Find(kKeys, code)) InputFeed::KeyUp(*key);
}

}  // namespace

void HandleKeyboardEvent(const SDL_Event& event, StandInPhone& phone) {
  switch (event.type) {
    case SDL_KEYDOWN:
      return OnKeyDown(event.key, phone);
    case SDL_KEYUP:
      return OnKeyUp(event.key, phone);
    case SDL_TEXTINPUT:
      return InputFeed::TypeText(event.text.text);
    case SDL_TEXTEDITING:
      return InputFeed::Compose(event.edit.text);
    case SDL_TEXTEDITING_EXT: {
      // Unlike the array inside SDL_TEXTEDITING, this text is allocated by SDL and left to the
      // receiver to free, so the event must not be handled twice.
      const Owned<char, SDL_free> text(event.editExt.text);
      return InputFeed::Compose(text.get());
    }
  }
}
