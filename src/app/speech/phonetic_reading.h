// The phrase layer: phrases are written in a phonetic notation (kana with
// marks for accent and phrasing, and a tag for numbers); the synthesiser
// reads plain kana best. This turns the one into the other.
#pragma once

#include <string>
#include <string_view>

namespace vx::speech {

// The number tag: "<NUMK VAL=" number ">".
inline constexpr std::string_view kNumberTagOpen = "<NUMK VAL=";
inline constexpr std::string_view kNumberTagClose = ">";

// Notation to reading text (UTF-8):
// - the accent mark ', the phrase marks / + ; and the devoicing mark _ are
//   dropped ('/' leaves a space, so phrases stay apart);
// - ',' becomes '、' (a pause), a doubled long-vowel mark 'ーー' one 'ー';
// - katakana become hiragana (the notation marks devoiced syllables in
//   katakana, which is not a different sound for the synthesiser);
// - the number tag becomes the number read in Japanese.
std::string toReading(std::string_view notation);

}  // namespace vx::speech
