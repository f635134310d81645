#pragma once

#include "levels/common/mechanisms/drags/DecoyLevel.h"
#include "levels/common/mechanisms/words/QuestionWord.h"

// A level that is solved with a word of its own question. Each language's question marks it as
// "[word]", and the scene has one node based on common/pieces/words/question_word.
class WordLevel : public DecoyLevel {
 protected:
  void UpdateText() override {
    DecoyLevel::UpdateText();
    node()->GetInChildren<QuestionWord>(true)->CutFrom(txtQuestion);
  }

  // The index of the target nearest to the word, if any is close enough to have been meant.
  static std::optional<size_t> DroppedOn(const SceneObject* word,
                                         const std::vector<Ref<Button>>& targets) {
    float least = 0.35f;  // World units.
    std::optional<size_t> nearest;
    for (size_t i = 0; i < targets.size(); ++i) {
      const float distance = Distance(word, targets[i]);
      if (distance >= least) continue;
      least = distance;
      nearest = i;
    }
    return nearest;
  }
};
