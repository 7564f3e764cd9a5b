// The spoken phrases, in the synthesiser's phonetic notation, and the phrase
// that reads out a value.
#pragma once

#include <string>
#include <string_view>

namespace vx::speech {

// Numbered as the program's phrase resources.
enum class Phrase {
  Startup = 64659,        // the main window is first activated
  Closing = 64660,        // the main window is about to close (said waiting)
  ScriptMode = 64661,     // the script window is opened
  MacroStart = 64662,     // macro recording starts
  MacroEnd = 64663,       // macro recording ends
  SearchWindow = 64664,   // the search window is opened
  ReplaceWindow = 64665,  // the replace window is opened
  MutePlea = 64666,       // the mute box is ticked
  Night = 64667,          // the script window opened in the small hours
  NumberTag = 64668,      // opens the number tag of the value read-out
  Error = 64669,          // the value read-out finds an error text
};

std::string_view phraseText(Phrase phrase);

inline constexpr std::string_view kMinusPrefix = "まいなす";
inline constexpr std::string_view kValueEnd = ">+で_ス。";

// The read-out of a field's displayed value: the error phrase when the text
// shows an error, else the number tag around the text without its digit
// group commas, with "まいなす" before it for a negative value.
std::string valuePhrase(std::string_view valueString, bool negative);

// The phrase for opening the script window at a local time of day (seconds
// since midnight): the night phrase, once per run, strictly between
// 02:00:00 and 03:29:59; the script-mode phrase otherwise.
Phrase scriptWindowPhrase(int secondsSinceMidnight, bool& nightPhraseSpoken);

}  // namespace vx::speech
