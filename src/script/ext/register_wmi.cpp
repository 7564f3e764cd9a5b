// GetWMIString and GetWMIPropertyWhere over our system-facts provider. As
// with WMI, every failure (unknown class or property, a query outside the
// subset, a remote host) ends quietly with what was gathered so far.
#include "rtl/string_list.h"
#include "script/ext/register_context.h"
#include "script/ext/wmi_provider.h"

namespace vx::script {

using pascal::Call;

namespace {

std::string selectAll(const std::string& wmiClass, const std::string& where) {
  std::string q = "SELECT * FROM " + wmiClass;
  return where.empty() ? q : q + " WHERE " + where;
}

// The lines of GetWMIPropertyWhere: "name=value" for the one property, or
// for every property of every object.
void propertyLines(rtl::Strings* list, const std::string& wmiHost,
                   const std::string& wmiClass, const std::string& where,
                   const std::string& property) {
  if (!list) return;
  list->clear();
  for (const WmiObject& o : wmiQuery(wmiHost, selectAll(wmiClass, where))) {
    if (property.empty()) {
      for (const auto& [name, value] : o.properties) list->add(name + "=" + value.value_or(""));
      continue;
    }
    const auto* v = o.find(property);
    if (!v) return;
    list->add(property + "=" + v->value_or(""));
  }
}

}  // namespace

void registerWmiFunctions(pascal::Engine& e, ExtHost&) {
  e.addFunction("function GetWMIString(wmiHost, wmiClass, wmiProperty: String): String;",
                [](Call& c) {
                  std::string value;
                  for (const WmiObject& o : wmiQuery(c.string(0), selectAll(c.string(1), ""))) {
                    const auto* v = o.find(c.string(2));
                    if (!v) return c.returnString("");
                    value = v->value_or("");
                  }
                  c.returnString(value);
                });
  e.addFunction(
      "procedure GetWMIPropertyWhere(wmiHost, wmiClass, where, PropertyName: String; PropList: "
      "TStrings);",
      [](Call& c) {
        propertyLines(c.stringList(4), c.string(0), c.string(1), trimmed(c.string(2)),
                      trimmed(c.string(3)));
      });
  e.addFunction("procedure GetWMIProperty(wmiHost, wmiClass: String; PropList: TStrings);",
                [](Call& c) { propertyLines(c.stringList(2), c.string(0), c.string(1), "", ""); });
}

}  // namespace vx::script
