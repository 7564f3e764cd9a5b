// The grammar tables: what the engine's Delphi dialect accepts, arranged so
// that most generated programs compile and run far enough to matter, with
// edge values (MaxInt, 1e300, #0, empty sets and strings) among the literals.
#include "pascal_grammar.h"

#include <array>
#include <utility>

namespace vx::fuzz {

namespace {

// Literals fit every integer type a hole may meet, even ShortInt and Byte:
// the compiler rightly rejects a constant outside its target's range. Edge
// values reach variables of wide types through the simple statements.
constexpr const char* kIntLiterals[] = {"0",
                                        "1",
                                        "-1",
                                        "2",
                                        "3",
                                        "7",
                                        "42",
                                        "100",
                                        "127",
                                        "CLimit",
                                        "$7F",
                                        "Ord(High(TColor))",
                                        "SizeOf(TPoint)"};
// Assignable Integer places that place() fills when no Integer variable fits, or on 35 percent of
// draws. `%x` is mostly 0..3, so `grid1[%x + 1, %x]` lands in TGrid's 1..4 first dimension and
// 0..3 second one, and `pts1[%x]` fits TPoints' 0..3. `shape1.Bits` is the Int64 arm of the
// variant record. `pi1^` and `pp1^.X` reach through whatever the simple statements last stored in
// those pointers. `obj1.Count` reads a TCounter field.
constexpr const char* kIntPlaces[] = {"pt1.X",    "pt2.Y",      "grid1[%x + 1, %x]",
                                      "dyn1[%x]", "pts1[%x].Y", "shape1.Bits",
                                      "pi1^",     "pp1^.X",     "obj1.Count"};
// clang-format off
constexpr const char* kIntForms[] = {
    "(%i + %i)", "(%i - %i)", "(%i * %i)", "(%i div %i)", "(%i mod %i)", "(%i and %i)", "(%i or %i)",
    "(%i xor %i)", "(%i shl %n)", "(%i shr %n)", "-%i", "not %i", "Abs(%i)", "Sqr(%i)", "Succ(%i)",
    "Pred(%i)", "Length(%s)", "Length(%A)", "High(%A)", "Low(%A)", "%A[%x]", "Ord(%c)", "Ord(%e)",
    "Ord(%b)", "Integer(%e)", "Pos(%s, %s)", "PosEx(%s, %s, %i)", "StrToIntDef(%s, %i)", "StrToInt(%s)",
    "Trunc(%r)", "Round(%r)", "Floor(%r)", "Ceil(%r)", "Min(%i, %i)", "Max(%i, %i)", "Sign(%r)",
    "Random(%n + 1)", "RandomRange(%i, %i)", "sl1.Count", "sl1.IndexOf(%s)", "CPrimes[%x]", "f1(%i)",
    "%F(%i)", "Length(sl1.Text)", "pi1^", "obj1.Twice(%i)",
    "Integer(sl1.Objects[%x])", "SizeOf(TShape)", "LastDelimiter(%s, %s)", "CompareStr(%s, %s)", "Byte(%i)", "Word(%i)",
    "ShortInt(%i)", "Int64(%i) * %i", "VarType(%v)", "DayOf(%r)", "High(grid1)", "Length(CPrimes)"};
// clang-format on

constexpr const char* kRealPlaces[] = {"shape1.W", "shape1.R"};
// Real literals put magnitudes near the Double limits (1e300, 1e-300) beside plain values. `3` is
// an integer literal standing where a real is expected. `CReal` is the prologue constant 2.5, and
// `Pi` is a built-in function.
constexpr const char* kRealLiterals[] = {"0.0",    "1.5",    "-2.25",        "1e10",  "1e300",
                                         "-1e300", "1e-300", "Pi",           "CReal", "0.1",
                                         "3",      "1E-5",   "123456789.125"};
// clang-format off
constexpr const char* kRealForms[] = {
    "(%r + %r)", "(%r - %r)", "(%r * %r)", "(%r / %r)", "(%i / %i)", "-%r", "Abs(%r)", "Sqr(%r)",
    "Sqrt(%r)", "Sin(%r)", "Cos(%r)", "Tan(%r)", "ArcTan(%r)", "ArcTan2(%r, %r)", "Exp(%r)", "Ln(%r)",
    "Log10(%r)", "Power(%r, %r)", "IntPower(%r, %i)", "Int(%r)", "Frac(%r)", "Hypot(%r, %r)",
    "StrToFloatDef(%s, %r)", "StrToFloat(%s)", "RoundTo(%r, -%n)", "DegToRad(%r)", "%i", "%m",
    "Max(%r, %r)", "shape1.H", "shape1.R", "EncodeDate(2000 + %n, 1 + %n mod 12, 1 + %n mod 28)", "IncDay(%r, %i)"};
// clang-format on

constexpr const char* kStrLiterals[] = {
    "''",         "'a'",   "'hello'", "'123'",      "'-7'",  "'1.5'",   "'x''y'", "#13#10",
    "'abc'#0'd'", "CName", "' pad '", "'%d items'", "'ZZZ'", "'a,b,c'", "'1e400'"};
// `strs1` is a dynamic array that the main block sets to length 4 before any generated statement,
// so an index of 0..3 starts in range until a statement resizes it. `names1` is indexed by TColor,
// so `%e` fits it.
constexpr const char* kStrPlaces[] = {"pt1.Name", "strs1[%x]", "names1[%e]", "pts1[%x].Name"};
// clang-format off
constexpr const char* kStrForms[] = {
    "(%s + %s)", "(%s + %c)", "IntToStr(%i)", "FloatToStr(%r)", "Copy(%s, %i, %i)", "UpperCase(%s)",
    "LowerCase(%s)", "Trim(%s)", "TrimLeft(%s)", "TrimRight(%s)", "StringOfChar(%c, %n)",
    "QuotedStr(%s)", "Format('%%d-%%s', [%i, %s])", "Format(%s, [%i])", "Format('%%8.3f', [%r])",
    "DupeString(%s, %n)", "ReverseString(%s)", "IntToHex(%i, %n)", "BoolToStr(%b, True)",
    "LeftStr(%s, %i)", "RightStr(%s, %i)", "MidStr(%s, %i, %i)", "sl1.Text", "sl1[%x]",
    "sl1.CommaText", "VarToStr(%v)", "FormatFloat('0.00', %r)", "CurrToStr(%m)", "String(%w)",
    "CName[%x + 1]", "%c", "names1[%e]", "CPoint.Name", "strs1[%x]", "E_Message",
    "FormatDateTime('yyyy-mm-dd', %r)", "AnsiUpperCase(%s)", "Chr(%i mod 256)"};
// clang-format on

constexpr const char* kBoolLiterals[] = {"True", "False"};
// clang-format off
constexpr const char* kBoolForms[] = {
    "(%b and %b)", "(%b or %b)", "(%b xor %b)", "not %b", "(%i = %i)", "(%i <> %i)", "(%i < %i)",
    "(%i >= %i)", "(%r > %r)", "(%r <= %r)", "(%s = %s)", "(%s < %s)", "(%c = %c)", "(%c > %c)",
    "(%e = %e)", "(%e < %e)", "(%E = %E)", "(%E <= %E)", "(%E >= %E)", "(%d <> %d)", "(%e in %E)",
    "(%x in %d)", "(%i in [1, 3, 5..9])", "(%c in ['a'..'z', '0'])", "Odd(%i)", "SameText(%s, %s)",
    "Assigned(sl1)", "Assigned(f1)", "VarIsNull(%v)", "VarIsEmpty(%v)", "(%v = %v)", "(%m > %m)",
    "(pt1.X = pt2.X)", "Assigned(pp1)", "(pi1 = nil)", "(pi1 = @i1)", "Assigned(obj1)",
    "Assigned(h1)", "(obj1 is TCounter)", "(sl1.Objects[%x] is TCounter)", "AnsiStartsStr(%s, %s)", "IsLeapYear(2000 + %n)", "(%w = %w)", "(%p.X < %i)"};
// clang-format on

constexpr const char* kCharLiterals[] = {"'a'", "'Z'", "#0", "#255", "' '", "'9'"};
// Strings index from 1, so `+ 1` turns the usual 0..3 of `%x` into 1..4. `Chr(%i mod 256)` and
// `Char(65 + %n)` turn integers into characters, and `Succ` and `Pred` step from a character hole.
constexpr const char* kCharForms[] = {"UpCase(%c)", "Chr(%i mod 256)", "Succ(%c)",     "Pred(%c)",
                                      "%S[%x + 1]", "Char(65 + %n)",   "CName[%x + 1]"};

// The four members of TColor as the prologue declares them, in ordinal order 0..3.
constexpr const char* kColorLiterals[] = {"clRed", "clGreen", "clBlue", "clBlack"};
// `mod 4` and `%x` steer the cast toward the four ordinals of TColor. `High(TColor)` and
// `Low(TColor)` give clBlack and clRed.
constexpr const char* kColorForms[] = {"TColor(%i mod 4)", "Succ(%e)",    "Pred(%e)",
                                       "High(TColor)",     "Low(TColor)", "TColor(%x)"};

// `[]` is the empty set. `[clRed..clBlue]` covers the first three members by range.
constexpr const char* kColorSetLiterals[] = {"[]", "[clRed]", "[clRed..clBlue]",
                                             "[clGreen, clBlack]"};
// On sets, `+`, `*` and `-` are union, intersection and difference. The last three forms build a
// set from one or two TColor holes.
constexpr const char* kColorSetForms[] = {"(%E + %E)", "(%E * %E)", "(%E - %E)",
                                          "[%e]",      "[%e..%e]",  "[%e, %e]"};

// TDigits is `set of TSmall` with TSmall = 0..31, so `[0..31]` is the full set and `[]` the empty
// one.
constexpr const char* kSmallSetLiterals[] = {"[]", "[0]", "[1, 3, 5]", "[0..31]", "[2..7]"};
// With `%x` at its usual 0..3, `[%x, %x + 4]` stays within 0..7, inside TSmall's 0..31. For
// example `%x` = 3 gives `[3, 3 + 4]`.
constexpr const char* kSmallSetForms[] = {"(%d + %d)", "(%d * %d)", "(%d - %d)",
                                          "[%x]",      "[%x..%x]",  "[%x, %x + 4]"};

// CPoint is the typed record constant with X 1, Y 2 and Name 'origin'.
constexpr const char* kPointLiterals[] = {"CPoint"};
// The only assignable TPoint place besides the globals pt1 and pt2. TPoints is array[0..3],
// matching the usual range of `%x`.
constexpr const char* kPointPlaces[] = {"pts1[%x]"};
// MakePoint, from the helper routines, returns a TPoint built from two Integer holes and a string
// hole.
constexpr const char* kPointForms[] = {"pts1[%x]", "MakePoint(%i, %i, %s)"};

// MakeInts(0) calls SetLength(Result, 0), and its loop `for k := 0 to -1` runs no times, so it
// yields an empty dynamic array.
constexpr const char* kIntArrayLiterals[] = {"MakeInts(0)"};
// MakeInts(n) yields the squares of 0..n-1, e.g. MakeInts(3) gives 0, 1, 4. The Copy forms take
// slices of dyn1 whose bounds come from holes.
constexpr const char* kIntArrayForms[] = {"Copy(dyn1, %i, %i)", "Copy(dyn1, %n)", "MakeInts(%n)"};

// Null and Unassigned are the two empty Variant states. The third literal is a variant array whose
// elements have three different types.
constexpr const char* kVariantLiterals[] = {"Null", "Unassigned", "VarArrayOf([1, 'two', 3.5])"};
// The forms `%i`, `%r`, `%s`, `%b` and `%m` let a value of another kind become a Variant. The
// operator forms then mix those values, so their types are resolved only at run time.
// `VarAsType(%v, varString)` forces a conversion to string.
constexpr const char* kVariantForms[] = {"%i",
                                         "%r",
                                         "%s",
                                         "%b",
                                         "(%v + %v)",
                                         "(%v * %v)",
                                         "(%v - %v)",
                                         "(%v / %v)",
                                         "(%v div %v)",
                                         "-%v",
                                         "VarArrayOf([%i, %s, %r])",
                                         "VarAsType(%v, varString)",
                                         "%m"};

// 922337203685477.5807 is the largest Currency value, beside zero, a small fraction and a negative
// one.
constexpr const char* kMoneyLiterals[] = {"0", "1.25", "-99.99", "922337203685477.5807"};
// Currency arithmetic mixes with integers through `(%m * %i)` and `%i`. The last two forms convert
// from a string, with a default of 0, and from a real.
constexpr const char* kMoneyForms[] = {"(%m + %m)",      "(%m * %i)", "(%m - %m)",
                                       "(%m / %m)",      "%i",        "StrToCurrDef(%s, 0)",
                                       "FloatToCurr(%r)"};

// Besides the empty and a short plain literal, the third literal is two characters given by
// hexadecimal codes above the one-byte range.
constexpr const char* kWideLiterals[] = {"''", "'wide'", "#$3042#$3044"};
// `WideString(%s)` and the mixed concatenation convert ordinary strings into WideString, so both
// string kinds meet in one expression.
constexpr const char* kWideForms[] = {"(%w + %w)", "WideString(%s)", "Copy(%w, %i, %i)",
                                      "WideString(UpperCase(%s)) + %w"};

// clang-format off
constexpr std::array<KindGrammar, 13> kGrammar = {{
    {kIntLiterals, kIntPlaces, kIntForms},
    {kRealLiterals, kRealPlaces, kRealForms},
    {kStrLiterals, kStrPlaces, kStrForms},
    {kBoolLiterals, {}, kBoolForms},
    {kCharLiterals, {}, kCharForms},
    {kColorLiterals, {}, kColorForms},
    {kColorSetLiterals, {}, kColorSetForms},
    {kSmallSetLiterals, {}, kSmallSetForms},
    {kPointLiterals, kPointPlaces, kPointForms},
    {kIntArrayLiterals, {}, kIntArrayForms},
    {kVariantLiterals, {}, kVariantForms},
    {kMoneyLiterals, {}, kMoneyForms},
    {kWideLiterals, {}, kWideForms},
}};
// clang-format on
static_assert(kGrammar.size() == size_t(Kind::Wide) + 1, "one grammar per kind");

// clang-format off
constexpr std::pair<char, Kind> kHoles[] = {
    {'i', Kind::Int},      {'r', Kind::Real},     {'s', Kind::Str},      {'b', Kind::Bool},
    {'c', Kind::Char},     {'e', Kind::Color},    {'E', Kind::ColorSet}, {'d', Kind::SmallSet},
    {'p', Kind::Point},    {'a', Kind::IntArray}, {'v', Kind::Variant},  {'m', Kind::Money},
    {'w', Kind::Wide}};
// clang-format on

// clang-format off
constexpr DeclaredType kDeclaredTypes[] = {
    {"Integer", Kind::Int},     {"Int64", Kind::Int},        {"Byte", Kind::Int},
    {"Word", Kind::Int},        {"Cardinal", Kind::Int},     {"ShortInt", Kind::Int},
    {"Double", Kind::Real},     {"Extended", Kind::Real},    {"Single", Kind::Real},
    {"String", Kind::Str},      {"Boolean", Kind::Bool},     {"Char", Kind::Char},
    {"TColor", Kind::Color},    {"TColors", Kind::ColorSet}, {"TDigits", Kind::SmallSet},
    {"TPoint", Kind::Point},    {"TInts", Kind::IntArray},   {"Variant", Kind::Variant},
    {"Currency", Kind::Money},  {"WideString", Kind::Wide}};
// clang-format on

// clang-format off
constexpr GlobalVariable kGlobals[] = {
    {"i1", "Integer", Kind::Int},     {"i2", "Integer", Kind::Int},      {"l1", "Int64", Kind::Int},
    {"b1", "Byte", Kind::Int},        {"w1", "Word", Kind::Int},         {"c1", "Cardinal", Kind::Int},
    {"sh1", "ShortInt", Kind::Int},   {"r1", "Double", Kind::Real},      {"r2", "Double", Kind::Real},
    {"x1", "Extended", Kind::Real},   {"g1", "Single", Kind::Real},      {"s1", "String", Kind::Str},
    {"s2", "String", Kind::Str},      {"ok1", "Boolean", Kind::Bool},    {"ch1", "Char", Kind::Char},
    {"col1", "TColor", Kind::Color},  {"cols1", "TColors", Kind::ColorSet}, {"dig1", "TDigits", Kind::SmallSet},
    {"pt1", "TPoint", Kind::Point},   {"pt2", "TPoint", Kind::Point},    {"dyn1", "TInts", Kind::IntArray},
    {"v1", "Variant", Kind::Variant}, {"v2", "Variant", Kind::Variant},  {"cu1", "Currency", Kind::Money},
    {"ws1", "WideString", Kind::Wide}};
// clang-format on

constexpr std::string_view kPrologue =
    "type\n"
    "  TColor = (clRed, clGreen, clBlue, clBlack);\n"
    "  TColors = set of TColor;\n"
    "  TSmall = 0..31;\n"
    "  TDigits = set of TSmall;\n"
    "  TPoint = record\n"
    "    X, Y: Integer;\n"
    "    Name: String;\n"
    "  end;\n"
    "  TPoints = array[0..3] of TPoint;\n"
    "  TGrid = array[1..4, 0..3] of Integer;\n"
    "  TInts = array of Integer;\n"
    "  TStrs = array of String;\n"
    "  TIntFunc = function(x: Integer): Integer;\n"
    "  TShape = record\n"
    "    Name: String;\n"
    "    case Kind: Integer of\n"
    "      0: (W, H: Double);\n"
    "      1: (R: Double);\n"
    "      2: (Bits: Int64);\n"
    "  end;\n"
    "  PInt = ^Integer;\n"
    "  PPoint = ^TPoint;\n"
    "  TBump = procedure(n: Integer) of object;\n"
    "  TCounter = class\n"
    "    Count: Integer;\n"
    "    constructor Create(start: Integer);\n"
    "    destructor Destroy; override;\n"
    "    procedure Bump(n: Integer); virtual;\n"
    "    function Twice(n: Integer): Integer;\n"
    "  end;\n"
    "const\n"
    "  CLimit = 10;\n"
    "  CName = 'abc';\n"
    "  CReal = 2.5;\n"
    "  CPrimes: array[0..4] of Integer = (2, 3, 5, 7, 11);\n"
    "  CPoint: TPoint = (X: 1; Y: 2; Name: 'origin');\n"
    "var\n"
    "  pts1: TPoints;\n"
    "  grid1: TGrid;\n"
    "  strs1: TStrs;\n"
    "  dpts1: array of TPoint;\n"
    "  names1: array[TColor] of String;\n"
    "  sl1: TStringList;\n"
    "  f1: TIntFunc;\n"
    "  E_Message: String;\n"
    "  k1, k2, k3: Integer;\n"
    "  shape1: TShape;\n"
    "  pi1: PInt;\n"
    "  pp1: PPoint;\n"
    "  obj1: TCounter;\n"
    "  h1: TBump;\n"
    "  tl1: TList;\n"
    "  ol1: TObjectList;\n";

// Helper routines emitted after the globals and declarations, since they use dyn1, strs1, dpts1,
// obj1, k2, k3, sl1, tl1 and ol1. DropAll clears or shrinks the arrays and frees obj1, then
// returns its argument. Simple statements such as `dpts1[%x].X := DropAll(%i)` therefore index an
// array in the same statement that drops it. SetAfterDrop writes through its `var` parameter after
// the drop. TCounter.Create raises ERangeError on a negative start, and Destroy counts
// destructions in k3. COps[1] is nil, which is why the simple statement checks it with Assigned
// before calling. ComparePtrs advances the global k2 and returns k2 mod 3 - 1, cycling 0, 1, -1
// for k2 = 1, 2, 3. Both compare functions free obj1, tl1 or sl1 or alter a list at multiples of
// 5, 11, 13, 17 or 19.
constexpr std::string_view kHelpers =
    "function DropAll(n: Integer): Integer;\n"
    "begin\n"
    "  strs1 := nil;\n"
    "  dyn1 := nil;\n"
    "  SetLength(dpts1, n mod 3);\n"
    "  FreeAndNil(obj1);\n"
    "  Result := n;\n"
    "end;\n"
    "\n"
    "procedure SetAfterDrop(var x: Integer; n: Integer);\n"
    "begin\n"
    "  DropAll(n);\n"
    "  x := n;\n"
    "end;\n"
    "\n"
    "function Twice(x: Integer): Integer;\n"
    "begin\n"
    "  Result := x * 2;\n"
    "end;\n"
    "\n"
    "function MakePoint(x, y: Integer; const name: String): TPoint;\n"
    "begin\n"
    "  Result.X := x;\n"
    "  Result.Y := y;\n"
    "  Result.Name := name;\n"
    "end;\n"
    "\n"
    "function MakeInts(n: Integer): TInts;\n"
    "var k: Integer;\n"
    "begin\n"
    "  SetLength(Result, n);\n"
    "  for k := 0 to n - 1 do Result[k] := k * k;\n"
    "end;\n"
    "\n"
    "constructor TCounter.Create(start: Integer);\n"
    "begin\n"
    "  if start < 0 then raise ERangeError.Create('negative start');\n"
    "  Count := start;\n"
    "end;\n"
    "\n"
    "destructor TCounter.Destroy;\n"
    "begin\n"
    "  Inc(k3);\n"
    "  inherited;\n"
    "end;\n"
    "\n"
    "procedure TCounter.Bump(n: Integer);\n"
    "begin\n"
    "  Count := Count + n;\n"
    "end;\n"
    "\n"
    "function TCounter.Twice(n: Integer): Integer;\n"
    "begin\n"
    "  Result := 2 * n + Count;\n"
    "end;\n"
    "\n"
    "const\n"
    "  COp: TIntFunc = Twice;\n"
    "  COps: array[0..1] of TIntFunc = (Twice, nil);\n"
    "  CKind: TClass = TCounter;\n"
    "\n"
    "// Compare functions that free what the lists hold, or change the lists,\n"
    "// in the middle of a sort.\n"
    "function ComparePtrs(Item1, Item2: Pointer): Integer;\n"
    "begin\n"
    "  Inc(k2);\n"
    "  if k2 mod 5 = 0 then FreeAndNil(obj1);\n"
    "  if (k2 mod 13 = 0) and Assigned(tl1) then tl1.Delete(0);\n"
    "  if (k2 mod 17 = 0) and Assigned(ol1) then ol1.Clear;\n"
    "  Result := k2 mod 3 - 1;\n"
    "end;\n"
    "\n"
    "function CompareLines(List: TStringList; Index1, Index2: Integer): Integer;\n"
    "begin\n"
    "  Inc(k2);\n"
    "  if k2 mod 11 = 0 then List.Delete(Index1);\n"
    "  if k2 mod 19 = 0 then FreeAndNil(sl1);\n"
    "  Result := CompareStr(List[Index1], List[Index2]);\n"
    "end;\n";

// clang-format off
constexpr const char* kSimpleStatements[] = {
    "Inc(%I)", "Inc(%I, %i)", "Dec(%I)", "Dec(%I, %n)", "Include(cols1, %e)", "Exclude(cols1, %e)",
    "Include(dig1, %x)", "Exclude(dig1, %i)", "SetLength(dyn1, %n)", "SetLength(strs1, %n)",
    "SetLength(%S, %n)", "Delete(%S, %i, %i)", "Insert(%s, %S, %i)", "sl1.Add(%s)", "sl1.Clear",
    "sl1.Sort", "sl1.Delete(%x)", "sl1.Insert(%x, %s)", "sl1.Text := %s", "sl1.CommaText := %s",
    "sl1.Exchange(%x, %x)", "sl1[%x] := %s", "Writeln(%s)", "Val(%s, i1, i2)", "Val(%s, r1, i2)",
    "Str(%i, s1)", "Str(%r:10:3, s2)", "pt1 := %p", "pts1[%x] := pt2", "dyn1 := %a", "f1 := @Twice",
    "f1 := @%F", "f1 := nil", "v1 := VarArrayOf([%i, %s, %r])", "v2 := %v", "raise Exception.Create(%s)",
    "raise EConvertError.Create(%s)", "raise ERangeError.Create(%s)", "with pt1 do X := %i",
    "with pts1[%x] do begin Y := %i; Name := %s + Name end", "Randomize", "SetLength(s1, %n)",
    "grid1[%x + 1, %x] := %i", "names1[%e] := %s", "ws1 := %w", "cu1 := %m", "x1 := %r",
    "i1 := %i", "s1 := %s", "i1 := MaxInt", "i2 := Low(Integer)", "l1 := High(Int64)", "l1 := Low(Int64)",
    "c1 := 4294967295", "l1 := 3000000000", "w1 := 65535", "r1 := 1e300", "r2 := -1e-300", "b1 := 255",
    "for k1 in dyn1 do Inc(i1, k1)", "for k1 in CPrimes do SetLength(dyn1, k1)", "for k2 in %A do dyn1 := nil",
    "for ch1 in %s + '' do s2 := s2 + ch1", "for k1 in dig1 do Exclude(dig1, k1 + 1)", "for col1 in cols1 do names1[col1] := %s",
    "for s1 in sl1 do i1 := i1 + Length(s1)", "for s1 in strs1 do SetLength(strs1, %n)", "for k1 in [%x, %i] do Inc(i2)",
    "shape1.Kind := %x", "shape1.R := %r", "shape1.Bits := %i", "shape1.W := %r",
    "New(pp1)", "Dispose(pp1)", "pp1 := nil", "pi1 := @i1", "pi1 := @pts1[%x].X", "pi1 := nil",
    "pp1 := @pts1[%x]", "if Assigned(pi1) then pi1^ := %i", "if Assigned(pp1) then pp1^.Name := %s", "New(pi1)", "Dispose(pi1)",
    "obj1 := TCounter.Create(%i)", "obj1.Free", "FreeAndNil(obj1)", "if Assigned(obj1) then obj1.Bump(%i)", "h1 := obj1.Bump",
    "h1 := nil", "if Assigned(h1) then h1(%i)", "sl1.AddObject(%s, obj1)", "sl1.AddObject(%s, TObject(%i))",
    "TCounter(sl1.Objects[%x]).Bump(%i)", "with obj1 do Free",
    "SetLength(dpts1, %n)", "dpts1[%x].X := DropAll(%i)", "dpts1[%x].Name := IntToStr(DropAll(%i))",
    "i1 := dpts1[%x].Y + DropAll(%i)", "with dpts1[%x] do begin SetLength(dpts1, 0); X := %i end",
    "strs1[%x] := IntToStr(DropAll(%i))", "SetAfterDrop(dyn1[%x], %i)", "SetAfterDrop(dpts1[%x].Y, %i)",
    "if Assigned(obj1) then obj1.Count := DropAll(%i)", "if Assigned(obj1) then SetAfterDrop(obj1.Count, %i)",
    "Write(%s, %i:%n)", "Write(%r:%n:%n, ' ', %b, %c:%i)", "Writeln(%i, ' ', %r:%i, %s:%n)", "Writeln",
    "Writeln(%m:%n:%n, %v, %w, %m:%i)", "Write(%r:%i:%i, %x)", "f1 := COp", "f1 := COps[%x mod 2]",
    "if Assigned(COps[%x mod 2]) then i1 := COps[%x mod 2](%i)", "s1 := CKind.ClassName + CKind.ClassParent.ClassName",
    "ok1 := CKind.InheritsFrom(TObject) and obj1.ClassNameIs(%s)", "(obj1).Bump(%i)", "(sl1 as TStringList).Add(%s)",
    "sl1.CustomSort(CompareLines)",
    "tl1 := TList.Create", "tl1.Free", "FreeAndNil(tl1)", "tl1 := ol1", "tl1.Add(obj1)", "tl1.Add(pi1)",
    "tl1.Add(pp1)", "tl1.Insert(%x, obj1)", "tl1.Delete(%x)", "tl1.Remove(obj1)", "tl1.Extract(obj1)",
    "tl1.Pack", "tl1.Clear", "tl1.Count := %x", "tl1.Capacity := %x", "tl1.Exchange(%x, %x)",
    "tl1.Move(%x, %x)", "tl1.Sort(ComparePtrs)", "tl1[%x] := obj1", "TCounter(tl1[%x]).Bump(%i)",
    "TCounter(tl1.First).Bump(%i)", "if Assigned(tl1) then pi1 := tl1.Last",
    "ol1 := TObjectList.Create", "ol1 := TObjectList.Create(%b)", "ol1.Free", "FreeAndNil(ol1)",
    "ol1.OwnsObjects := %b", "ol1.Add(obj1)", "ol1.Add(TCounter.Create(%i))", "ol1.Add(ol1)",
    "ol1.Add(tl1)", "ol1.Insert(%x, obj1)", "ol1.Delete(%x)", "ol1.Remove(obj1)", "obj1 := TCounter(ol1.Extract(obj1))",
    "ol1.Clear", "ol1.Count := %x", "ol1[%x] := obj1", "ol1.Sort(ComparePtrs)",
    "TCounter(ol1[%x]).Bump(%i)", "if Assigned(ol1) then obj1 := TCounter(ol1.Last)"};
// clang-format on

// clang-format off
constexpr const char* kExceptionClasses[] = {
    "Exception",     "EConvertError", "EDivByZero", "ERangeError",     "EIntError",
    "EMathError",    "EOverflow",     "EInvalidCast", "EAccessViolation", "EStackOverflow",
    "EVariantError", "EListError",    "EStringListError", "EAbort", "EZeroDivide"};
// clang-format on

constexpr const char* kParameterModes[] = {"", "var ", "const ", "out "};

}  // namespace

// Searches kHoles linearly and matches case exactly, so 'e' gives Color and 'E' gives ColorSet.
// Letters outside the table, such as n, x, A, F, I, S and %, give nullopt. Generator::hole handles
// those letters before calling here, and copies any other unknown letter as it stands.
std::optional<Kind> kindOfHole(char letter) {
  for (const auto& [c, kind] : kHoles)
    if (c == letter) return kind;
  return std::nullopt;
}

// Indexes kGrammar by the ordinal of Kind, so kGrammar must list its rows in the enum's order. The
// static_assert checks only the count of rows, not their order.
const KindGrammar& grammarOf(Kind kind) { return kGrammar[size_t(kind)]; }
// anyType picks from these entries uniformly, so with six Integer-like names of twenty, an Int
// kind comes up 6 times in 20.
std::span<const DeclaredType> declaredTypes() { return kDeclaredTypes; }
// Each of the twenty declared type names appears here at least once (Integer i1 through WideString
// ws1). argument() therefore always finds a global for a `var` or `out` parameter once its search
// of the scope falls through.
std::span<const GlobalVariable> globalVariables() { return kGlobals; }
// The prologue ends inside its `var` section, with ol1 as the last entry. program() appends the
// globals right after it as further `name: type;` lines, before the generated declarations.
std::string_view programPrologue() { return kPrologue; }
// Emitted after the generated declarations, because these routines use globals (dyn1, obj1, k2,
// k3) that are declared only after the prologue.
std::string_view helperRoutines() { return kHelpers; }
// Each entry is passed through fill(), so its holes become fresh expressions and its `%I` or `%S`
// becomes an assignable Integer or String place.
std::span<const char* const> simpleStatements() { return kSimpleStatements; }
// tryExcept names one of these classes in each `on E: ... do` handler it writes, and may write up
// to three handlers per block.
std::span<const char* const> exceptionClasses() { return kExceptionClasses; }
// The empty mode passes by value. routine() overrides the drawn mode for an open-array parameter
// with `const ` or the empty mode, and a `const` parameter enters the scope as not assignable.
std::span<const char* const> parameterModes() { return kParameterModes; }

}  // namespace vx::fuzz
