/*
 * Cuts a text into phrases that Paragraph then keeps from being broken across lines. Split walks
 * the text with a window of three characters and asks a rule at each place whether a phrase ends
 * there. The phrases are views into the caller's text, which must outlive them, and Paragraph
 * works out offsets from their addresses.
 */
#include "engine/text/Phrases.h"

#include <glib.h>

#include <algorithm>

namespace Phrases {
namespace {

// The characters around a place where a phrase might end.
struct Gap {
  char32_t beforeLast, last, next;
};

bool IsAnyOf(char32_t c, std::u32string_view set) { return set.find(c) != set.npos; }
bool IsIn(char32_t c, GUnicodeScript script) { return g_unichar_get_script(c) == script; }

bool Has(std::string_view text, GUnicodeScript script) {
  for (const char* c = text.data(); c < text.data() + text.size(); c = g_utf8_next_char(c)) {
    if (IsIn(g_utf8_get_char(c), script)) return true;
  }
  return false;
}

// A phrase ends just before `c`, which is `gap.next`. The window starts as zeros, which no rule
// takes for an end, so no empty phrase comes first. An empty text gives one empty phrase.
List Split(std::string_view text, bool (*endsPhrase)(const Gap&)) {
  List phrases;
  Gap gap{};
  const char *begin = text.data(), *end = begin + text.size();
  for (const char* c = begin; c < end; c = g_utf8_next_char(c)) {
    gap = {gap.last, gap.next, g_utf8_get_char(c)};
    if (!endsPhrase(gap)) continue;
    phrases.emplace_back(begin, c);
    begin = c;
  }
  phrases.emplace_back(begin, end);
  return phrases;
}

bool EndsClause(const Gap& gap) {
  // Full-width marks have no space after them, so the clause ends right behind the mark, unless a
  // closing quote or bracket follows that must stay with it.
  if (gap.last != ' ') return IsAnyOf(gap.last, U"。，、！？：") && !IsAnyOf(gap.next, U"」”）");
  // Thai also has spaces around numbers, and before the sign that repeats a word.
  const bool isThaiPause = IsIn(gap.beforeLast, G_UNICODE_SCRIPT_THAI) &&
                           IsIn(gap.next, G_UNICODE_SCRIPT_THAI) && gap.next != U'ๆ';
  return isThaiPause || IsAnyOf(gap.beforeLast, U".,!?:،؟");
}

bool EndsJapaneseWord(const Gap& gap) {
  if (EndsClause(gap)) return true;
  // The polite prefixes belong to the word that follows them.
  if (!IsIn(gap.last, G_UNICODE_SCRIPT_HIRAGANA) || IsAnyOf(gap.last, U"おご")) return false;
  // Punctuation stays with the word before it. The long vowel mark counts as a letter, so it is
  // ruled out by name.
  const bool beginsWord = g_unichar_isalnum(gap.next) && gap.next != U'ー';
  // A word ends where Hiragana gives way to another script, as in 犬が|好き. After を it ends even
  // before more Hiragana, as in 本を|よむ.
  return beginsWord && (gap.last == U'を' || !IsIn(gap.next, G_UNICODE_SCRIPT_HIRAGANA));
}

}  // namespace

List KoreanWords(std::string_view text) {
  List words = Split(text, [](const Gap& gap) { return gap.last == ' '; });
  // Words without Hangul are left out, so they may still be broken by the ordinary rules, and a
  // text with no Korean gives an empty list.
  std::erase_if(words, [](std::string_view word) { return !Has(word, G_UNICODE_SCRIPT_HANGUL); });
  return words;
}

List Clauses(std::string_view text) { return Split(text, EndsClause); }

List Words(std::string_view text) {
  // Hiragana is what marks a text as Japanese. One in Han characters alone goes to KoreanWords and
  // gives no phrases.
  return Has(text, G_UNICODE_SCRIPT_HIRAGANA) ? Split(text, EndsJapaneseWord) : KoreanWords(text);
}

}  // namespace Phrases
