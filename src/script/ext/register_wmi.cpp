// GetWMIString and GetWMIPropertyWhere over our system-facts provider.
#include "script/ext/register_pending.h"

namespace vx::script {

void registerWmiFunctions(pascal::Engine& e, ExtHost&) {
  addPending(e, {
      "function GetWMIString(wmiHost, wmiClass, wmiProperty: String): String;",
      "procedure GetWMIPropertyWhere(wmiHost, wmiClass, where, PropertyName: String; PropList: TStrings);",
      "procedure GetWMIProperty(wmiHost, wmiClass: String; PropList: TStrings);",
  });
}

}  // namespace vx::script
