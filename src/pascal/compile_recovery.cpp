// Error recovery: after an error the compiler gives up the statement or
// declaration it was reading, skips to where the next one begins and reads
// on, so that one compile reports the independent errors of a script.
// What depends on an earlier error is not reported again: the rest of the
// statement is skipped, and a name whose declaration failed stands for the
// error type, whose uses are left without a message (abandon()).
#include "pascal/compiler.h"
#include "pascal/compiler_state.h"

namespace vx::pascal {

bool Compiler::startsDeclaration() const {
  switch (tok_.kind) {
    case Tok::KConst:
    case Tok::KType:
    case Tok::KVar:
    case Tok::KProcedure:
    case Tok::KFunction:
    case Tok::KConstructor:
    case Tok::KDestructor:
    case Tok::KLabel:
    case Tok::KBegin: return true;
    default: return false;
  }
}

bool Compiler::startsStatement() const {
  switch (tok_.kind) {
    case Tok::Ident:
    case Tok::KInherited:
    case Tok::LParen:
    case Tok::KBegin:
    case Tok::KIf:
    case Tok::KWhile:
    case Tok::KRepeat:
    case Tok::KFor:
    case Tok::KCase:
    case Tok::KTry:
    case Tok::KRaise:
    case Tok::KWith:
    case Tok::KString: return true;
    default: return false;
  }
}

// Skips tokens up to the end of the statement or declaration begun at block
// depth `depth`: a `;` at that depth (a declaration's is read too), or the
// word that closes the enclosing block, or the next declaration. Blocks
// opened on the way are skipped whole, so that their inner statements are
// not taken for the enclosing block's.
void Compiler::skipTo(Sync sync, int depth) {
  for (;;) {
    // Nothing after an error at the end of the text is worth a message.
    if (check(Tok::Eof)) abandon();
    if (blockDepth_ <= depth) {
      if (check(Tok::Semicolon)) {
        if (sync == Sync::Declaration) next();
        return;
      }
      if (sync == Sync::Declaration && startsDeclaration()) return;
      if (sync != Sync::Declaration &&
          (check(Tok::KEnd) || check(Tok::KUntil) || check(Tok::KExcept) || check(Tok::KFinally)))
        return;
      if (sync == Sync::Statement && check(Tok::KElse)) return;
    }
    next();
  }
}

bool Compiler::recover(const std::function<void()>& body, Sync sync) {
  const int depth = blockDepth_;
  const size_t scopes = scopes_.size(), withs = withs_.size();
  const size_t loops = fs_->loops.size(), tries = fs_->tries.size();
  try {
    body();
    return true;
  } catch (CompileAbort&) {
    if (errors_ >= kMaxErrors || check(Tok::Eof)) throw;
  }
  scopes_.resize(scopes);
  withs_.resize(withs);
  fs_->loops.resize(loops);
  fs_->tries.resize(tries);
  skipTo(sync, depth);
  return false;
}

}  // namespace vx::pascal
