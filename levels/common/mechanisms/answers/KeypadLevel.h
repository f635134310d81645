#pragma once

#include "levels/common/Level.h"

// A level in which digit keys compose a number. Its scene holds the piece
// common/pieces/answers/keypad, or one that builds on it.
class KeypadLevel : public BaseLevel {
 public:
  void Start() override;
  // Also empties the entry.
  void WrongAnswer() override;

 protected:
  // The text that shows the entry. A level that shows it otherwise overrides ShowEntry instead.
  virtual Text* Display() const { return nullptr; }
  virtual void ShowEntry();
  const std::string& Entry() const { return answer; }

  virtual void OnClickNumber(int number);
  void OnClickClear();
  // An entry that is empty, or too long to be a number, is wrong like any other.
  void CheckEntry(int expected);

 private:
  std::string answer;

  SCENE_METHODS(OnClickNumber, OnClickClear);
};
