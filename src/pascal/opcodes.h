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

#include <cstddef>
#include <cstdint>

namespace vx::pascal {

// Columns: name, properties, effect. Properties (or-ed):
//   kWritesA  the op only writes R[A], from other registers or constants: the
//             compiler may retarget it to write a variable directly;
//   kJump     D is a jump offset (relative to the next instruction).
constexpr unsigned kWritesA = 1, kJump = 2;

// clang-format off
#define PASCAL_OPCODES(X)                                                              \
  /* moves and constants */                                                            \
  X(MOVE, kWritesA, "R[A] := R[B]")                                                    \
  X(MOVEREF, 0, "R[A] := R[B] (managed: retain new, release old)")                     \
  X(COPY, 0, "R[A..] := R[B..] as a value of type T[D]")                               \
  X(LOADI, kWritesA, "R[A].i := D")                                                    \
  X(LOADK, kWritesA, "R[A] := K[D]")                                                   \
  X(LOADS, 0, "R[A] := S[D] (managed)")                                                \
  X(LOADNIL, 0, "R[A].p := nil")                                                       \
  X(CLEAR, 0, "release R[A]; R[A].p := nil")                                           \
  X(GETG, kWritesA, "R[A] := G[D]")                                                    \
  X(SETG, 0, "G[D] := R[A]")                                                           \
  X(GETGREF, 0, "R[A] := G[D] (managed)")                                              \
  X(SETGREF, 0, "G[D] := R[A] (managed)")                                              \
  /* addresses */                                                                      \
  X(LADDR, 0, "R[A].p := &R[B]")                                                       \
  X(GADDR, 0, "R[A].p := &G[D]")                                                       \
  X(OFFSET, 0, "R[A].p := R[B].p + D slots")                                           \
  X(LOADP, kWritesA, "R[A] := R[B].p[D]")                                              \
  X(LOADPREF, 0, "R[A] := R[B].p[D] (managed)")                                        \
  X(STOREP, 0, "R[A].p[D] := R[B]")                                                    \
  X(STOREPREF, 0, "R[A].p[D] := R[B] (managed)")                                       \
  X(COPYP, 0, "value of type T[D] at R[A].p := value at R[B].p")                       \
  X(FINALP, 0, "release the managed parts of the T[D] value at R[A].p (out parameters)") \
  /* large values: blocks of their own (managed) */                                    \
  X(NEWBOX, 0, "R[A] := new zeroed block for a value of type T[D]")                    \
  X(BOXCOPY, 0, "R[A] := new block holding a copy of the T[D] value at R[B].p")        \
  /* integers */                                                                       \
  X(ADDI, kWritesA, "R[A].i := int32(R[B].i + R[C].i)")                                \
  X(SUBI, kWritesA, "R[A].i := int32(R[B].i - R[C].i)")                                \
  X(MULI, kWritesA, "R[A].i := int32(R[B].i * R[C].i)")                                \
  X(ADDL, kWritesA, "R[A].i := R[B].i + R[C].i")                                       \
  X(SUBL, kWritesA, "R[A].i := R[B].i - R[C].i")                                       \
  X(MULL, kWritesA, "R[A].i := R[B].i * R[C].i")                                       \
  X(ADDIK, kWritesA, "R[A].i := int32(R[B].i + D)")                                    \
  X(ADDLK, kWritesA, "R[A].i := R[B].i + D")                                           \
  X(DIV, kWritesA, "R[A].i := R[B].i div R[C].i")                                      \
  X(MOD, kWritesA, "R[A].i := R[B].i mod R[C].i")                                      \
  X(NEGI, kWritesA, "R[A].i := int32(-R[B].i)")                                        \
  X(NEGL, kWritesA, "R[A].i := -R[B].i")                                               \
  X(AND, kWritesA, "R[A].i := R[B].i and R[C].i")                                      \
  X(OR, kWritesA, "R[A].i := R[B].i or R[C].i")                                        \
  X(XOR, kWritesA, "R[A].i := R[B].i xor R[C].i")                                      \
  X(SHLI, kWritesA, "R[A].i := int32(R[B].i shl R[C].i)")                              \
  X(SHRI, kWritesA, "R[A].i := uint32(R[B].i) shr R[C].i")                             \
  X(SHLL, kWritesA, "R[A].i := R[B].i shl R[C].i")                                     \
  X(SHRL, kWritesA, "R[A].i := uint64(R[B].i) shr R[C].i")                             \
  X(NOT, kWritesA, "R[A].i := not R[B].i")                                             \
  X(NOTB, kWritesA, "R[A].i := 1 - R[B].i")                                            \
  X(WRAP, kWritesA, "R[A].i := R[B].i cut to the ordinal type T[D]")                   \
  /* floating point */                                                                 \
  X(ADDD, kWritesA, "R[A].d := R[B].d + R[C].d")                                       \
  X(SUBD, kWritesA, "R[A].d := R[B].d - R[C].d")                                       \
  X(MULD, kWritesA, "R[A].d := R[B].d * R[C].d")                                       \
  X(DIVD, kWritesA, "R[A].d := R[B].d / R[C].d")                                       \
  X(NEGD, kWritesA, "R[A].d := -R[B].d")                                               \
  X(ADDDK, kWritesA, "R[A].d := R[B].d + K[D].d")                                      \
  X(SUBDK, kWritesA, "R[A].d := R[B].d - K[D].d")                                      \
  X(MULDK, kWritesA, "R[A].d := R[B].d * K[D].d")                                      \
  X(DIVDK, kWritesA, "R[A].d := R[B].d / K[D].d")                                      \
  X(ADDX, kWritesA, "R[A].x := R[B].x + R[C].x")                                       \
  X(SUBX, kWritesA, "R[A].x := R[B].x - R[C].x")                                       \
  X(MULX, kWritesA, "R[A].x := R[B].x * R[C].x")                                       \
  X(DIVX, kWritesA, "R[A].x := R[B].x / R[C].x")                                       \
  X(NEGX, kWritesA, "R[A].x := -R[B].x")                                               \
  X(ITOD, kWritesA, "R[A].d := R[B].i")                                                \
  X(ITOX, kWritesA, "R[A].x := R[B].i")                                                \
  X(DTOX, kWritesA, "R[A].x := R[B].d")                                                \
  X(XTOD, kWritesA, "R[A].d := R[B].x")                                                \
  X(DTOS, kWritesA, "R[A].d := float(R[B].d) (round to Single)")                       \
  X(XTOS, kWritesA, "R[A].d := float(R[B].x)")                                         \
  /* Currency: R[x].i counts ten-thousandths; overflow raises EInvalidOp */            \
  X(RNDC, 0, "R[A].i := R[B].x (already scaled) rounded, halves to even")              \
  X(ADDC, 0, "R[A].i := R[B].i + R[C].i (Currency)")                                   \
  X(SUBC, 0, "R[A].i := R[B].i - R[C].i (Currency)")                                   \
  X(MULC, 0, "R[A].i := R[B].i * R[C].i (Currency)")                                   \
  X(DIVC, 0, "R[A].i := R[B].i / R[C].i (Currency)")                                   \
  /* comparisons: R[A].i := 0 or 1 */                                                  \
  X(EQI, kWritesA, "R[A].i := R[B].i = R[C].i")                                        \
  X(NEI, kWritesA, "R[A].i := R[B].i <> R[C].i")                                       \
  X(LTI, kWritesA, "R[A].i := R[B].i < R[C].i")                                        \
  X(LEI, kWritesA, "R[A].i := R[B].i <= R[C].i")                                       \
  X(EQD, kWritesA, "R[A].i := R[B].d = R[C].d")                                        \
  X(NED, kWritesA, "R[A].i := R[B].d <> R[C].d")                                       \
  X(LTD, kWritesA, "R[A].i := R[B].d < R[C].d")                                        \
  X(LED, kWritesA, "R[A].i := R[B].d <= R[C].d")                                       \
  X(EQX, kWritesA, "R[A].i := R[B].x = R[C].x")                                        \
  X(NEX, kWritesA, "R[A].i := R[B].x <> R[C].x")                                       \
  X(LTX, kWritesA, "R[A].i := R[B].x < R[C].x")                                        \
  X(LEX, kWritesA, "R[A].i := R[B].x <= R[C].x")                                       \
  X(EQS, 0, "R[A].i := R[B] = R[C] (strings)")                                         \
  X(NES, 0, "R[A].i := R[B] <> R[C] (strings)")                                        \
  X(LTS, 0, "R[A].i := R[B] < R[C] (strings)")                                         \
  X(LES, 0, "R[A].i := R[B] <= R[C] (strings)")                                        \
  /* jumps (D relative to the next instruction) */                                     \
  X(JMP, kJump, "pc += D")                                                             \
  X(JT, kJump, "if R[A].i <> 0 then pc += D")                                          \
  X(JF, kJump, "if R[A].i = 0 then pc += D")                                           \
  X(JEQ, kJump, "if R[A].i = R[B].i then pc += D")                                     \
  X(JNE, kJump, "if R[A].i <> R[B].i then pc += D")                                    \
  X(JLT, kJump, "if R[A].i < R[B].i then pc += D")                                     \
  X(JLE, kJump, "if R[A].i <= R[B].i then pc += D")                                    \
  X(JEQK, kJump, "if R[A].i = int16(C) then pc += D")                                  \
  X(JNEK, kJump, "if R[A].i <> int16(C) then pc += D")                                 \
  X(JLTK, kJump, "if R[A].i < int16(C) then pc += D")                                  \
  X(JLEK, kJump, "if R[A].i <= int16(C) then pc += D")                                 \
  X(JGTK, kJump, "if R[A].i > int16(C) then pc += D")                                  \
  X(JGEK, kJump, "if R[A].i >= int16(C) then pc += D")                                 \
  X(JEQD, kJump, "if R[A].d = R[B].d then pc += D")                                   \
  X(JNED, kJump, "if R[A].d <> R[B].d then pc += D")                                  \
  X(JNLTD, kJump, "if not (R[A].d < R[B].d) then pc += D (taken when either is NaN)")  \
  X(JNLED, kJump, "if not (R[A].d <= R[B].d) then pc += D (taken when either is NaN)") \
  X(FORPREP, kJump, "if R[A].i > R[B].i then pc += D (for ... to)")                    \
  X(FORLOOP, kJump, "if R[A].i < R[B].i then begin Inc(R[A].i); pc += D end")          \
  X(FORPREPD, kJump, "if R[A].i < R[B].i then pc += D (for ... downto)")               \
  X(FORLOOPD, kJump, "if R[A].i > R[B].i then begin Dec(R[A].i); pc += D end")         \
  X(LINE, 0, "line callback for source line D (before another line start)")          \
  /* constant operands folded in: one dispatch where a constant load and  */      \
  /* the op (or a conversion and the op) took two. D of DIVK and MODK is  */      \
  /* never 0 or -1, so they need no checks for division errors. DIVI and  */      \
  /* MODI divide in 32 bits, without first testing that the values fit.   */      \
  X(MULIK, kWritesA, "R[A].i := int32(R[B].i * D)")                                    \
  X(MULLK, kWritesA, "R[A].i := R[B].i * D")                                           \
  X(DIVK, kWritesA, "R[A].i := R[B].i div D")                                          \
  X(MODK, kWritesA, "R[A].i := R[B].i mod D")                                          \
  X(DIVI, kWritesA, "R[A].i := int32(R[B].i div R[C].i) (both 32-bit signed)")        \
  X(MODI, kWritesA, "R[A].i := R[B].i mod R[C].i (both 32-bit signed)")                \
  X(ADDIDK, kWritesA, "R[A].d := R[B].i + K[D].d")                                     \
  X(SUBIDK, kWritesA, "R[A].d := R[B].i - K[D].d")                                     \
  X(MULIDK, kWritesA, "R[A].d := R[B].i * K[D].d")                                     \
  X(DIVIDK, kWritesA, "R[A].d := R[B].i / K[D].d")                                     \
  X(JEQDK, kJump, "if R[A].d = K[C].d then pc += D")                                   \
  X(JNEDK, kJump, "if R[A].d <> K[C].d then pc += D")                                  \
  X(JNLTDK, kJump, "if not (R[A].d < K[C].d) then pc += D (taken when R[A] is NaN)")   \
  X(JNLEDK, kJump, "if not (R[A].d <= K[C].d) then pc += D (taken when R[A] is NaN)")  \
  X(JNGTDK, kJump, "if not (R[A].d > K[C].d) then pc += D (taken when R[A] is NaN)")   \
  X(JNGEDK, kJump, "if not (R[A].d >= K[C].d) then pc += D (taken when R[A] is NaN)")  \
  /* strings */                                                                        \
  X(CONCAT, 0, "R[A] := R[B] + R[C] (strings)")                                        \
  X(APPEND, 0, "R[A] := R[A] + R[B], in place when R[A] is not shared")                \
  X(CHRSTR, 0, "R[A] := String(Char(R[B].i))")                                         \
  X(LENS, kWritesA, "R[A].i := Length(R[B]) (string)")                                 \
  X(GETCHAR, kWritesA, "R[A].i := R[B][R[C].i] (string, 1-based)")                     \
  X(SETCHAR, 0, "R[A].p^[R[B].i] := Char(R[C].i) (string at address R[A].p)")          \
  X(SETLENS, 0, "SetLength(string at R[A].p, R[B].i)")                                 \
  /* WideString: UTF-16 code units in a string block */                                \
  X(LENW, 0, "R[A].i := Length(R[B]) (WideString)")                                    \
  X(GETWCHAR, 0, "R[A].i := R[B][R[C].i] (WideString, 1-based)")                       \
  X(SETWCHAR, 0, "R[A].p^[R[B].i] := WideChar(R[C].i) (WideString at R[A].p)")         \
  X(SETLENW, 0, "SetLength(WideString at R[A].p, R[B].i)")                             \
  X(WCHRSTR, 0, "R[A] := WideString(WideChar(R[B].i))")                                \
  X(LTW, 0, "R[A].i := R[B] < R[C] (WideStrings)")                                     \
  X(LEW, 0, "R[A].i := R[B] <= R[C] (WideStrings)")                                    \
  X(A2W, 0, "R[A] := WideString(R[B]) (from CP932)")                                   \
  X(W2A, 0, "R[A] := String(R[B]) (to CP932, '?' where it has no form)")               \
  X(C2W, 0, "R[A].i := WideChar(Char(R[B].i)) through CP932")                          \
  X(W2C, 0, "R[A].i := Char(WideChar(R[B].i)) through CP932, '?' beyond one byte")     \
  /* arrays */                                                                         \
  X(LENA, kWritesA, "R[A].i := Length(R[B]) (dynamic array)")                          \
  X(GETIDX, kWritesA, "R[A] := R[B][R[C].i] (dynamic array of plain one-slot elements)") \
  X(SETIDX, 0, "R[A][R[B].i] := R[C] (dynamic array of plain one-slot elements)")      \
  X(GETGIDX, kWritesA, "R[A] := G[D][R[C].i] (global dynamic array, plain elements)")  \
  X(SETGIDX, 0, "G[D][R[B].i] := R[C] (global dynamic array, plain elements)")         \
  X(IDXADDR, 0, "R[A].p := @R[B][R[C].i] (dynamic array); R[D] holds the array")      \
  X(SIDXADDR, 0, "R[A].p := @(R[B].p)^[R[C].i] (static array of type T[D])")           \
  X(SETLENA, 0, "SetLength(dynamic array at R[A].p, R[B].i) with elements T[D]")       \
  X(SETLENAN, 0, "SetLength(array of arrays T[D] at R[A].p, R[B].i, .., R[B+C-1].i)")  \
  X(ARRCOPY, 0, "R[A] := Copy(R[B], R[C].i, R[C+1].i) (dynamic array)")                \
  X(OPENARR, 0, "R[A].p, R[A+1].i := elements and count of dynamic array R[B]")        \
  X(OPENIDX, 0, "R[A].p := @elem R[C].i of open array R[B] with elements T[D]")        \
  X(OPENCOPY, 0, "R[B] := copy of open array R[A..A+1] (elements T[D]); R[A].p := its elements") \
  X(OPENFINAL, 0, "release the managed parts of each T[D] element of open array R[A..A+1]") \
  /* sets: 256 bits in two slots */                                                    \
  X(SETIN, 0, "R[A].i := R[B].i in set R[C..C+1]")                                     \
  X(SETINCL, 0, "Include(set at R[A].p, R[B].i)")                                      \
  X(SETEXCL, 0, "Exclude(set at R[A].p, R[B].i)")                                      \
  X(SETRANGE, 0, "Include R[B].i .. R[C].i in the set at R[A].p")                      \
  X(SETUNION, 0, "R[A..A+1] := R[B..B+1] + R[C..C+1]")                                 \
  X(SETDIFF, 0, "R[A..A+1] := R[B..B+1] - R[C..C+1]")                                  \
  X(SETINTER, 0, "R[A..A+1] := R[B..B+1] * R[C..C+1]")                                 \
  X(SETEQ, 0, "R[A].i := R[B..B+1] = R[C..C+1]")                                       \
  X(SETLE, 0, "R[A].i := R[B..B+1] <= R[C..C+1] (subset)")                             \
  /* calls */                                                                          \
  X(CALL, 0, "R[C] := F[D](args R[A..]) ")                                             \
  X(CALLN, 0, "R[C] := N[D](args R[A..])")                                             \
  X(CALLV, 0, "R[C] := procedure value R[B](args R[A..]) of type T[D]; of object: R[A] is Self") \
  X(PROCVAL, 0, "R[A] := procedure value of F[D] (C: kProc* flags; Self R[B].p)")      \
  X(RET, 0, "return from the routine")                                                 \
  X(HALT, 0, "end the run (main block end, Halt)")                                     \
  /* objects and exceptions */                                                         \
  X(ISCLASS, 0, "R[A].i := R[B].p is class T[D]")                                      \
  X(ISCLASSR, 0, "R[A].i := R[B].p is class R[C].p (a class reference)")               \
  X(CLASSOF, 0, "R[A].p := class of the object R[B].p (T[D] when it has none)")        \
  X(ASCLASS, 0, "R[A].p := R[B].p as class T[D]")                                      \
  X(INTOBJ, 0, "R[A].p := TObject(R[B].i): a known object at that address, else the integer tagged") \
  X(OBJINT, 0, "R[A].i := Int64(R[B].p): the tagged integer, or the object's address") \
  X(FREEOBJ, 0, "free the object R[A].p")                                              \
  X(NEWOBJ, 0, "R[A].p := new instance of the script class R[B].p")                    \
  X(FIELDS, 0, "R[A].p := address of the fields of R[B].p, an object of the class of type T[D]; R[C] holds them") \
  X(CALLVIRT, 0, "R[C] := method of virtual site D of the class of Self R[A].p (B: Self is a class) (args R[A..])") \
  X(CALLDTOR, 0, "run the destructor of the object R[A].p (args R[A..]), if it has one") \
  X(INITOBJ, 0, "object R[A].p takes the state of the new host object R[B].p, which goes") \
  X(TRY, kJump, "on exception: R[A].p := exception; pc += D")                          \
  X(TRYF, kJump, "like TRY, for a finally block")                                      \
  X(POPTRY, 0, "drop the innermost exception handler")                                 \
  X(RAISE, 0, "raise the exception object R[A].p")                                     \
  X(RERAISE, 0, "raise R[A].p again when not nil, keeping where it was first raised")  \
  X(ENDFIN, 0, "end of finally: re-raise R[A].p, or jump to R[A+1].i when >= 0")       \
  X(SETPEND, 0, "R[A].p := nil; R[A+1].i := pc of the next instruction + D")           \
  X(EXCFREE, 0, "free the exception object R[A].p; R[A].p := nil")                    \
  /* typed pointers: checked handles into blocks (see pointer_blocks.h) */             \
  X(LPTR, kWritesA, "R[A].i := pointer to R[B]")                                       \
  X(GPTR, kWritesA, "R[A].i := pointer to G[D]")                                       \
  X(PTRADD, kWritesA, "R[A].i := pointer R[B].i moved by D slots")                     \
  X(PTRIDX, kWritesA, "R[A].i := pointer R[B].i moved to element R[C].i of static array T[D]") \
  X(DEREF, 0, "R[A].p := address of the T[D] value pointer R[B].i points at (checked)") \
  X(NEWPTR, kWritesA, "R[A].i := pointer to a new zeroed value of type T[D] (New)")    \
  X(DISPOSE, 0, "finalize and free the block from New that pointer R[A].i points at")  \
  X(PTRCLASS, kWritesA, "R[A] := R[B] (a Pointer cast to a class); a pointer from @ or New raises")
// clang-format on

enum class Op : uint16_t {
// Each table row expands to its name and a comma, so the enumerators follow table order: MOVE is
// 0, MOVEREF is 1, and so on. Count, after the last row, equals the number of rows. kOpProps
// expands the same list in the same order, so kOpProps[size_t(op)] holds op's properties.
// Inserting or moving a row renumbers every later op. Byte code holds ops as these numbers, so it
// must be produced by the same table it is run with.
#define X(name, props, effect) name,
  // Count must stay the last enumerator. The line-start forms are numbered Count and up, so Count
  // doubled must still fit the 16-bit Op.
  PASCAL_OPCODES(X)
#undef X
      Count
};

// The fields are laid out as the diagram shows: op at byte 0, A at 2, B at 4, C at 6, and D at 8.
// The 4-byte D is already aligned at offset 8, so there is no padding. A, B and C default to zero,
// so an instruction built with only some operands has zeros in the rest.
struct Instr {
  // op may be a line-start form numbered at or above kOpCount. Always pass it through baseOp
  // before switching on it or indexing kOpProps.
  Op op;
  // These are usually slot numbers, which limits a frame to 65536 addressable slots. Some ops read
  // them differently. The constant jumps read C as int16, giving -32768 to 32767. PROCVAL reads C
  // as kProc* flags, and CALLVIRT reads B as a flag saying Self is a class.
  uint16_t a = 0, b = 0, c = 0;
  // D is signed, so jumps can go back. Offsets count from the next instruction: a JMP at index 10
  // with D = 5 goes to 16, D = 0 falls through, and D = -1 jumps to itself. Other ops use D as an
  // index into K, S, T, G, F or N, or as an immediate such as a slot count.
  int32_t d = 0;
};
// This fails to compile if a field is added or widened, so the 12-byte word in the diagram and the
// code that relies on it cannot drift apart.
static_assert(sizeof(Instr) == 12);

const char* opName(Op op);

// How PROCVAL makes its value (C): a native routine N[D]; a method with its
// instance R[B].p; a virtual script method whose slot D the class of the
// instance (or R[B].p itself, a class, for class methods) resolves.
constexpr uint16_t kProcNative = 1, kProcWithSelf = 2, kProcVirtual = 4, kProcOnClass = 8;

// clang-format off
inline constexpr unsigned kOpProps[] = {
#define X(name, props, effect) props,
    PASCAL_OPCODES(X)
#undef X
};
// clang-format on

// An instruction that also starts a source line has its op moved up by
// kOpCount: the VM then runs the line callback on its way to the op, with no
// LINE instruction of its own to dispatch (see foldLineMarks).
constexpr uint16_t kOpCount = uint16_t(Op::Count);
// Plain ops are below kOpCount, and each line-start form is its plain op plus kOpCount. With Count
// = N, MOVE (0) starting a line is N, and N + k is op k starting a line.
inline bool startsLine(Op op) { return uint16_t(op) >= kOpCount; }
// Plain ops come back unchanged. A line-start form loses exactly one kOpCount, so N + k becomes k.
// This works because withLineStart never adds kOpCount twice.
inline Op baseOp(Op op) { return startsLine(op) ? Op(uint16_t(op) - kOpCount) : op; }
// Taking baseOp first makes this idempotent. Marking an instruction that already starts a line
// leaves it as it is instead of pushing it past 2 * kOpCount, where baseOp would no longer bring
// it back to a real op.
inline Op withLineStart(Op op) { return Op(uint16_t(baseOp(op)) + kOpCount); }

// This goes through baseOp so that a line-start form keeps the properties of its plain op. Only
// ops flagged kWritesA may have their A retargeted from a temporary to a variable's slot. Ops that
// retain or release managed values, such as MOVEREF, LOADS and CLEAR, lack the flag, as do the
// Currency arithmetic ops.
inline bool writesOnlyA(Op op) { return kOpProps[size_t(baseOp(op))] & kWritesA; }
// This also goes through baseOp, so a jump that starts a line is still seen as a jump. It picks
// out the ops whose D is a relative offset. A pass that inserts or removes instructions must
// recompute D for these ops: a JF at 20 with D = 3 targets 24, and removing one instruction
// between them makes D = 2.
inline bool isJump(Op op) { return kOpProps[size_t(baseOp(op))] & kJump; }

}  // namespace vx::pascal
