#pragma once

#include "config/tables/JsonTable.h"

// A text's key, and the text in each language; empty where there is no translation.
struct LanguageCfgItem {
  std::string ID;
  std::string English, Chinese_TW, Chinese_CH, Japanese, Korean, Vietnamese, Thai, Arabic,
      Indonesian;
  JSON_FIELDS(ID, English, Chinese_TW, Chinese_CH, Japanese, Korean, Vietnamese, Thai, Arabic,
              Indonesian);
};

class LanguageCfg : public JsonTable<LanguageCfg, LanguageCfgItem> {};

// "Worksheet 1": the same table under the name that a spreadsheet exports it by.
struct 工作表1Item : LanguageCfgItem {};
class 工作表1 : public JsonTable<工作表1, 工作表1Item> {};
