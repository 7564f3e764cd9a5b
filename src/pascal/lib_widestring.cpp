// The string routines scripts call with WideStrings: overloads of the
// AnsiString ones, working on UTF-16 code units so that positions and
// lengths count characters, not CP932 bytes.
#include "pascal/compiler.h"
#include "pascal/library.h"
#include "rtl/wide_substrings.h"

namespace vx::pascal {

// Registers WideString overloads of script string routines with the compiler, pairing each Pascal
// declaration with a native routine that reads its arguments through the call, runs the matching
// rtl wide routine and returns the result as a WideString or ordinal. Delete and Insert take their
// string as a var parameter, so each copies that argument into a local UTF-16 string, edits the
// copy and writes it back with setWide at the same index (0 for Delete, 1 for Insert). __CopyWide
// takes Int64 index and count, while Delete and Insert take Integer.
void registerWideStrings(Compiler& c) {
  auto fn = [&](const char* decl, NativeRoutine r) { c.addFunction(decl, std::move(r)); };
  fn("function __CopyWide(const S: WideString; Index, Count: Int64): WideString;",
     [](Call& k) { k.returnWide(rtl::copyWide(k.wide(0), k.ordinal(1), k.ordinal(2))); });
  fn("function Pos(const SubStr, S: WideString): Integer; overload;",
     [](Call& k) { k.returnOrdinal(rtl::posWide(k.wide(0), k.wide(1))); });
  fn("procedure Delete(var S: WideString; Index, Count: Integer); overload;", [](Call& k) {
    std::u16string s = k.wide(0);
    rtl::deleteWide(s, k.ordinal(1), k.ordinal(2));
    k.setWide(0, s);
  });
  fn("procedure Insert(const Source: WideString; var S: WideString; Index: Integer); overload;",
     [](Call& k) {
       std::u16string s = k.wide(1);
       rtl::insertWide(k.wide(0), s, k.ordinal(2));
       k.setWide(1, s);
     });
  fn("function UpperCase(const S: WideString): WideString; overload;",
     [](Call& k) { k.returnWide(rtl::upperCaseWide(k.wide(0))); });
  fn("function LowerCase(const S: WideString): WideString; overload;",
     [](Call& k) { k.returnWide(rtl::lowerCaseWide(k.wide(0))); });
  fn("function Trim(const S: WideString): WideString; overload;",
     [](Call& k) { k.returnWide(rtl::trimWide(k.wide(0))); });
  fn("function TrimLeft(const S: WideString): WideString; overload;",
     [](Call& k) { k.returnWide(rtl::trimLeftWide(k.wide(0))); });
  fn("function TrimRight(const S: WideString): WideString; overload;",
     [](Call& k) { k.returnWide(rtl::trimRightWide(k.wide(0))); });
}

}  // namespace vx::pascal
