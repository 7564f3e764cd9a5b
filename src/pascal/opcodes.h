// The byte code. Every instruction is one 12-byte word:
//
//    +--------+--------+--------+--------+----------------+
//    |   op   |   A    |   B    |   C    |       D        |
//    +--------+--------+--------+--------+----------------+
//      16 bit   16 bit   16 bit   16 bit     32 bit signed
//
// A, B and C name slots of the current frame (R[x]); D is a jump offset
// (relative to the next instruction), a constant or global index, or an
// immediate. G[x] is a global variable, K[d] a numeric constant, S[d] a
// string constant, T[d] a type, F[d] a script routine, N[d] a native one.
// ".i", ".d", ".x" and ".p" read a slot as Int64, Double, Extended, pointer.
// Integer ops ending in I wrap to 32 bits, in L to 64 bits.
#pragma once

#include <cstdint>

namespace vx::pascal {

#define PASCAL_OPCODES(X)                                                        \
  /* moves and constants */                                                     \
  X(MOVE, "R[A] := R[B]")                                                       \
  X(MOVEREF, "R[A] := R[B] (managed: retain new, release old)")                 \
  X(COPY, "R[A..] := R[B..] as a value of type T[D]")                           \
  X(LOADI, "R[A].i := D")                                                       \
  X(LOADK, "R[A] := K[D]")                                                      \
  X(LOADS, "R[A] := S[D] (managed)")                                            \
  X(LOADNIL, "R[A].p := nil")                                                   \
  X(CLEAR, "release R[A]; R[A].p := nil")                                       \
  X(GETG, "R[A] := G[D]")                                                       \
  X(SETG, "G[D] := R[A]")                                                       \
  X(GETGREF, "R[A] := G[D] (managed)")                                          \
  X(SETGREF, "G[D] := R[A] (managed)")                                          \
  /* addresses */                                                               \
  X(LADDR, "R[A].p := &R[B]")                                                   \
  X(GADDR, "R[A].p := &G[D]")                                                   \
  X(OFFSET, "R[A].p := R[B].p + D slots")                                       \
  X(LOADP, "R[A] := R[B].p[D]")                                                 \
  X(LOADPREF, "R[A] := R[B].p[D] (managed)")                                    \
  X(STOREP, "R[A].p[D] := R[B]")                                                \
  X(STOREPREF, "R[A].p[D] := R[B] (managed)")                                   \
  X(COPYP, "value of type T[D] at R[A].p := value at R[B].p")                   \
  X(FINALP, "release the managed parts of the T[D] value at R[A].p (out parameters)") \
  /* large values: blocks of their own (managed) */                               \
  X(NEWBOX, "R[A] := new zeroed block for a value of type T[D]")                 \
  X(BOXCOPY, "R[A] := new block holding a copy of the T[D] value at R[B].p")     \
  /* integers */                                                                \
  X(ADDI, "R[A].i := int32(R[B].i + R[C].i)")                                   \
  X(SUBI, "R[A].i := int32(R[B].i - R[C].i)")                                   \
  X(MULI, "R[A].i := int32(R[B].i * R[C].i)")                                   \
  X(ADDL, "R[A].i := R[B].i + R[C].i")                                          \
  X(SUBL, "R[A].i := R[B].i - R[C].i")                                          \
  X(MULL, "R[A].i := R[B].i * R[C].i")                                          \
  X(ADDIK, "R[A].i := int32(R[B].i + D)")                                       \
  X(ADDLK, "R[A].i := R[B].i + D")                                              \
  X(DIV, "R[A].i := R[B].i div R[C].i")                                         \
  X(MOD, "R[A].i := R[B].i mod R[C].i")                                         \
  X(NEGI, "R[A].i := int32(-R[B].i)")                                           \
  X(NEGL, "R[A].i := -R[B].i")                                                  \
  X(AND, "R[A].i := R[B].i and R[C].i")                                         \
  X(OR, "R[A].i := R[B].i or R[C].i")                                           \
  X(XOR, "R[A].i := R[B].i xor R[C].i")                                         \
  X(SHLI, "R[A].i := int32(R[B].i shl R[C].i)")                                 \
  X(SHRI, "R[A].i := uint32(R[B].i) shr R[C].i")                                \
  X(SHLL, "R[A].i := R[B].i shl R[C].i")                                        \
  X(SHRL, "R[A].i := uint64(R[B].i) shr R[C].i")                                \
  X(NOT, "R[A].i := not R[B].i")                                                \
  X(NOTB, "R[A].i := 1 - R[B].i")                                               \
  X(WRAP, "R[A].i := R[B].i cut to the ordinal type T[D]")                      \
  /* floating point */                                                          \
  X(ADDD, "R[A].d := R[B].d + R[C].d")                                          \
  X(SUBD, "R[A].d := R[B].d - R[C].d")                                          \
  X(MULD, "R[A].d := R[B].d * R[C].d")                                          \
  X(DIVD, "R[A].d := R[B].d / R[C].d")                                          \
  X(NEGD, "R[A].d := -R[B].d")                                                  \
  X(ADDX, "R[A].x := R[B].x + R[C].x")                                          \
  X(SUBX, "R[A].x := R[B].x - R[C].x")                                          \
  X(MULX, "R[A].x := R[B].x * R[C].x")                                          \
  X(DIVX, "R[A].x := R[B].x / R[C].x")                                          \
  X(NEGX, "R[A].x := -R[B].x")                                                  \
  X(ITOD, "R[A].d := R[B].i")                                                   \
  X(ITOX, "R[A].x := R[B].i")                                                   \
  X(DTOX, "R[A].x := R[B].d")                                                   \
  X(XTOD, "R[A].d := R[B].x")                                                   \
  X(DTOS, "R[A].d := float(R[B].d) (round to Single)")                          \
  X(XTOS, "R[A].d := float(R[B].x)")                                            \
  /* Currency: R[x].i counts ten-thousandths; overflow raises EInvalidOp */     \
  X(RNDC, "R[A].i := R[B].x (already scaled) rounded, halves to even")         \
  X(ADDC, "R[A].i := R[B].i + R[C].i (Currency)")                               \
  X(SUBC, "R[A].i := R[B].i - R[C].i (Currency)")                               \
  X(MULC, "R[A].i := R[B].i * R[C].i (Currency)")                               \
  X(DIVC, "R[A].i := R[B].i / R[C].i (Currency)")                               \
  /* comparisons: R[A].i := 0 or 1 */                                           \
  X(EQI, "R[A].i := R[B].i = R[C].i")                                           \
  X(NEI, "R[A].i := R[B].i <> R[C].i")                                          \
  X(LTI, "R[A].i := R[B].i < R[C].i")                                           \
  X(LEI, "R[A].i := R[B].i <= R[C].i")                                          \
  X(EQD, "R[A].i := R[B].d = R[C].d")                                           \
  X(NED, "R[A].i := R[B].d <> R[C].d")                                          \
  X(LTD, "R[A].i := R[B].d < R[C].d")                                           \
  X(LED, "R[A].i := R[B].d <= R[C].d")                                          \
  X(EQX, "R[A].i := R[B].x = R[C].x")                                           \
  X(NEX, "R[A].i := R[B].x <> R[C].x")                                          \
  X(LTX, "R[A].i := R[B].x < R[C].x")                                           \
  X(LEX, "R[A].i := R[B].x <= R[C].x")                                          \
  X(EQS, "R[A].i := R[B] = R[C] (strings)")                                     \
  X(NES, "R[A].i := R[B] <> R[C] (strings)")                                    \
  X(LTS, "R[A].i := R[B] < R[C] (strings)")                                     \
  X(LES, "R[A].i := R[B] <= R[C] (strings)")                                    \
  /* jumps (D relative to the next instruction) */                              \
  X(JMP, "pc += D")                                                             \
  X(JT, "if R[A].i <> 0 then pc += D")                                          \
  X(JF, "if R[A].i = 0 then pc += D")                                           \
  X(JEQ, "if R[A].i = R[B].i then pc += D")                                     \
  X(JNE, "if R[A].i <> R[B].i then pc += D")                                    \
  X(JLT, "if R[A].i < R[B].i then pc += D")                                     \
  X(JLE, "if R[A].i <= R[B].i then pc += D")                                    \
  X(JEQK, "if R[A].i = int16(C) then pc += D")                                  \
  X(JNEK, "if R[A].i <> int16(C) then pc += D")                                 \
  X(JLTK, "if R[A].i < int16(C) then pc += D")                                  \
  X(JLEK, "if R[A].i <= int16(C) then pc += D")                                 \
  X(JGTK, "if R[A].i > int16(C) then pc += D")                                  \
  X(JGEK, "if R[A].i >= int16(C) then pc += D")                                 \
  X(FORPREP, "if R[A].i > R[B].i then pc += D (for ... to)")                    \
  X(FORLOOP, "if R[A].i < R[B].i then begin Inc(R[A].i); pc += D end")          \
  X(FORPREPD, "if R[A].i < R[B].i then pc += D (for ... downto)")               \
  X(FORLOOPD, "if R[A].i > R[B].i then begin Dec(R[A].i); pc += D end")         \
  X(LINE, "line callback for source line D")                                    \
  /* strings */                                                                 \
  X(CONCAT, "R[A] := R[B] + R[C] (strings)")                                    \
  X(APPEND, "R[A] := R[A] + R[B], in place when R[A] is not shared")            \
  X(CHRSTR, "R[A] := String(Char(R[B].i))")                                     \
  X(LENS, "R[A].i := Length(R[B]) (string)")                                    \
  X(GETCHAR, "R[A].i := R[B][R[C].i] (string, 1-based)")                        \
  X(SETCHAR, "R[A].p^[R[B].i] := Char(R[C].i) (string at address R[A].p)")     \
  X(SETLENS, "SetLength(string at R[A].p, R[B].i)")                             \
  /* WideString: UTF-16 code units in a string block */                         \
  X(LENW, "R[A].i := Length(R[B]) (WideString)")                                \
  X(GETWCHAR, "R[A].i := R[B][R[C].i] (WideString, 1-based)")                   \
  X(SETWCHAR, "R[A].p^[R[B].i] := WideChar(R[C].i) (WideString at R[A].p)")     \
  X(SETLENW, "SetLength(WideString at R[A].p, R[B].i)")                         \
  X(WCHRSTR, "R[A] := WideString(WideChar(R[B].i))")                            \
  X(LTW, "R[A].i := R[B] < R[C] (WideStrings)")                                 \
  X(LEW, "R[A].i := R[B] <= R[C] (WideStrings)")                                \
  X(A2W, "R[A] := WideString(R[B]) (from CP932)")                               \
  X(W2A, "R[A] := String(R[B]) (to CP932, '?' where it has no form)")           \
  X(C2W, "R[A].i := WideChar(Char(R[B].i)) through CP932")                      \
  X(W2C, "R[A].i := Char(WideChar(R[B].i)) through CP932, '?' beyond one byte") \
  /* arrays */                                                                  \
  X(LENA, "R[A].i := Length(R[B]) (dynamic array)")                             \
  X(GETIDX, "R[A] := R[B][R[C].i] (dynamic array of plain one-slot elements)") \
  X(SETIDX, "R[A][R[B].i] := R[C] (dynamic array of plain one-slot elements)") \
  X(GETGIDX, "R[A] := G[D][R[C].i] (global dynamic array, plain elements)")     \
  X(SETGIDX, "G[D][R[B].i] := R[C] (global dynamic array, plain elements)")     \
  X(IDXADDR, "R[A].p := @R[B][R[C].i] (dynamic array)")                        \
  X(SIDXADDR, "R[A].p := @(R[B].p)^[R[C].i] (static array of type T[D])")      \
  X(SETLENA, "SetLength(dynamic array at R[A].p, R[B].i) with elements T[D]")  \
  X(SETLENAN, "SetLength(array of arrays T[D] at R[A].p, R[B].i, .., R[B+C-1].i)") \
  X(ARRCOPY, "R[A] := Copy(R[B], R[C].i, R[C+1].i) (dynamic array)")            \
  X(OPENARR, "R[A].p, R[A+1].i := elements and count of dynamic array R[B]")    \
  X(OPENIDX, "R[A].p := @elem R[C].i of open array R[B] with elements T[D]")   \
  X(OPENCOPY, "R[B] := copy of open array R[A..A+1] (elements T[D]); R[A].p := its elements") \
  X(OPENFINAL, "release the managed parts of each T[D] element of open array R[A..A+1]") \
  /* sets: 256 bits in two slots */                                             \
  X(SETIN, "R[A].i := R[B].i in set R[C..C+1]")                                 \
  X(SETINCL, "Include(set at R[A].p, R[B].i)")                                  \
  X(SETEXCL, "Exclude(set at R[A].p, R[B].i)")                                  \
  X(SETRANGE, "Include R[B].i .. R[C].i in the set at R[A].p")                  \
  X(SETUNION, "R[A..A+1] := R[B..B+1] + R[C..C+1]")                            \
  X(SETDIFF, "R[A..A+1] := R[B..B+1] - R[C..C+1]")                             \
  X(SETINTER, "R[A..A+1] := R[B..B+1] * R[C..C+1]")                            \
  X(SETEQ, "R[A].i := R[B..B+1] = R[C..C+1]")                                   \
  X(SETLE, "R[A].i := R[B..B+1] <= R[C..C+1] (subset)")                         \
  /* calls */                                                                   \
  X(CALL, "R[C] := F[D](args R[A..]) ")                                         \
  X(CALLN, "R[C] := N[D](args R[A..])")                                         \
  X(CALLV, "R[C] := procedure value R[B](args R[A..]) of type T[D]; of object: R[A] is Self") \
  X(PROCVAL, "R[A] := procedure value of F[D] (C bit 0: N[D]; bit 1: Self R[B].p)") \
  X(RET, "return from the routine")                                             \
  X(HALT, "end the run (main block end, Halt)")                                                        \
  /* objects and exceptions */                                                  \
  X(ISCLASS, "R[A].i := R[B].p is class T[D]")                                  \
  X(ISCLASSR, "R[A].i := R[B].p is class R[C].p (a class reference)")            \
  X(CLASSOF, "R[A].p := class of the object R[B].p (T[D] when it has none)")     \
  X(ASCLASS, "R[A].p := R[B].p as class T[D]")                                  \
  X(FREEOBJ, "free the object R[A].p")                                          \
  X(TRY, "on exception: R[A].p := exception; pc += D")                          \
  X(TRYF, "like TRY, for a finally block")                                      \
  X(POPTRY, "drop the innermost exception handler")                             \
  X(RAISE, "raise the exception object R[A].p")                                 \
  X(RERAISE, "raise R[A].p again when it is not nil")                           \
  X(ENDFIN, "end of finally: re-raise R[A].p, or jump to R[A+1].i when >= 0")   \
  X(SETPEND, "R[A].p := nil; R[A+1].i := pc of the next instruction + D")       \
  X(EXCFREE, "free the exception object R[A].p; R[A].p := nil")

enum class Op : uint16_t {
#define X(name, effect) name,
  PASCAL_OPCODES(X)
#undef X
      Count
};

struct Instr {
  Op op;
  uint16_t a = 0, b = 0, c = 0;
  int32_t d = 0;
};
static_assert(sizeof(Instr) == 12);

const char* opName(Op op);

}  // namespace vx::pascal
