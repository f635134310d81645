#pragma once

#include "levels/common/mechanisms/answers/KeypadLevel.h"

// A keypad whose digits fill a row of slots, one to a slot from the first, as on a safe. A digit
// with every slot full is not taken. Only the whole code, every slot filled, is right, and Clear
// starts afresh. Its scene holds the piece common/pieces/answers/keypad_slots.
class CodeSlotsLevel : public KeypadLevel {
 protected:
  explicit CodeSlotsLevel(std::string code) : code(std::move(code)) {}

 private:
  void OnClickNumber(int number) override;
  void ShowEntry() override;

  // The keys: a digit, Clear and Submit.
  void SetTextCustum(int value) { OnClickNumber(value); }
  void Clear() { OnClickClear(); }
  void Submit();

  const std::string code;
  std::vector<Ref<Text>> lsText;  // The slots, left to right.
  bool isDone = false;            // They hold the code.

  SCENE_FIELDS(lsText);
  SCENE_METHODS(SetTextCustum, Clear, Submit);
};
