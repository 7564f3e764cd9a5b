// The last rewrites of a routine's byte code, once all its jumps are
// patched. They keep every jump target and every line callback the code
// had, and leave fewer instructions to dispatch on the hot paths.
#pragma once

#include "pascal/program.h"

namespace vx::pascal {

// Removes each LINE that another instruction follows and marks that
// instruction as a line start instead (see startsLine): a line then costs
// the callback only, not a dispatch of its own. Jumps to the LINE land on
// the marked instruction.
void foldLineMarks(Function& fn);

// A JMP to a RET becomes the RET; a JMP back to a test whose exit is right
// after the JMP (the end of a `while` loop) becomes a copy of the test with
// its jump inverted and taken back into the loop, so that each pass runs
// one jump instead of two. A test that first computes an operand or two
// (`while a[i] < x`) is copied whole, its line start included.
void shortenJumps(Function& fn);

}  // namespace vx::pascal
