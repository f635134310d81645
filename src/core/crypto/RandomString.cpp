/*
 * Draws each letter from std::random_device over an inclusive range; a size of zero or less gives
 * an empty text.
 */
#include "core/crypto/RandomString.h"

#include <random>

std::string W_SDK::Tools::RandomString(int size, bool lowerCase) {
  std::random_device source;
  std::uniform_int_distribution<int> letter(lowerCase ? 'a' : 'A', lowerCase ? 'z' : 'Z');
  std::string text;
  for (int i = 0; i < size; ++i) text += static_cast<char>(letter(source));
  return text;
}
