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
  std::ofstream(folder / "s.pas")
      << "var fs: TFileStream; sl: TStringList; ms: TMemoryStream; hex, b64: String;\n"
         "begin\n"
         "  fs := TFileStream.Create('" +
             data +
             "', fmCreate);\n"
             "  Writeln(IntToStr(StreamBase64Decode(fs, 'YWJjCmRlZg==')));\n"
             "  fs.Free;\n"
             "  sl := TStringList.Create; sl.LoadFromFile('" +
             data +
             "');\n"
             "  Writeln(IntToStr(sl.Count) + ' ' + sl[1]);\n"
             "  ms := TMemoryStream.Create; ms.LoadFromFile('" +
             data +
             "');\n"
             "  CalcHashStream('THash_SHA256', ms, hex, b64); Writeln(hex);\n"
             "  sl.Clear; GetHashAlgorithmList(sl); if sl.IndexOf('THash_SHA256') >= 0 then "
             "Writeln('listed');\n"
             "  fs := TFileStream.Create('" +
             data +
             "', fmOpenRead);\n"
             "  try StreamBase64Decode(fs, 'YWJj'); except on E: EWriteError do "
             "Writeln(E.Message); end;\n"
             "  fs.Free;\n"
             "  Writeln(VarTypeToString(WScriptExecStatement('JScript', 'var x = 6;', 'x * 7')));\n"
             "  Writeln(VarToStr(WScriptExecStatement('JScript', 'var x = 6;', 'x * 7')));\n"
             "  Writeln(VarTypeToString(WScriptExecStatement('JScript', '', '\"a\" + \"b\"')));\n"
             "  Writeln(VarTypeToString(WScriptExecStatement('JScript', 'var y = 1;', '')));\n"
             "end.\n";
  const vx::testing::ProcessRun r = vx::testing::runVantrix(
      {"--run", (folder / "s.pas").string(), "--home", folder.path().string()});
  EXPECT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out,
            "7\n2 def\n"
            "D53D6B91AF7CAF8FE3D8021F116270137C0079D579A1E16965DA80C2ED138FFB\n"
            "listed\nStream write error\n"
            "varInteger\n42\nvarOleStr\nvarEmpty\n\n--- 終了！---\n");
}

}  // namespace
