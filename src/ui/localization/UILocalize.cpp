/*
 * Looks up the label's key and writes the text at the start, on each later enabling and on
 * CHANGE_LANGUAGE. It listens only while enabled, and the lookup on enabling makes up for changes
 * missed meanwhile.
 */
#include "ui/localization/UILocalize.h"

#include "core/events/EventDispatcherExtension.h"
#include "engine/controls/InputField.h"
#include "engine/templates/Shorthand.h"
#include "ui/localization/Localization.h"

namespace {

// `say: KEY`. What the node says of its own Text is laid over this plain one.
SceneValue ExpandSay(const SceneValue& key) {
  SceneValue keys = Shorthand::Parse("{Text: {}}", key);
  keys.items.emplace_back(key).key = "UILocalize";
  return keys;
}

}  // namespace

REGISTER_COMPONENT(UILocalize);
REGISTER_SHORTHAND(say, ExpandSay);

void UILocalize::OnEnable() {
  EventDispatcherExtension::RegisterListener(this, EventID::CHANGE_LANGUAGE,
                                             [this] { OnLocalize(); });
  // The first enabling leaves the lookup to Start.
  if (mStarted_) OnLocalize();
}

void UILocalize::Start() {
  mStarted_ = true;
  OnLocalize();
}

void UILocalize::OnDisable() {
  EventDispatcherExtension::RemoveListener(this, EventID::CHANGE_LANGUAGE);
}

void UILocalize::OnLocalize() {
  // Taken before the first translation overwrites the label, which from then on no longer holds
  // its key.
  if (const Text* label = node()->Get<Text>(); label && key.empty()) key = label->text;
  if (!key.empty()) SetValue(Localization::Get(key));
}

void UILocalize::SetValue(const std::string& value) {
  Text* label = node()->Get<Text>();
  if (!label || value.empty()) return;
  // Only the field's own text part is written through the field; another label inside it, such as
  // a hint, is written directly.
  InputField* field = node()->GetInParent<InputField>();
  (field && field->textComponent == label ? field->text : label->text) = value;
}

void LocalizeAsleep(Node& root) {
  for (UILocalize* label : root.GetAllInChildren<UILocalize>(true)) label->OnLocalize();
}
