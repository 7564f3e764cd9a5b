// The library's stream, list and Variant functions through vantrix --run:
// a real script's TFileStream, TMemoryStream and TStringList reach them,
// and Variant results come back to the script.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "cli/vantrix_process.h"
#include "files/scratch_folder.h"

namespace {

TEST(ExtRunBinary, ScriptStreamsListsAndVariantsReachTheLibrary) {
  vx::testing::ScratchFolder folder;
  const std::string data = (folder / "data.txt").string();
  std::ofstream(folder / "s.pas") <<
      "var f: TFileStream; l: TStringList; m: TMemoryStream; h, b: String;\n"
      "begin\n"
      "  f := TFileStream.Create('" + data + "', fmCreate);\n"
      "  Writeln(IntToStr(StreamBase64Decode(f, 'YWJjCmRlZg==')));\n"
      "  f.Free;\n"
      "  l := TStringList.Create; l.LoadFromFile('" + data + "');\n"
      "  Writeln(IntToStr(l.Count) + ' ' + l[1]);\n"
      "  m := TMemoryStream.Create; m.LoadFromFile('" + data + "');\n"
      "  CalcHashStream('THash_SHA256', m, h, b); Writeln(h);\n"
      "  l.Clear; GetHashAlgorithmList(l); if l.IndexOf('THash_SHA256') >= 0 then Writeln('listed');\n"
      "  f := TFileStream.Create('" + data + "', fmOpenRead);\n"
      "  try StreamBase64Decode(f, 'YWJj'); except on E: EWriteError do Writeln(E.Message); end;\n"
      "  f.Free;\n"
      "  Writeln(VarTypeToString(WScriptExecStatement('JScript', 'var x = 6;', 'x * 7')));\n"
      "  Writeln(VarToStr(WScriptExecStatement('JScript', 'var x = 6;', 'x * 7')));\n"
      "  Writeln(VarTypeToString(WScriptExecStatement('JScript', '', '\"a\" + \"b\"')));\n"
      "  Writeln(VarTypeToString(WScriptExecStatement('JScript', 'var y = 1;', '')));\n"
      "end.\n";
  const vx::testing::ProcessRun r =
      vx::testing::runVantrix({"--run", (folder / "s.pas").string(), "--home", folder.path().string()});
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out,
            "7\n2 def\n"
            "D53D6B91AF7CAF8FE3D8021F116270137C0079D579A1E16965DA80C2ED138FFB\n"
            "listed\nStream write error\n"
            "varInteger\n42\nvarOleStr\nvarEmpty\n\n--- 終了！---\n");
}

}  // namespace
