// Korean particles chosen for the word they follow: 을/를, 이/가, 은/는,
// 와/과, 으로/로, by whether the word as read aloud ends in a consonant.
// Digits and Latin letters are read as Korean reads them ("1" 일, "L" 엘);
// closing quotes and punctuation after the word are looked past, and so is
// a gloss in parentheses ("가족 명세(Self=)가").
#pragma once

#include <string>
#include <string_view>

namespace wendrup {

enum class Particle {
  Object,   // 을 / 를
  Subject,  // 이 / 가
  Topic,    // 은 / 는
  And,      // 과 / 와
  Toward,   // 으로 / 로 (로 also after ㄹ)
};

// The particle alone, as it follows `word`.
std::string_view ParticleFor(std::string_view word, Particle particle);

// `word` with its particle attached, without a blank: "파일을", "--lines가".
std::string WithParticle(std::string_view word, Particle particle);

}  // namespace wendrup
