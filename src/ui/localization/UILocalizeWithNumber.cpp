/*
 * Writes the localized text for `key`, a space and the number into the label.
 */
#include "ui/localization/UILocalizeWithNumber.h"

#include "ui/localization/Localization.h"

REGISTER_COMPONENT(UILocalizeWithNumber);

void UILocalizeWithNumber::Show() {
  txtText->text = fmt::format("{} {}", Localization::Get(key), number);
}
