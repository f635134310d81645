#pragma once

#include <optional>
#include <string>

#include "engine/controls/Button.h"
#include "engine/widgets/Text.h"

struct TextEdit;

// One line of typed text. A tap gives it the focus; Enter, Escape or a tap elsewhere ends that.
class InputField : public Selectable {
 public:
  // The field that has the focus, or null.
  static InputField* Focused();
  bool IsFocused() const { return Focused() == this; }
  void ActivateInputField();
  void DeactivateInputField();
  // Takes the focus with all of the text selected, so that what is typed next replaces it.
  void SelectAll();

  void OnPointer(const PointerEvent& event) override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDisable() override;

  std::string text;                  // A script may write it at any time.
  Ref<Text> textComponent;           // Shows as much of the text as fits its width.
  OptionalRef<Graphic> placeholder;  // Seen while the text is empty.
  int characterLimit = 0;            // 0: none.
  Event<> onSubmit;                  // Enter was pressed.
  bool negative = false;             // A number below zero may be typed: a phone offers a minus.
  bool words = false;                // Words are typed, not a number: a phone offers its letters.

  SCENE_FIELDS(text, textComponent, placeholder, characterLimit, onSubmit, negative, words);
  SCENE_METHODS(ActivateInputField, DeactivateInputField, SelectAll);

 private:
  void AdoptWrittenText();
  void Apply(const TextEdit& edit);
  void Insert(const std::string& typed);
  void Erase(size_t begin, size_t end);
  // Erases the selection; false if there was none.
  bool EraseSelection();
  void ShowText();
  void ShowCaret();
  void ShowSelection();

  std::string knownText_;    // What `text` was when `caret_` was last right.
  std::string composition_;  // What an input method has not finished. It shows at the caret.
  size_t caret_ = 0;         // Offsets are bytes.
  std::optional<size_t> selectionEnd_;  // The selection runs from the caret to here.
  size_t firstShown_ = 0;
  double blinkStart_ = 0;
  Ref<Graphic> caretMark_, selectionMark_;
};
