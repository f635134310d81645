#include "dev/gui/GuiInput.h"

#include <imgui_internal.h>

#include <algorithm>
#include <utility>

#include "dev/gui/ImGuiTypes.h"
#include "engine/host/Application.h"

namespace {

const ImVec2 kNowhere(-FLT_MAX, -FLT_MAX);

// Escape ends the editing like Enter, as in the game's own fields. ImGui's would undo it.
constexpr std::pair<Key, ImGuiKey> kEditKeys[] = {
    {Key::Enter, ImGuiKey_Enter},         {Key::Escape, ImGuiKey_Enter},
    {Key::Backspace, ImGuiKey_Backspace}, {Key::Delete, ImGuiKey_Delete},
    {Key::Home, ImGuiKey_Home},           {Key::End, ImGuiKey_End},
    {Key::Left, ImGuiKey_LeftArrow},      {Key::Right, ImGuiKey_RightArrow}};

// Between the engine's screen pixels and ImGui's, either way.
Vec2 Flipped(Vec2 point) { return {point.x, Application::ScreenSize().y - point.y}; }

}  // namespace

bool GuiInput::Handles(PointerEventType type) const {
  return type == PointerEventType::Down || type == PointerEventType::Scroll;
}

void GuiInput::OnPointer(const PointerEvent& event) {
  if (event.type == PointerEventType::Scroll) {
    const Vec2 earlier = wheel_ ? wheel_->delta : Vec2(0);
    wheel_ = event;
    wheel_->delta += earlier;
  } else if (!finger_) {
    finger_ = event.fingerId;
  }
}

void GuiInput::Feed() {
  FeedPointer();
  FeedKeyboard();
}

void GuiInput::FeedPointer() {
  ImGuiIO& io = ImGui::GetIO();
  io.MousePos = kNowhere;
  io.MouseDown[0] = false;
  if (const auto wheel = std::exchange(wheel_, {})) {
    io.MousePos = ToIm(Flipped(wheel->position));
    io.MouseWheel = wheel->delta.y;
  }
  for (const Touch& touch : InputState::Current().touches) {
    if (touch.fingerId != finger_ || touch.phase == TouchPhase::Canceled) continue;
    io.MousePos = ToIm(Flipped(touch.position));
    io.MouseDown[0] = touch.IsDown();
  }
  if (!io.MouseDown[0]) finger_.reset();
}

void GuiInput::FeedKeyboard() {
  ImGuiIO& io = ImGui::GetIO();
  if (HasTextFocus()) std::ranges::copy(InputState::Current().edits, std::back_inserter(edits_));
  if (heldKey_) {
    io.KeysDown[*std::exchange(heldKey_, {})] = false;
    return;
  }
  if (edits_.empty()) return;
  const TextEdit edit = std::move(edits_.front());
  edits_.pop_front();
  if (edit.kind == TextEdit::Kind::Insert) io.AddInputCharactersUTF8(edit.text.c_str());
  for (const auto& [key, guiKey] : kEditKeys) {
    if (edit.kind != TextEdit::Kind::KeyStroke || edit.key != key) continue;
    heldKey_ = io.KeyMap[guiKey] = guiKey;
    io.KeysDown[guiKey] = true;
  }
}

void GuiInput::FollowTextFocus() {
  if (!ImGui::GetInputTextState(ImGui::GetActiveID()) || !ImGui::IsAnyItemActive()) {
    return ReleaseTextFocus();
  }
  if (HasTextFocus()) return;
  InputState::Current().textFocus = this;
  const Vec2 tapped = Flipped(FromIm(ImGui::GetIO().MouseClickedPos[0]));
  Host::Current().BeginTextInput({tapped, tapped}, TypedKind::Words);
}

void GuiInput::ReleaseTextFocus() {
  if (!HasTextFocus()) return;
  InputState::Current().textFocus = nullptr;
  edits_.clear();
  Host::Current().EndTextInput();
}

bool GuiInput::HasTextFocus() const { return InputState::Current().textFocus.Pointer() == this; }
