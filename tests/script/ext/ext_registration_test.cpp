// The library compiles on an engine and its first functions run.
#include <gtest/gtest.h>

#include "ext_fixture.h"

namespace vx::script::test {

TEST(ExtRegistration, EveryDeclarationCompilesAndWritelnRuns) {
  ExtScript s;
  EXPECT_EQ(s.run("begin Writeln('こんにちは'); end."), "こんにちは\n");
}

}  // namespace vx::script::test

#include <fstream>

#include "script/ext/var_type_name.h"

namespace vx::script::test {

TEST(ExtRegistration, TheSampleTourRuns) {
  std::ifstream in(std::string(VANTRIX_SOURCE_DIR) + "/samples/ext_library_tour.pas");
  std::string source((std::istreambuf_iterator<char>(in)), {});
  ExtScript s;
  std::string out = s.run(source);
  EXPECT_EQ(out.substr(0, out.find("OS: ")),
            "1+2*3 = 7\nBase64: DDs0LigzIg== -> Vantrix\n"
            "SHA-256: 58A7C35670AB316AC83644CA1F195C7C32521791CAAA72E0485AE62342965955\n"
            // 72 header bytes (the key came from SHA-256, the hash named last), 10, a 32-byte tag
            "Cipher: round trip (114 bytes sealed)\n");
  EXPECT_NE(out.find("OS: "), std::string::npos);
}

TEST(VarTypeName, NamesCodesWithTheirFlags) {
  // clang-format off
  const std::pair<int, const char*> cases[] = {
      {3, "varInteger"},          {0x200C, "array of varVariant"}, {0x4008, "Byref varOleStr"},
      {0x6011, "Byref array of varByte"}, {256, "varString"},     {0x1F, "unknown typecode $1F"},
  };
  // clang-format on
  for (const auto& [code, name] : cases) EXPECT_EQ(varTypeName(code), name) << code;
}

}  // namespace vx::script::test
