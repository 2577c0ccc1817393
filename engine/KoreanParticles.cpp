// The final sound of a word, and the particle that follows it.
#include "engine/KoreanParticles.h"

#include <cctype>

namespace wendrup {
namespace {

enum class Ending { Vowel, Rieul, Consonant };

// How a digit or a Latin letter is read ends: 영 일 이 삼 사 오 육 칠 팔 구;
// 엘, 엠, 엔, 알 end in a consonant, the other letters in a vowel.
Ending OfAscii(char c) {
  if (std::isdigit(static_cast<unsigned char>(c))) {
    switch (c) {
      case '1':
      case '7':
      case '8':
        return Ending::Rieul;
      case '0':
      case '3':
      case '6':
        return Ending::Consonant;
      default:
        return Ending::Vowel;
    }
  }
  switch (std::tolower(static_cast<unsigned char>(c))) {
    case 'l':
    case 'r':
      return Ending::Rieul;
    case 'm':
    case 'n':
      return Ending::Consonant;
    default:
      return Ending::Vowel;
  }
}

// The code point that ends at byte `end` (exclusive) of valid UTF-8, and its start.
char32_t LastCodePoint(std::string_view text, size_t end, size_t& start) {
  start = end - 1;
  while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
  const auto b = [&](size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(text[i]));
  };
  const size_t len = end - start;
  if (len == 1) return b(start);
  char32_t code = b(start) & (0x7F >> len);
  for (size_t i = start + 1; i < end; ++i) code = code << 6 | (b(i) & 0x3F);
  return code;
}

Ending EndingOf(std::string_view word) {
  size_t end = word.size();
  while (end > 0) {
    size_t start = 0;
    const char32_t c = LastCodePoint(word, end, start);
    if (c >= 0xAC00 && c <= 0xD7A3) {  // a Hangul syllable: its final consonant
      const int final_consonant = static_cast<int>((c - 0xAC00) % 28);
      if (final_consonant == 0) return Ending::Vowel;
      return final_consonant == 8 ? Ending::Rieul : Ending::Consonant;
    }
    if (c < 0x80 && std::isalnum(static_cast<int>(c))) return OfAscii(static_cast<char>(c));
    if (c == '%') return Ending::Vowel;  // 퍼센트
    // A gloss in parentheses after the word: the particle goes with the word.
    if (c == ')') {
      int depth = 0;
      size_t at = end;
      while (at > 0) {
        --at;
        if (word[at] == ')') ++depth;
        if (word[at] == '(' && --depth == 0) break;
      }
      if (depth == 0 && at > 0) {
        end = at;
        continue;
      }
    }
    end = start;  // quotes and punctuation: look past them
  }
  return Ending::Vowel;
}

}  // namespace

std::string_view ParticleFor(std::string_view word, Particle particle) {
  const Ending ending = EndingOf(word);
  const bool consonant = ending != Ending::Vowel;
  switch (particle) {
    case Particle::Object:
      return consonant ? "을" : "를";
    case Particle::Subject:
      return consonant ? "이" : "가";
    case Particle::Topic:
      return consonant ? "은" : "는";
    case Particle::And:
      return consonant ? "과" : "와";
    case Particle::Toward:
      return ending == Ending::Consonant ? "으로" : "로";
  }
  return {};
}

std::string WithParticle(std::string_view word, Particle particle) {
  std::string text(word);
  text += ParticleFor(word, particle);
  return text;
}

}  // namespace wendrup
