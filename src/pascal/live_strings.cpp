// LiveStrings: the TStrings primitives passed on to the host's lines, with
// the index checks a TStringList makes, so that the host sees only indexes
// that exist and a script sees Delphi's errors.
#include "rtl/strings.h"

#include "pascal/pascal.h"

namespace vx::pascal {

namespace {

class HostLines : public rtl::Strings {
 public:
  explicit HostLines(HostStrings& lines) : lines_(lines) {}

  int count() const override { return lines_.count(); }
  std::string get(int index) const override {
    checkIndex(index, count());
    return lines_.get(index);
  }
  void put(int index, std::string_view s) override {
    checkIndex(index, count());
    lines_.put(index, s);
  }
  void* object(int index) const override {
    checkIndex(index, count());
    return lines_.object(index);
  }
  void setObject(int index, void* object) override {
    checkIndex(index, count());
    lines_.setObject(index, object);
  }
  void insert(int index, std::string_view s, void* object) override {
    checkIndex(index, count() + 1);
    lines_.insert(index, s);
    if (object) lines_.setObject(index, object);
  }
  void remove(int index) override {
    checkIndex(index, count());
    lines_.remove(index);
  }
  void clear() override { lines_.clear(); }

 protected:
  void setUpdateState(bool updating) override { lines_.setUpdating(updating); }

 private:
  HostStrings& lines_;
};

}  // namespace

LiveStrings::LiveStrings(HostStrings& lines) : strings_(std::make_unique<HostLines>(lines)) {}
LiveStrings::~LiveStrings() = default;

}  // namespace vx::pascal
