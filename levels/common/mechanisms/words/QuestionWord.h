#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"

// A word of the question that is a thing of its own. The sentence is set whole, with the word in
// clear ink, and this node lies exactly over the gap. See common/pieces/words/question_word.yaml.
class QuestionWord : public Component {
 public:
  // Takes the word that the sentence marks as "[word]". It must not be broken across lines, nor, in
  // Arabic, be joined to its neighbours. A word that has been carried off stays where it is.
  void CutFrom(Text* sentence);
  void GoHome() { SetLocalPosition(home_.value()); }
  // Springs back into the sentence.
  Tween GlideHome(float seconds) { return tween::MoveLocal(this, home_.value(), seconds); }
  // For the end of a drag: centres the word on the one of `magnets` that it lies over.
  void Settle();
  // The word is used up: no longer seen or touched. What the scene has put below it stays.
  void Dissolve();

  void LateUpdate() override;

 private:
  bool IsHome() const;

  Ref<Text> label;
  OptionalRef<Node> slip;  // Keeps the word legible on any picture once it has left the sentence.
  std::vector<Ref<Node>> magnets;
  std::optional<Vec2> home_;

  SCENE_FIELDS(label, slip, magnets);
  SCENE_METHODS(Settle, Dissolve);
};
