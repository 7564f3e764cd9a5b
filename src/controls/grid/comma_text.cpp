#include "controls/grid/comma_text.h"

#include "pascal/rtl/string_list.h"

namespace vx::grid {

std::vector<std::string> splitCommaText(std::string_view text) {
  pascal::rtl::StringList list;
  list.setCommaText(text);
  std::vector<std::string> items;
  items.reserve(list.count());
  for (int i = 0; i < list.count(); ++i) items.push_back(list.get(i));
  return items;
}

std::string joinCommaText(const std::vector<std::string>& items) {
  pascal::rtl::StringList list;
  for (const std::string& s : items) list.add(s);
  return list.commaText();
}

}  // namespace vx::grid
