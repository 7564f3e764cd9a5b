/*
 * Gives a window-less field set its start-up settings, and prints it as one tab-separated line per
 * field in Tag order.
 */
#include "app/cli/headless_set.h"

#include <cstdio>

#include "files/text_settings.h"
#include "model/field_names.h"
#include "text/sjis.h"

namespace vx::cli {

void applyStartupSettings(FieldNetwork& network, const std::filesystem::path& programFolder) {
  // The settings file is read once, and its one flag goes to every field.
  const bool right = files::loadTextSettings(programFolder).powerRightAssociative;
  for (int tag = 0; tag < kFieldCount; ++tag) network.field(tag).setPowerRightAssociative(right);
}

void printFields(const FieldNetwork& network) {
  for (int tag = 0; tag < kFieldCount; ++tag) {
    const CalcField& f = network.field(tag);
    std::printf("%s\t%s\t%s\n", kFieldNames[tag].data(), sjis::toUtf8(f.Expression()).c_str(),
                f.ValueString().c_str());
  }
}

}  // namespace vx::cli
