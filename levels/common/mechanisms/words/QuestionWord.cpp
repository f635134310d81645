/*
 * Lifts the marked word out of a sentence and lays this node over its gap. CutFrom must succeed
 * before GoHome or GlideHome, which throw without home_.
 */
#include "levels/common/mechanisms/words/QuestionWord.h"

#include "engine/base/Debug.h"
#include "levels/common/mechanisms/drags/DropTests.h"

REGISTER_COMPONENT(QuestionWord);

void QuestionWord::CutFrom(Text* sentence) {
  const std::string marked = sentence->text;
  const size_t open = marked.find('['), close = marked.find(']', open);
  // A missing "[" ends here too, since a search from npos finds nothing.
  if (close == marked.npos) {
    Debug::Error("The question marks no [word]: {}", marked);
    return;
  }
  // "Who [is] it" has open 4 and close 7, giving 2 characters from 5.
  label->text = marked.substr(open + 1, close - open - 1);
  sentence->text = fmt::format("{}<color=#00000000>{}</color>{}", marked.substr(0, open),
                               label->text, marked.substr(close + 1));
  label->fontSize = sentence->FittedFontSize();

  const Rect gap = sentence->Layout()->BoundsOf(open, open + label->text.size());
  // Asked before home_ changes; with no home yet it is true, so the first cut places the word.
  const bool wasHome = IsHome();
  home_ = sentence->LocalPosition() + sentence->LayoutOrigin() + gap.Centre();
  SetSize(gap.Size());
  if (wasHome) GoHome();
}

void QuestionWord::Settle() {
  for (const auto& magnet : magnets) {
    if (SettleOn(this, magnet)) return;
  }
}

void QuestionWord::Dissolve() {
  label->SetActive(false);
  node()->Get<HitArea>()->raycastTarget = false;
}

void QuestionWord::LateUpdate() {
  if (slip) slip->SetActive(label->ActiveSelf() && !IsHome());
}

bool QuestionWord::IsHome() const { return !home_ || glm::distance(LocalPosition(), *home_) < 1; }
