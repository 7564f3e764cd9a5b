// Hints and warnings on how a routine uses its variables and its result,
// given when the routine's `end` is read. After an error in the routine its
// statements were not all read, so nothing is said about it then.
#include "pascal/compiler.h"
#include "pascal/compiler_state.h"

namespace vx::pascal {

void Compiler::usageMessages(const Token& end) {
  if (faults_ != fs_->faultsAtStart) return;
  const std::string routine = fs_->level > 0         ? fs_->fn().name
                              : programName_.empty() ? std::string("Program")
                                                     : programName_;
  for (const Symbol* s : fs_->locals) {
    if (s->refs == 0) {
      addMessage(MessageKind::Hint, s->module, s->row, s->col, s->seq,
                 "Variable '" + s->name + "' is declared but never used in '" + routine + "'");
    } else if (fs_->level > 0 && size_t(s->refs) == s->assignments.size()) {
      // Only ever assigned. The main block's variables are left out: the
      // host may read them after the run.
      for (const Token& at : s->assignments)
        addMessage(MessageKind::Hint, at.module, at.row, at.col, at.seq,
                   "Value assigned to '" + s->name + "' never used");
    }
  }
  // Only a result that is never named at all is reported, so that no
  // function that sets it on every path is; a managed result starts out
  // empty and is never undefined.
  const Symbol* result = fs_->result;
  if (result && result->refs == 0 && !result->type->isManaged())
    addMessage(MessageKind::Warning, end.module, end.row, end.col, end.seq,
               "Return value of function '" + fs_->fn().name + "' might be undefined");
}

}  // namespace vx::pascal
