// The WQL subset our system-facts provider answers:
//
//   query     -> SELECT * FROM class [WHERE condition]
//   condition -> and {OR and}
//   and       -> not {AND not}
//   not       -> NOT not | '(' condition ')' | property op literal
//   op        -> = | <> | != | < | > | <= | >= | LIKE
//   literal   -> 'text' | "text" | number | TRUE | FALSE | NULL
//
// Keywords, class and property names are case-insensitive. Comparison is
// numeric when both sides are numbers, else case-insensitive text; LIKE
// takes % (any run) and _ (one character). A property an object lacks
// compares as NULL: false for every operator.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vx::script {

// One instance: its properties in their order, values as text; nullopt is
// a NULL value.
struct WmiObject {
  std::vector<std::pair<std::string, std::optional<std::string>>> properties;
  const std::optional<std::string>* find(std::string_view name) const;
};

struct WqlCondition;

struct WqlQuery {
  std::string className;
  std::shared_ptr<const WqlCondition> where;  // null: every object
  bool matches(const WmiObject& o) const;
};

// nullopt when the text is not in the subset.
std::optional<WqlQuery> parseWql(std::string_view text);

}  // namespace vx::script
