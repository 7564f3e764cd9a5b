// SysUtils' string routines: case, comparison, trimming, quoting, search
// and replace, line breaks, identifiers, double-byte positions and file
// name parts.
#include <initializer_list>
#include <string>
#include <utility>

#include "pascal/compiler.h"
#include "pascal/library.h"
#include "rtl/byte_type.h"
#include "rtl/case_mapping.h"
#include "rtl/file_names.h"
#include "rtl/identifiers.h"
#include "rtl/line_breaks.h"
#include "rtl/quoting.h"
#include "rtl/string_search.h"
#include "rtl/substrings.h"

namespace vx::pascal {

namespace {

// The characters of a `set of Char` argument, in code order.
std::string charSetText(const Call& k, int i) {
  // Each index of v.set whose flag is on becomes the character with that code. For example, a set
  // holding 'a' and ' ' yields " a": the space comes first because code 32 is below 97.
  const ScriptValue v = k.value(i);
  std::string chars;
  for (size_t c = 0; c < v.set.size(); ++c)
    if (v.set[c]) chars += char(c);
  return chars;
}

using StringMap = std::string (*)(std::string_view);

// Functions of one String to another, by declaration.
void addStringMaps(Compiler& c, std::initializer_list<std::pair<const char*, StringMap>> maps) {
  // Each closure keeps its own copy of the function pointer, so the routine stays usable after the
  // initializer list that held it is gone. Every routine reads argument 0 as a String and returns
  // map's result.
  for (const auto& [decl, map] : maps)
    c.addFunction(decl, [map = map](Call& k) { k.returnString(map(k.string(0))); });
}

// Registers case mapping, trimming, QuotedStr and the comparisons. CompareStr and its like hand
// back the rtl result unchanged. The Same* tests pass a bool through returnOrdinal, so True
// arrives as 1 and False as 0.
void registerCase(Compiler& c) {
  // Captures the compiler by reference, so it is only usable while registerCase runs. It moves
  // each routine into the compiler.
  auto fn = [&](const char* decl, NativeRoutine r) { c.addFunction(decl, std::move(r)); };
  // Trimming and QuotedStr share this table with the case maps because they have the same
  // one-String-in, one-String-out shape.
  addStringMaps(c, {
                       {"function UpperCase(const S: String): String;", rtl::upperCase},
                       {"function LowerCase(const S: String): String;", rtl::lowerCase},
                       {"function AnsiUpperCase(const S: String): String;", rtl::ansiUpperCase},
                       {"function AnsiLowerCase(const S: String): String;", rtl::ansiLowerCase},
                       {"function Trim(const S: String): String;", rtl::trim},
                       {"function TrimLeft(const S: String): String;", rtl::trimLeft},
                       {"function TrimRight(const S: String): String;", rtl::trimRight},
                       {"function QuotedStr(const S: String): String;", rtl::quotedStr},
                   });
  using Compare = int (*)(std::string_view, std::string_view);
  // clang-format off
  const std::pair<const char*, Compare> compares[] = {
      {"function CompareStr(const S1, S2: String): Integer;", rtl::compareStr},
      {"function CompareText(const S1, S2: String): Integer;", rtl::compareText},
      {"function AnsiCompareStr(const S1, S2: String): Integer;", rtl::ansiCompareStr},
      {"function AnsiCompareText(const S1, S2: String): Integer;", rtl::ansiCompareText},
  };
  // clang-format on
  for (const auto& [decl, compare] : compares)
    fn(decl, [compare = compare](Call& k) { k.returnOrdinal(compare(k.string(0), k.string(1))); });
  using Same = bool (*)(std::string_view, std::string_view);
  // clang-format off
  const std::pair<const char*, Same> sames[] = {
      {"function SameText(const S1, S2: String): Boolean;", rtl::sameText},
      {"function AnsiSameText(const S1, S2: String): Boolean;", rtl::ansiSameText},
      {"function AnsiSameStr(const S1, S2: String): Boolean;", rtl::ansiSameStr},
  };
  // clang-format on
  for (const auto& [decl, same] : sames)
    fn(decl, [same = same](Call& k) { k.returnOrdinal(same(k.string(0), k.string(1))); });
}

// Registers StringReplace with its flag types, plus the delimiter, position and identifier tests;
// each one forwards its arguments positionally to the rtl routine of the same role.
void registerSearch(Compiler& c) {
  auto fn = [&](const char* decl, NativeRoutine r) { c.addFunction(decl, std::move(r)); };
  // The flag enum and its set type are added ahead of the StringReplace declaration that names
  // TReplaceFlags.
  c.addType("TReplaceFlag", "(rfReplaceAll, rfIgnoreCase)");
  c.addType("TReplaceFlags", "set of TReplaceFlag");
  fn("function StringReplace(const S, OldPattern, NewPattern: String; Flags: TReplaceFlags): "
     "String;",
     [](Call& k) {
       // Set index 0 is rfReplaceAll and index 1 is rfIgnoreCase, by their ordinal in
       // TReplaceFlag. For example, [rfIgnoreCase] reaches rtl::stringReplace as {false, true}.
       const ScriptValue flags = k.value(3);
       k.returnString(
           rtl::stringReplace(k.string(0), k.string(1), k.string(2), {flags.set[0], flags.set[1]}));
     });
  fn("function AnsiPos(const Substr, S: String): Integer;",
     [](Call& k) { k.returnOrdinal(rtl::ansiPos(k.string(0), k.string(1))); });
  fn("function IsDelimiter(const Delimiters, S: String; Index: Integer): Boolean;",
     [](Call& k) { k.returnOrdinal(rtl::isDelimiter(k.string(0), k.string(1), k.ordinal(2))); });
  fn("function LastDelimiter(const Delimiters, S: String): Integer;",
     [](Call& k) { k.returnOrdinal(rtl::lastDelimiter(k.string(0), k.string(1))); });
  // AllowDots is read with boolean(1) like any other argument; when the script omits it, the
  // declared default False applies.
  fn("function IsValidIdent(const Ident: String; AllowDots: Boolean = False): Boolean;",
     [](Call& k) { k.returnOrdinal(rtl::isValidIdent(k.string(0), k.boolean(1))); });
}

// Registers quoting with an explicit quote character, the line-break constant and conversion, and
// two WrapText overloads.
void registerQuotingAndLines(Compiler& c) {
  auto fn = [&](const char* decl, NativeRoutine r) { c.addFunction(decl, std::move(r)); };
  // Quote arrives as a Char ordinal and is narrowed to char before it reaches the rtl.
  fn("function AnsiQuotedStr(const S: String; Quote: Char): String;",
     [](Call& k) { k.returnString(rtl::ansiQuotedStr(k.string(0), char(k.ordinal(1)))); });
  fn("function AnsiDequotedStr(const S: String; AQuote: Char): String;",
     [](Call& k) { k.returnString(rtl::ansiDequotedStr(k.string(0), char(k.ordinal(1)))); });
  // The constant's text uses Pascal's #nn character notation, so sLineBreak is CR followed by LF.
  c.addConstant("sLineBreak", "String", "#13#10");
  c.addType("TTextLineBreakStyle", "(tlbsLF, tlbsCRLF)");
  // TSysCharSet is added before the WrapText declaration that takes a parameter of that type.
  c.addType("TSysCharSet", "set of Char");
  fn("function AdjustLineBreaks(const S: String; Style: TTextLineBreakStyle = tlbsCRLF): String;",
     [](Call& k) {
       // The Style ordinal is cast straight to the rtl enum, so tlbsLF = 0 and tlbsCRLF = 1 must
       // match rtl::TextLineBreakStyle's order.
       k.returnString(rtl::adjustLineBreaks(k.string(0), rtl::TextLineBreakStyle(k.ordinal(1))));
     });
  fn("function WrapText(const Line, BreakStr: String; const BreakChars: TSysCharSet; MaxCol: "
     "Integer): String; overload;",
     [](Call& k) {
       // charSetText turns the BreakChars set into a string of its characters in code order.
       k.returnString(
           rtl::wrapText(k.string(0), k.string(1), charSetText(k, 2), int(k.ordinal(3))));
     });
  // The short form fixes the break string to CR LF and the break characters to space, hyphen and
  // tab. MaxCol defaults to 45.
  fn("function WrapText(const Line: String; MaxCol: Integer = 45): String; overload;", [](Call& k) {
    k.returnString(rtl::wrapText(k.string(0), "\r\n", " -\t", int(k.ordinal(1))));
  });
}

// Registers ByteType and the four byte/character index and length conversions, all taking a String
// and one Integer.
void registerBytePositions(Compiler& c) {
  c.addType("TMbcsByteType", "(mbSingleByte, mbLeadByte, mbTrailByte)");
  // The rtl byte type is returned by its int value, so its order must match mbSingleByte,
  // mbLeadByte, mbTrailByte (0, 1, 2).
  c.addFunction("function ByteType(const S: String; Index: Integer): TMbcsByteType;",
                [](Call& k) { k.returnOrdinal(int(rtl::byteType(k.string(0), k.ordinal(1)))); });
  using Position = std::int64_t (*)(std::string_view, std::int64_t);
  // clang-format off
  const std::pair<const char*, Position> positions[] = {
      {"function ByteToCharIndex(const S: String; Index: Integer): Integer;", rtl::byteToCharIndex},
      {"function CharToByteIndex(const S: String; Index: Integer): Integer;", rtl::charToByteIndex},
      {"function ByteToCharLen(const S: String; MaxLen: Integer): Integer;", rtl::byteToCharLen},
      {"function CharToByteLen(const S: String; MaxLen: Integer): Integer;", rtl::charToByteLen},
  };
  // clang-format on
  for (const auto& [decl, f] : positions)
    c.addFunction(decl, [f = f](Call& k) { k.returnOrdinal(f(k.string(0), k.ordinal(1))); });
}

// Registers the file-name splitting and path-delimiter routines; PathDelim is '/'.
void registerFileNames(Compiler& c) {
  auto fn = [&](const char* decl, NativeRoutine r) { c.addFunction(decl, std::move(r)); };
  c.addConstant("PathDelim", "Char", "'/'");
  // The *Backslash names are bound to the same rtl routines as the *PathDelimiter names, so each
  // pair behaves identically.
  addStringMaps(
      c, {
             {"function ExtractFileName(const FileName: String): String;", rtl::extractFileName},
             {"function ExtractFilePath(const FileName: String): String;", rtl::extractFilePath},
             {"function ExtractFileDir(const FileName: String): String;", rtl::extractFileDir},
             {"function ExtractFileExt(const FileName: String): String;", rtl::extractFileExt},
             {"function IncludeTrailingPathDelimiter(const S: String): String;",
              rtl::includeTrailingPathDelimiter},
             {"function ExcludeTrailingPathDelimiter(const S: String): String;",
              rtl::excludeTrailingPathDelimiter},
             {"function IncludeTrailingBackslash(const S: String): String;",
              rtl::includeTrailingPathDelimiter},
             {"function ExcludeTrailingBackslash(const S: String): String;",
              rtl::excludeTrailingPathDelimiter},
         });
  fn("function ChangeFileExt(const FileName, Extension: String): String;",
     [](Call& k) { k.returnString(rtl::changeFileExt(k.string(0), k.string(1))); });
  // IsPathDelimiter passes "/\\" as the delimiter list, so it accepts either slash, while
  // PathDelim is '/' alone.
  fn("function IsPathDelimiter(const S: String; Index: Integer): Boolean;",
     [](Call& k) { k.returnOrdinal(rtl::isDelimiter("/\\", k.string(0), k.ordinal(1))); });
}

}  // namespace

// Called from registerSystemLibrary. It runs each group of SysUtils routines once, in this order.
void registerStrings(Compiler& c) {
  registerCase(c);
  registerSearch(c);
  registerQuotingAndLines(c);
  registerBytePositions(c);
  registerFileNames(c);
}

}  // namespace vx::pascal
