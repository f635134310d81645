/*
 * Edits one line of text from the frame's list of edits and shows the part of it that fits, with a
 * caret and a selection mark. The focus is kept in the shared input state, so one field at a time
 * has it. Update applies the edits and then decides whether the focus ends. LateUpdate shows the
 * result, text first, because the caret and the selection are measured on the label's new layout.
 * Offsets count bytes of the whole text, and those into the label are smaller by the start of the
 * shown part.
 */
#include "engine/controls/InputField.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/controls/PointerDispatch.h"
#include "engine/host/Host.h"
#include "engine/input/InputState.h"
#include "engine/text/Utf8.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"

REGISTER_COMPONENT(InputField);

namespace {

constexpr double kBlinkSeconds = 1.1;
constexpr float kCaretWidth = 3;

// Every byte of a multi-byte UTF-8 character is 0x80 or more, so dropping these bytes one by one
// cannot split a character.
bool IsControl(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

// The part of `line` that `label` has room for: it holds the caret, and begins at `first` if it
// can.
std::pair<size_t, size_t> FittingPart(const std::string& line, size_t first, size_t caret,
                                      const Text& label) {
  const float width = label.Size().x - kCaretWidth;
  const auto layout = TextLayout::Of(line, {.fontSize = float(label.fontSize), .richText = false});
  if (width <= 0 || layout->Size().x <= width) return {0, line.size()};
  const auto fits = [&](size_t begin, size_t end) {
    return layout->BoundsOf(begin, end).Size().x <= width;
  };
  // The part starts empty at the caret, so the caret is in it whatever fits. With room for 5
  // letters, `first` 2 and the caret at 6 of 10, it grows left to 2, then right to 7. With the
  // caret at 9 it stops growing left at 4 and gives 4 to 9.
  size_t begin = caret;
  size_t end = caret;
  const auto growLeft = [&](size_t limit) {
    while (begin > limit && fits(Utf8::Previous(line, begin), end)) {
      begin = Utf8::Previous(line, begin);
    }
  };
  growLeft(first);
  while (end < line.size() && fits(begin, Utf8::Next(line, end))) end = Utf8::Next(line, end);
  // Room left over at the end of the line goes to earlier characters, so the label stays full
  // after text is erased.
  growLeft(0);
  return {begin, end};
}

}  // namespace

InputField* InputField::Focused() {
  return dynamic_cast<InputField*>(InputState::Current().textFocus.Pointer());
}

void InputField::ActivateInputField() {
  if (IsFocused() || !IsActiveAndEnabled() || !IsInteractable()) return;
  // This must come before the focus moves: the other field clears its selection and composition
  // only while it still has the focus.
  if (InputField* other = Focused()) other->DeactivateInputField();
  InputState::Current().textFocus = this;
  caret_ = text.size();
  blinkStart_ = Time::RealtimeSinceStartup();
  const TypedKind kind = words      ? TypedKind::Words
                         : negative ? TypedKind::SignedNumber
                                    : TypedKind::Number;
  Host::Current().BeginTextInput(LocalToScreen(this).Bounds(OwnRect()), kind);
}

void InputField::SelectAll() {
  ActivateInputField();
  if (!IsFocused()) return;
  // Otherwise a text that a script has just written would be adopted in the next update, and that
  // drops the selection.
  AdoptWrittenText();
  caret_ = 0;
  selectionEnd_ = text.size();
}

void InputField::DeactivateInputField() {
  if (!IsFocused()) return;
  InputState::Current().textFocus = nullptr;
  selectionEnd_.reset();
  composition_.clear();
  Host::Current().EndTextInput();
}

void InputField::OnPointer(const PointerEvent& event) {
  if (event.type != PointerEventType::Click) return;
  ActivateInputField();
  // The label may now show a composition or a text older than `text`, and offsets into it would
  // not fit `text`. Such a tap gives the focus but places no caret.
  if (!IsFocused() || !composition_.empty() || text != knownText_) return;
  selectionEnd_.reset();
  const Vec2 point = LocalToScreen(textComponent).Inverse().Point(event.position);
  caret_ = firstShown_ + textComponent->Layout()->OffsetAt(point - textComponent->LayoutOrigin());
}

void InputField::Start() {
  // Offsets in the label are used as offsets in the text, so the label has to show its characters
  // as they are, on one line.
  textComponent->wrap = textComponent->bestFit = false;
  textComponent->truncate = textComponent->richText = false;
  caretMark_ = Node::Create("caret", textComponent->node(), false)->Add<Image>();
  caretMark_->raycastTarget = false;
  selectionMark_ = Node::Create("selection", textComponent->node(), false)->Add<Image>();
  selectionMark_->raycastTarget = false;
  LateUpdate();
}

void InputField::Update() {
  AdoptWrittenText();
  for (const TextEdit& edit : InputState::Current().edits) {
    // Asked anew for each edit, since an Enter or Escape in the list ends the focus and the edits
    // after it are not for this field.
    if (IsFocused()) Apply(edit);
  }
  // PressedWithin is also false when no finger came down at all, hence the count. If one of two
  // new fingers is on the field, the focus stays.
  const bool pressedElsewhere =
      std::ranges::count(InputState::Current().touches, TouchPhase::Began, &Touch::phase) > 0 &&
      !PointerDispatch::PressedWithin(node());
  if (pressedElsewhere || !IsInteractable()) DeactivateInputField();
}

void InputField::LateUpdate() {
  AdoptWrittenText();
  ShowText();
  ShowCaret();
  ShowSelection();
}

void InputField::OnDisable() { DeactivateInputField(); }

void InputField::AdoptWrittenText() {
  // The field's own edits set both strings, so a difference means that something else wrote the
  // text. The old caret could lie past the new end, so it moves to the end.
  if (text == knownText_) return;
  knownText_ = text;
  caret_ = text.size();
  selectionEnd_.reset();
}

void InputField::Apply(const TextEdit& edit) {
  // Starting the blink again keeps the caret visible while keys arrive.
  blinkStart_ = Time::RealtimeSinceStartup();
  if (edit.kind == TextEdit::Kind::Insert) return Insert(edit.text);
  if (edit.kind == TextEdit::Kind::Compose) {
    // A composition replaces the selection as soon as it has text. An empty one only clears what
    // was composed.
    if (!edit.text.empty()) EraseSelection();
    composition_ = edit.text;
    return;
  }
  if (!composition_.empty()) return;  // The keys are the input method's.
  if ((edit.key == Key::Backspace || edit.key == Key::Delete) && EraseSelection()) return;
  if (selectionEnd_ && (edit.key == Key::Left || edit.key == Key::Right)) {
    // An arrow only ends the selection, at its side.
    const size_t end = std::exchange(selectionEnd_, std::nullopt).value();
    // With the caret at 2 and the other end at 5, Left goes to 2 and Right to 5.
    caret_ = edit.key == Key::Left ? std::min(caret_, end) : std::max(caret_, end);
    return;
  }
  if (edit.key != Key::Enter) selectionEnd_.reset();
  switch (edit.key) {
    case Key::Left:
      caret_ = Utf8::Previous(text, caret_);
      break;
    case Key::Right:
      caret_ = Utf8::Next(text, caret_);
      break;
    case Key::Home:
      caret_ = 0;
      break;
    case Key::End:
      caret_ = text.size();
      break;
    case Key::Backspace:
      Erase(Utf8::Previous(text, caret_), caret_);
      break;
    case Key::Delete:
      Erase(caret_, Utf8::Next(text, caret_));
      break;
    case Key::Escape:
      DeactivateInputField();
      break;
    case Key::Enter:
      // The focus ends before the event, so a listener can give it to this field again and it
      // stays.
      DeactivateInputField();
      onSubmit.Invoke();
      break;
    default:
      break;
  }
}

void InputField::Insert(const std::string& typed) {
  composition_.clear();
  // Erasing comes before the room is counted: with a limit of 5 and all 5 characters selected, 5
  // new ones fit.
  EraseSelection();
  std::string accepted = typed;
  std::erase_if(accepted, IsControl);
  if (characterLimit > 0) {
    // The limit counts characters, not bytes. With a limit of 5 and 3 characters present, a paste
    // of 4 keeps 2. A script may have written more than the limit, and then the room is 0 and not
    // negative.
    const int room = std::max(0, characterLimit - Utf8::Length(text));
    accepted.resize(Utf8::OffsetAfter(accepted, room));  // In one cut, however long the paste.
  }
  knownText_ = text.insert(caret_, accepted);
  caret_ += accepted.size();
}

void InputField::Erase(size_t begin, size_t end) {
  // `begin` must not exceed `end` or the length of the text. Setting `knownText_` as well marks
  // the change as the field's own.
  knownText_ = text.erase(begin, end - begin);
  caret_ = begin;
}

bool InputField::EraseSelection() {
  if (!selectionEnd_) return false;
  const size_t end = std::exchange(selectionEnd_, std::nullopt).value();
  Erase(std::min(caret_, end), std::max(caret_, end));
  return true;
}

void InputField::ShowText() {
  // The composition is only shown here and does not enter `text` until it arrives as an insert.
  const std::string line = std::string(text).insert(caret_, composition_);
  const auto [begin, end] =
      FittingPart(line, firstShown_, caret_ + composition_.size(), *textComponent);
  // Remembered for the next frame, so the text does not slide while the caret moves within the
  // shown part.
  firstShown_ = begin;
  textComponent->text = line.substr(begin, end - begin);
  if (placeholder) placeholder->SetEnabled(line.empty());
}

void InputField::ShowCaret() {
  const double blink = std::fmod(Time::RealtimeSinceStartup() - blinkStart_, kBlinkSeconds);
  if (IsFocused()) {
    const Rect place = textComponent->Layout()->CaretAt(caret_ + composition_.size() - firstShown_);
    caretMark_->SetSize({kCaretWidth, place.Size().y});
    caretMark_->SetLocalPosition(textComponent->LayoutOrigin() + place.Centre());
    caretMark_->color = textComponent->color;
  }
  // Visible for the first 0.55 of each 1.1 seconds.
  caretMark_->SetActive(IsFocused() && blink < kBlinkSeconds / 2);
}

// A tint of the text's colour behind the selected characters.
void InputField::ShowSelection() {
  constexpr float kTint = 0.25f;
  const bool shown = IsFocused() && selectionEnd_ && *selectionEnd_ != caret_;
  selectionMark_->SetActive(shown);
  if (!shown) return;
  const size_t begin = std::min(caret_, *selectionEnd_), end = std::max(caret_, *selectionEnd_);
  // Only the shown part can be tinted. With 5 bytes shown from 4 on, a selection from 0 to 7
  // becomes 4 to 7, which is 0 to 3 in the label.
  const size_t first = std::clamp(begin, firstShown_, firstShown_ + textComponent->text.size());
  const size_t last = std::clamp(end, firstShown_, firstShown_ + textComponent->text.size());
  const Rect place = textComponent->Layout()->BoundsOf(first - firstShown_, last - firstShown_);
  selectionMark_->SetSize(place.Size());
  selectionMark_->SetLocalPosition(textComponent->LayoutOrigin() + place.Centre());
  selectionMark_->color = textComponent->color.WithAlpha(kTint);
}
