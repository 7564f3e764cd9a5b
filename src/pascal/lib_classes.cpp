// The non-visual classes of the Classes unit: TPersistent, TStrings,
// TStringList and the streams, over the run-time library's implementations.
#include "pascal/classes_objects.h"
#include "pascal/compiler.h"
#include "pascal/library.h"

namespace vx::pascal {

namespace {

// These helpers unwrap the script's self object to the run-time library object behind it; each
// method assumes self is an instance of the class it was registered on.
rtl::Strings& self(Call& k) { return stringsOf(k.self()); }
rtl::StringList& selfList(Call& k) { return listOf(k.self()); }
rtl::Stream& selfStream(Call& k) { return streamOf(k.self()); }

// Objects[] keeps references without using them: also integers cast to
// objects, which Call::object refuses.
void* keptObject(Call& k, int i) { return k.value(i).object; }

// The stream is moved into the new StreamObject, which takes ownership of it.
Object* newStream(std::unique_ptr<rtl::Stream> s) { return new StreamObject(std::move(s)); }

void customSort(Call& k) {
  const ScriptProc compare = k.proc(0);
  // A nil compare function raises EAccessViolation before any sorting begins.
  if (!compare) throw ScriptException("Access violation", "EAccessViolation");
  Object* list = k.self();
  // The sort calls the script function once per comparison, passing the script's list object and
  // the two indices; scriptCompare turns its result into the ordering.
  selfList(k).customSort([&](rtl::StringList&, int i, int j) {
    std::vector<ScriptValue> args = {ScriptValue::ofObject(list), ScriptValue::ofOrdinal(i),
                                     ScriptValue::ofOrdinal(j)};
    return scriptCompare(k, compare, args);
  });
}

// Each method is declared by its Pascal text and paired with a native lambda that reads arguments
// by position. For indexed properties the index comes first and a setter's value follows it: the
// Strings setter reads the index at 0 and the value at 1, while the Text setter reads its value at
// 0.
void registerStringListClasses(Compiler& c) {
  ClassInfo* strings = c.addClass("TStrings", "TPersistent");
  auto method = [&](ClassInfo* cls, const char* decl, NativeRoutine r) {
    c.addMethod(cls, decl, std::move(r));
  };
  auto prop = [&](ClassInfo* cls, const char* name, const char* type, NativeRoutine get,
                  NativeRoutine set, bool isDefault = false) {
    // A property registered without a setter, as `{}`, becomes read-only.
    bool readOnly = !set;
    c.addProperty(cls, name, type, readOnly, std::move(get), std::move(set), isDefault);
  };
  method(strings, "function Add(const S: String): Integer;",
         [](Call& k) { k.returnOrdinal(self(k).add(k.string(0))); });
  method(strings, "function AddObject(const S: String; AObject: TObject): Integer;",
         [](Call& k) { k.returnOrdinal(self(k).add(k.string(0), keptObject(k, 1))); });
  method(strings, "procedure Append(const S: String);", [](Call& k) { self(k).add(k.string(0)); });
  method(strings, "procedure Insert(Index: Integer; const S: String);",
         [](Call& k) { self(k).insert(int(k.ordinal(0)), k.string(1)); });
  method(strings, "procedure Delete(Index: Integer);",
         [](Call& k) { self(k).remove(int(k.ordinal(0))); });
  method(strings, "procedure Clear;", [](Call& k) { self(k).clear(); });
  method(strings, "procedure Exchange(Index1, Index2: Integer);",
         [](Call& k) { self(k).exchange(int(k.ordinal(0)), int(k.ordinal(1))); });
  method(strings, "procedure Move(CurIndex, NewIndex: Integer);",
         [](Call& k) { self(k).move(int(k.ordinal(0)), int(k.ordinal(1))); });
  method(strings, "function IndexOf(const S: String): Integer;",
         [](Call& k) { k.returnOrdinal(self(k).indexOf(k.string(0))); });
  method(strings, "function IndexOfName(const Name: String): Integer;",
         [](Call& k) { k.returnOrdinal(self(k).indexOfName(k.string(0))); });
  method(strings, "function IndexOfObject(AObject: TObject): Integer;",
         [](Call& k) { k.returnOrdinal(self(k).indexOfObject(keptObject(k, 0))); });
  method(strings, "procedure AddStrings(Strings: TStrings);",
         [](Call& k) { self(k).addStrings(stringsOf(k.object(0))); });
  method(strings, "procedure Assign(Source: TPersistent);",
         [](Call& k) { self(k).assign(stringsOf(k.object(0))); });
  method(strings, "procedure BeginUpdate;", [](Call& k) { self(k).beginUpdate(); });
  method(strings, "procedure EndUpdate;", [](Call& k) { self(k).endUpdate(); });
  method(strings, "procedure LoadFromFile(const FileName: String);",
         [](Call& k) { self(k).loadFromFile(k.string(0)); });
  method(strings, "procedure SaveToFile(const FileName: String);",
         [](Call& k) { self(k).saveToFile(k.string(0)); });
  method(strings, "procedure LoadFromStream(Stream: TStream);",
         [](Call& k) { self(k).loadFromStream(streamOf(k.object(0))); });
  method(strings, "procedure SaveToStream(Stream: TStream);",
         [](Call& k) { self(k).saveToStream(streamOf(k.object(0))); });
  prop(strings, "Count", "Integer", [](Call& k) { k.returnOrdinal(self(k).count()); }, {});
  // Strings is the default property, passed as `isDefault` true, so an indexed list expression
  // maps onto it.
  prop(
      strings, "Strings[Index: Integer]", "String",
      [](Call& k) { k.returnString(self(k).get(int(k.ordinal(0)))); },
      [](Call& k) { self(k).put(int(k.ordinal(0)), k.string(1)); }, true);
  prop(
      strings, "Objects[Index: Integer]", "TObject",
      [](Call& k) { k.returnObject(static_cast<Object*>(self(k).object(int(k.ordinal(0))))); },
      [](Call& k) { self(k).setObject(int(k.ordinal(0)), keptObject(k, 1)); });
  prop(
      strings, "Text", "String", [](Call& k) { k.returnString(self(k).text()); },
      [](Call& k) { self(k).setText(k.string(0)); });
  prop(
      strings, "CommaText", "String", [](Call& k) { k.returnString(self(k).commaText()); },
      [](Call& k) { self(k).setCommaText(k.string(0)); });
  prop(
      strings, "DelimitedText", "String", [](Call& k) { k.returnString(self(k).delimitedText()); },
      [](Call& k) { self(k).setDelimitedText(k.string(0)); });
  prop(
      strings, "Delimiter", "Char", [](Call& k) { k.returnOrdinal(uint8_t(self(k).delimiter())); },
      [](Call& k) { self(k).setDelimiter(char(k.ordinal(0))); });
  prop(
      strings, "QuoteChar", "Char", [](Call& k) { k.returnOrdinal(uint8_t(self(k).quoteChar())); },
      [](Call& k) { self(k).setQuoteChar(char(k.ordinal(0))); });
  prop(
      strings, "StrictDelimiter", "Boolean",
      [](Call& k) { k.returnOrdinal(self(k).strictDelimiter()); },
      [](Call& k) { self(k).setStrictDelimiter(k.boolean(0)); });
  prop(
      strings, "NameValueSeparator", "Char",
      [](Call& k) { k.returnOrdinal(uint8_t(self(k).nameValueSeparator())); },
      [](Call& k) { self(k).setNameValueSeparator(char(k.ordinal(0))); });
  prop(strings, "Names[Index: Integer]", "String",
       [](Call& k) { k.returnString(self(k).name(int(k.ordinal(0)))); }, {});
  prop(
      strings, "Values[const Name: String]", "String",
      [](Call& k) { k.returnString(self(k).value(k.string(0))); },
      [](Call& k) { self(k).setValue(k.string(0), k.string(1)); });
  prop(
      strings, "ValueFromIndex[Index: Integer]", "String",
      [](Call& k) { k.returnString(self(k).valueFromIndex(int(k.ordinal(0)))); },
      [](Call& k) { self(k).setValueFromIndex(int(k.ordinal(0)), k.string(1)); });

  // The Duplicates setter casts the ordinal straight to rtl::StringList::Duplicates, so this order
  // (dupIgnore 0, dupAccept 1, dupError 2) must match that enum.
  c.addType("TDuplicates", "(dupIgnore, dupAccept, dupError)");
  ClassInfo* list = c.addClass("TStringList", "TStrings");
  method(list, "constructor Create;", [](Call& k) { k.returnObject(new StringsObject); });
  method(list, "procedure Sort;", [](Call& k) { selfList(k).sort(); });
  // This type is added before CustomSort, whose declaration text refers to it.
  c.addType("TStringListSortCompare",
            "function(List: TStringList; Index1, Index2: Integer): Integer");
  method(list, "procedure CustomSort(Compare: TStringListSortCompare);", customSort);
  method(list, "function Find(const S: String; var Index: Integer): Boolean;", [](Call& k) {
    int index = 0;
    // The index is written back to the var parameter even when the string is not found; the
    // Boolean result reports whether it was.
    bool found = selfList(k).find(k.string(0), index);
    k.setOrdinal(1, index);
    k.returnOrdinal(found);
  });
  prop(
      list, "Sorted", "Boolean", [](Call& k) { k.returnOrdinal(selfList(k).sorted()); },
      [](Call& k) { selfList(k).setSorted(k.boolean(0)); });
  prop(
      list, "CaseSensitive", "Boolean",
      [](Call& k) { k.returnOrdinal(selfList(k).caseSensitive()); },
      [](Call& k) { selfList(k).setCaseSensitive(k.boolean(0)); });
  prop(
      list, "Duplicates", "TDuplicates",
      [](Call& k) { k.returnOrdinal(int(selfList(k).duplicates())); },
      [](Call& k) { selfList(k).setDuplicates(rtl::StringList::Duplicates(k.ordinal(0))); });
}

void registerStreams(Compiler& c) {
  auto method = [&](ClassInfo* cls, const char* decl, NativeRoutine r) {
    c.addMethod(cls, decl, std::move(r));
  };
  ClassInfo* stream = c.addClass("TStream", "TObject");
  method(stream, "function Seek(Offset: Int64; Origin: Word): Int64;", [](Call& k) {
    // The origin is cast by number to rtl::SeekOrigin; the soFromBeginning, soFromCurrent and
    // soFromEnd constants below supply 0, 1 and 2.
    k.returnOrdinal(selfStream(k).seek(k.ordinal(0), rtl::SeekOrigin(k.ordinal(1))));
  });
  method(stream, "function CopyFrom(Source: TStream; Count: Int64): Int64;", [](Call& k) {
    k.returnOrdinal(selfStream(k).copyFrom(streamOf(k.object(0)), k.ordinal(1)));
  });
  c.addProperty(
      stream, "Position", "Int64", false,
      [](Call& k) { k.returnOrdinal(selfStream(k).position()); },
      [](Call& k) { selfStream(k).setPosition(k.ordinal(0)); }, false);
  c.addProperty(
      stream, "Size", "Int64", false, [](Call& k) { k.returnOrdinal(selfStream(k).size()); },
      [](Call& k) { selfStream(k).setSize(k.ordinal(0)); }, false);

  ClassInfo* memory = c.addClass("TMemoryStream", "TStream");
  // Casts self to the memory stream through streamAs; the lambda is captured by value into each
  // method that needs it.
  auto memoryOf = [](Call& k) -> rtl::MemoryStream& {
    return streamAs<rtl::MemoryStream>(k.self());
  };
  method(memory, "constructor Create;",
         [](Call& k) { k.returnObject(newStream(std::make_unique<rtl::MemoryStream>())); });
  method(memory, "procedure Clear;", [memoryOf](Call& k) { memoryOf(k).clear(); });
  method(memory, "procedure LoadFromFile(const FileName: String);",
         [memoryOf](Call& k) { memoryOf(k).loadFromFile(k.string(0)); });
  method(memory, "procedure SaveToFile(const FileName: String);",
         [memoryOf](Call& k) { memoryOf(k).saveToFile(k.string(0)); });
  method(memory, "procedure LoadFromStream(Stream: TStream);",
         [memoryOf](Call& k) { memoryOf(k).loadFromStream(streamOf(k.object(0))); });
  method(memory, "procedure SaveToStream(Stream: TStream);",
         [memoryOf](Call& k) { memoryOf(k).saveToStream(streamOf(k.object(0))); });

  ClassInfo* file = c.addClass("TFileStream", "TStream");
  // The mode is passed through as a bit set, built by the script from the fm constants below.
  method(file, "constructor Create(const FileName: String; Mode: Word);", [](Call& k) {
    k.returnObject(
        newStream(std::make_unique<rtl::FileStream>(k.string(0), uint32_t(k.ordinal(1)))));
  });
  // clang-format off
  const std::pair<const char*, uint32_t> modes[] = {
      {"fmCreate", rtl::file_mode::kCreate},           {"fmOpenRead", rtl::file_mode::kOpenRead},
      {"fmOpenWrite", rtl::file_mode::kOpenWrite},     {"fmOpenReadWrite", rtl::file_mode::kOpenReadWrite},
      {"fmShareCompat", rtl::file_mode::kShareCompat}, {"fmShareExclusive", rtl::file_mode::kShareExclusive},
      {"fmShareDenyWrite", rtl::file_mode::kShareDenyWrite}, {"fmShareDenyNone", rtl::file_mode::kShareDenyNone},
      {"soFromBeginning", 0}, {"soFromCurrent", 1}, {"soFromEnd", 2}};
  // clang-format on
  for (const auto& [name, value] : modes) c.addConstant(name, "Word", std::to_string(value));

  ClassInfo* str = c.addClass("TStringStream", "TStream");
  auto stringOf = [](Call& k) -> rtl::StringStream& {
    return streamAs<rtl::StringStream>(k.self());
  };
  method(str, "constructor Create(const AString: String);", [](Call& k) {
    k.returnObject(newStream(std::make_unique<rtl::StringStream>(k.string(0))));
  });
  method(str, "function ReadString(Count: Integer): String;",
         [stringOf](Call& k) { k.returnString(stringOf(k).readString(k.ordinal(0))); });
  method(str, "procedure WriteString(const AString: String);",
         [stringOf](Call& k) { stringOf(k).writeString(k.string(0)); });
  // DataString has no setter and is registered read-only.
  c.addProperty(
      str, "DataString", "String", true,
      [stringOf](Call& k) { k.returnString(stringOf(k).dataString()); }, {}, false);
}

}  // namespace

void registerClasses(Compiler& c) {
  // TPersistent is added before registerStringListClasses adds TStrings with it as ancestor.
  c.addClass("TPersistent", "TObject");
  registerStringListClasses(c);
  registerStreams(c);
  registerLists(c);
}

}  // namespace vx::pascal
