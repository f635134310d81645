/*
 * Keeps the current language and the texts, by language and key, in one state for the run. Parse
 * fills the tables. A change of language goes through Select, which stores the name, tells
 * TextLayout and then invokes onLocalize. Language settles the choice on first use, and Parse
 * calls it because Get with one argument reads the current name without settling it.
 */
#include "ui/localization/Localization.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "config/tables/LanguageCfg.h"
#include "core/events/EventDispatcherExtension.h"
#include "engine/base/RunState.h"
#include "engine/host/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/TextLayout.h"

namespace {

constexpr char kPreference[] = "Language";

struct Column {
  // Also the stored preference and the key in m_Dic, so renaming a column loses the choice that
  // players stored under the old name.
  const char* name;
  std::string LanguageCfgItem::*text;
  const char* tag;  // As TextLayout knows the language.
  SystemLanguage device;
};

// In the table's order.
constexpr Column kColumns[] = {
    {"English", &LanguageCfgItem::English, "en", SystemLanguage::English},
    {"Chinese_TW", &LanguageCfgItem::Chinese_TW, "zh-TW", SystemLanguage::ChineseTraditional},
    {"Chinese_CH", &LanguageCfgItem::Chinese_CH, "zh-CN", SystemLanguage::ChineseSimplified},
    {"Japanese", &LanguageCfgItem::Japanese, "ja", SystemLanguage::Japanese},
    {"Korean", &LanguageCfgItem::Korean, "ko", SystemLanguage::Korean},
    {"Vietnamese", &LanguageCfgItem::Vietnamese, "vi", SystemLanguage::Vietnamese},
    {"Thai", &LanguageCfgItem::Thai, "th", SystemLanguage::Thai},
    {"Arabic", &LanguageCfgItem::Arabic, "ar", SystemLanguage::Arabic},
    {"Indonesian", &LanguageCfgItem::Indonesian, "id", SystemLanguage::Indonesian},
};

struct Tables {
  std::string mLanguage;  // Empty until it is first asked for.
  std::map<std::string, std::unordered_map<std::string, std::string>> m_Dic;  // Language, key.
  std::vector<std::string> languageNames;
  Event<> onLocalize;
};

Tables& State() { return RunState<Tables>(); }

const Column& DeviceColumn() {
  SystemLanguage device = Application::Language();
  // Plain Chinese counts as Traditional. A device language without a column, such as French, falls
  // to the first one, English.
  if (device == SystemLanguage::Chinese) device = SystemLanguage::ChineseTraditional;
  const auto found = std::ranges::find(kColumns, device, &Column::device);
  return found != std::end(kColumns) ? *found : kColumns[0];
}

void Select(const std::string& language) {
  const auto found = std::ranges::find(kColumns, language, &Column::name);
  // The fallback is stored as well, so a later change of the device's language no longer counts.
  const Column& column = found != std::end(kColumns) ? *found : DeviceColumn();
  // Set before the event runs: a listener that calls Language() must not find it empty and select
  // again.
  State().mLanguage = column.name;
  PlayerPrefs::SetString(kPreference, column.name);
  TextLayout::SetLanguage(column.tag);
  State().onLocalize.Invoke();
}

}  // namespace

namespace Localization {

void Parse(const std::vector<LanguageCfgItem>& datas) {
  Tables& tables = State();
  tables.m_Dic.clear();
  tables.languageNames.clear();
  Language();
  // Without rows the names stay empty too, so ChangeLanguage does nothing and Get returns its key.
  if (datas.empty()) return;
  for (const Column& column : kColumns) {
    tables.languageNames.push_back(column.name);
    auto& texts = tables.m_Dic[column.name];
    // Of two rows with the same ID, emplace keeps the first.
    for (const LanguageCfgItem& row : datas) texts.emplace(row.ID, row.*column.text);
  }
}

const std::vector<std::string>& LanguageNames() { return State().languageNames; }

const std::string& Language() {
  if (State().mLanguage.empty()) Select(PlayerPrefs::GetString(kPreference));
  return State().mLanguage;
}

void SetLanguage(const std::string& language) {
  if (language != State().mLanguage) Select(language);
}

void ChangeLanguage() {
  const std::vector<std::string>& names = LanguageNames();
  if (names.empty()) return;
  const size_t current = std::ranges::find(names, Language()) - names.begin();
  // Wraps round: with nine names, Indonesian at 8 gives (8 + 1) % 9 = 0, which is English.
  SetLanguage(names[(current + 1) % names.size()]);
  // Posted after the switch, so that listeners read the new texts.
  EventDispatcherExtension::PostEvent(nullptr, EventID::CHANGE_LANGUAGE);
}

bool IsRightToLeft() { return Language() == "Arabic"; }

Event<>& OnLocalize() { return State().onLocalize; }

std::string Get(const std::string& key) { return Get(key, State().mLanguage); }

std::string Get(const std::string& key, const std::string& language) {
  const auto table = State().m_Dic.find(language);
  if (table == State().m_Dic.end()) return key;
  const auto text = table->second.find(key);
  // An empty cell gives an empty text, not the key.
  return text == table->second.end() ? key : text->second;
}

}  // namespace Localization
