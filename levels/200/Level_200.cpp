#include "game/level/WrongRightEffect.h"
#include "levels/common/Level.h"
#include "levels/common/mechanisms/EndsOnWin.h"
#include "levels/common/mechanisms/words/QuestionWord.h"
#include "ui/localization/Localization.h"
#include "ui/localization/LocalizeAnswer.h"

// The question says a word twice, once at the end of a line and once at the start of the next, so
// that the eye skips the second. Each language has a copy of the question, laid out for its words;
// the scene makes the doubled word right and the rest of the sentence wrong.
class Level_200 : public EndsOnWin<BaseLevel> {
  std::vector<LocalizeAnswer> _QuestionTexts;

  // In place of the question's own line: only the copies of the player's language are shown.
  void UpdateText() override {
    ShowTitle(ID);
    const std::string& language = Localization::Language();
    for (const LocalizeAnswer& copy : _QuestionTexts) {
      const bool shown = language.find(copy.Question->Name()) != std::string::npos;
      copy.Question->SetActive(shown);
      if (shown) Lay(copy);
    }
  }

  // The copy's sentence is the level's question, and its Answer lies over the doubled word.
  void Lay(const LocalizeAnswer& copy) const {
    Text* sentence = copy.Question->node()->Find("sentence")->Get<Text>();
    sentence->text = Localization::Get(KeyQuestion());
    copy.Answer->node()->Get<QuestionWord>()->CutFrom(sentence);
  }

  // The tick shows at the doubled word, just below it on the card, rather than in the middle.
  void RightAnswer() override {
    for (const LocalizeAnswer& copy : _QuestionTexts) {
      if (copy.Question->ActiveSelf())
        WrongRightEffect::Instance()->NextAt(copy.Answer->Position());
    }
    EndsOnWin::RightAnswer();
  }

  SCENE_FIELDS(_QuestionTexts);
};
REGISTER_COMPONENT(Level_200);
