#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"

struct LanguageCfgItem;

// The texts of the game in the player's language. Languages go by the names of the language table's
// columns, such as "English" and "Chinese_TW". Main thread only.
namespace Localization {

// Builds the text tables from the rows of the language table.
void Parse(const std::vector<LanguageCfgItem>& datas);
// In the order of the table's columns; empty until it is parsed.
const std::vector<std::string>& LanguageNames();

// The first call settles it: the stored choice, or else the device's language.
const std::string& Language();
// Stores the choice, but tells only OnLocalize. An unknown name selects the device's language.
void SetLanguage(const std::string& language);
// Goes on to the next language and posts CHANGE_LANGUAGE, which makes every label follow.
void ChangeLanguage();
bool IsRightToLeft();
// Runs after each selection of a language.
Event<>& OnLocalize();

// The text of `key`, or the key itself when there is none.
std::string Get(const std::string& key);
std::string Get(const std::string& key, const std::string& language);

}  // namespace Localization
