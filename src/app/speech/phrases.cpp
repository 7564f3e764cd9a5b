// Phrase texts and the value read-out phrase.
#include "app/speech/phrases.h"

namespace vx::speech {

// Gives each phrase's text in the phonetic notation; the NumberTag text is only the opening of the
// tag, which valuePhrase completes.
std::string_view phraseText(Phrase phrase) {
  switch (phrase) {
    case Phrase::Startup: return "ばんとりっくす,きどう/か'ん';りよー。";
    case Phrase::Closing: return "しゅうりよー/しま_ス。";
    case Phrase::ScriptMode: return "すくりぷと/も'ーど+で_ス。";
    case Phrase::MacroStart: return "ま'くろ、きろく/かいし。";
    case Phrase::MacroEnd: return "ま'くろ、きろく/しゆー/りよー。";
    case Phrase::SearchWindow: return "けん'/さ'く'/う'う'いんどーーで_ス。";
    case Phrase::ReplaceWindow: return "ちかんん/う'う'いんどーーで_ス。";
    case Phrase::MutePlea: return "おねがい、だまらせ/ないで。";
    case Phrase::Night: return "あ'、あな'たの/うしろに,な'にか/いる'わ。";
    case Phrase::NumberTag: return "<NUMK VAL=";
    case Phrase::Error: return "え'らー+で_ス。";
  }
  // Reached only for a value outside the named enumerators, such as one cast from an int, and
  // gives an empty text.
  return {};
}

// Example: "-1,234.5" with negative true drops the comma and the leading minus, giving "まいなす<NUMK
// VAL=1234.5>+で_ス。"; the '>' at the start of kValueEnd closes the tag.
std::string valuePhrase(std::string_view valueString, bool negative) {
  // Any occurrence of "Error" wins, so no number tag is built.
  if (valueString.find("Error") != std::string_view::npos)
    return std::string(phraseText(Phrase::Error));
  std::string number;
  for (std::size_t i = 0; i < valueString.size(); ++i) {
    const char c = valueString[i];
    if (c == ',') continue;
    // The sign goes into the spoken prefix; an exponent's own minus
    // ("1.5E-05") is part of the number and must stay.
    const bool exponentSign = i > 0 && (valueString[i - 1] == 'E' || valueString[i - 1] == 'e');
    // With negative false every minus is kept, so the sign stays inside the number.
    if (negative && c == '-' && !exponentSign) continue;
    number += c;
  }
  std::string phrase(negative ? kMinusPrefix : "");
  phrase += phraseText(Phrase::NumberTag);
  phrase += number;
  phrase += kValueEnd;
  return phrase;
}

Phrase scriptWindowPhrase(int secondsSinceMidnight, bool& nightPhraseSpoken) {
  constexpr int kNightFrom = 2 * 3600;                  // 02:00:00
  constexpr int kNightUntil = 3 * 3600 + 29 * 60 + 59;  // 03:29:59
  // The bounds are strict: 7200 (02:00:00) and 12599 (03:29:59) are not night, but 9000 (02:30:00)
  // is.
  const bool night = secondsSinceMidnight > kNightFrom && secondsSinceMidnight < kNightUntil;
  if (!night || nightPhraseSpoken) return Phrase::ScriptMode;
  // The caller keeps this flag for the run; once it is set, later openings get the script-mode
  // phrase.
  nightPhraseSpoken = true;
  return Phrase::Night;
}

}  // namespace vx::speech
