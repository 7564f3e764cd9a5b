// The script window's nine texts, as a data file stores them and the field
// network holds them for the window: the same order in both, so the names
// index either array.
#pragma once

#include "files/field_order.h"

namespace vx::files {

enum ScriptTextIndex : int {
  kScriptSource = 0,         // the script's source
  kScriptFirstEditText = 1,  // the input boxes of the fields, by Tag: see scriptEditText
  kScriptUserForm = kScriptFirstEditText + kFieldCount,  // the user form's description
  kScriptTextCount,
};

// The input box of the field with this Tag (Main 0, A 1, ..., F 6).
constexpr int scriptEditText(int tag) { return kScriptFirstEditText + tag; }

}  // namespace vx::files
