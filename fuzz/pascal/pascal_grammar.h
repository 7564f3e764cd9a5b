// The grammar random programs are written from, as data: the kinds of value
// an expression can have, the declarations every program starts with, and for
// each kind its literals, assignable places and expression forms; then the
// simple statement forms. program_generator.cpp walks these tables.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace vx::fuzz {

enum class Kind : uint8_t {
  Int,
  Real,
  Str,
  Bool,
  Char,
  Color,
  ColorSet,
  SmallSet,
  Point,
  IntArray,
  Variant,
  Money,
  Wide,
};

// Forms are Pascal text with holes; each hole `%X` is filled with a piece
// generated afresh:
//   %i Integer expression  %r real       %s string     %b Boolean   %c Char
//   %e TColor              %E TColors    %d TDigits    %p TPoint    %a TInts
//   %v Variant             %m Currency   %w WideString
//   %n small count literal (loop bounds, lengths: 0..40)
//   %x array index, mostly inside 0..3 so most runs get past it
//   %A name of an integer array variable (open or dynamic)
//   %I Integer variable or field, %S String variable or field
//   %F name of a routine that fits TIntFunc
std::optional<Kind> kindOfHole(char letter);

struct KindGrammar {
  std::span<const char* const> literals;
  std::span<const char* const> places;  // assignable: fields, elements
  std::span<const char* const> forms;   // operators and calls over holes
};
const KindGrammar& grammarOf(Kind kind);

// A type a parameter, local or global may be declared with.
struct DeclaredType {
  const char* name;
  Kind kind;
};
std::span<const DeclaredType> declaredTypes();

struct GlobalVariable {
  const char* name;
  const char* type;
  Kind kind;
};
// At least one global of every declared type, so that a `var` argument of
// any parameter type can always be found.
std::span<const GlobalVariable> globalVariables();

// Types, constants and helper routines before the generated declarations;
// the globals above are declared after it.
std::string_view programPrologue();
std::string_view helperRoutines();

// Statements that need no structure of their own (calls, Inc, raise, ...).
std::span<const char* const> simpleStatements();
std::span<const char* const> exceptionClasses();
std::span<const char* const> parameterModes();  // "", "var ", "const ", "out "

}  // namespace vx::fuzz
