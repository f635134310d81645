#pragma once

#include <string>

#include "engine/controls/Button.h"
#include "engine/widgets/Text.h"

// The script on the root of a level's scene. A level overrides what it needs, calls RightAnswer or
// WrongAnswer, and keeps nothing: a restart builds it anew. An override of Start calls this one
// first.
class BaseLevel : public Component {
 public:
  void Start() override;

  virtual void StartLevel();
  // Shows the right mark and completes the level a second later. Only the first call counts.
  virtual void RightAnswer();
  virtual void WrongAnswer();
  // Stores the progress and opens whatever follows a win. Only the first call counts.
  virtual void CompleteLevel();
  // Shows the hint, which has been paid for.
  virtual void UseHint();
  virtual void Reset() {}

  std::string KeyQuestion() const;
  std::string KeyHint() const;
  std::string KeyTips() const;
  // Stops the hand that keeps suggesting a hint.
  void DisposeHand();

  int ID = 0;          // The row of the level table, which the player sees.
  int IDQuestion = 0;  // The script's number, which selects the texts.
  OptionalRef<Text> txtName, txtQuestion;
  Event<> onSolved;  // For what the scene does to celebrate, in the second before the popup.

 protected:
  // Writes the title and the question, at the start and whenever the language changes.
  virtual void UpdateText();
  void ShowTitle(int number);
  void ResetLevel();
  // The first hint ever ends the suggestions. A level that shows its hint in the scene calls this.
  void NoteHintUsed();
  bool IsSolved() const { return solved_; }

  // Make a tap on any of the buttons the right, or a wrong, answer.
  void RightOnTap(const std::vector<Ref<Button>>& buttons);
  void WrongOnTap(const std::vector<Ref<Button>>& buttons);

  Subscription _completeCountDown;
  Subscription _disposeHand;

 private:
  bool solved_ = false;
  bool completed_ = false;

  SCENE_FIELDS(IDQuestion, txtName, txtQuestion, onSolved);
  SCENE_METHODS(RightAnswer, WrongAnswer, ResetLevel);
};
