// Times the extension library where scripts wait on it:
//   RATIO calc_hash_file x    Crypto++'s time / ours, RipeMD-256 over 100 MB (goal >= 0.8)
//   RATIO encrypt_file x      Crypto++'s time / ours, Blowfish over 100 MB; ours adds the
//                             tag and key derivation of our format (goal >= 0.8)
//   RATIO base64_10mb x       0.1 s / our time to encode 10 MB (goal >= 1)
//   RATIO docalc_new x        our new-formula calls per second / 100,000 (goal >= 1)
// Each figure is the best of three runs.
#include <cryptopp/blowfish.h>
#include <cryptopp/modes.h>
#include <cryptopp/ripemd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "pascal/pascal.h"
#include "script/ext/base64.h"
#include "script/ext/ext_library.h"
#include "script/ext/headless_ext_host.h"
#include "script/ext/hash_catalog.h"
#include "script/ext/sealed_cipher.h"

namespace {

using namespace vx::script;
namespace fs = std::filesystem;

double bestOf3(const std::function<void()>& f) {
  double best = 1e30;
  for (int i = 0; i < 3; ++i) {
    auto t0 = std::chrono::steady_clock::now();
    f();
    best = std::min(best,
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  return best;
}

constexpr size_t kFileBytes = 100u << 20;
constexpr size_t kChunk = 1 << 20;

// Crypto++ on the same file, read and written in the same chunks.
template <class F>
void eachChunk(const fs::path& in, const fs::path* out, F&& f) {
  std::FILE* src = std::fopen(in.c_str(), "rb");
  std::FILE* dst = out ? std::fopen(out->c_str(), "wb") : nullptr;
  std::vector<uint8_t> buf(kChunk);
  for (size_t n; (n = std::fread(buf.data(), 1, buf.size(), src)) > 0;) {
    f(buf.data(), n);
    if (dst) std::fwrite(buf.data(), 1, n, dst);
  }
  std::fclose(src);
  if (dst) std::fclose(dst);
}

}  // namespace

int main() {
  fs::path dir = fs::temp_directory_path() / "vx_ext_bench";
  fs::create_directories(dir);
  fs::path plain = dir / "plain.bin", sealed = dir / "sealed.bin", direct = dir / "direct.bin";
  {
    std::string block(kChunk, '\0');
    for (size_t i = 0; i < block.size(); ++i) block[i] = char(i * 131 + (i >> 9));
    std::ofstream out(plain, std::ios::binary);
    for (size_t i = 0; i < kFileBytes / kChunk; ++i) out << block;
  }

  const HashInfo& ripemd = *findHash("THash_RipeMD256");
  double ours = bestOf3([&] {
    FileStream in(plain, FileStream::Mode::Read);
    (void)hashStream(ripemd, in, in.size());
  });
  double theirs = bestOf3([&] {
    CryptoPP::RIPEMD256 h;
    eachChunk(plain, nullptr, [&](uint8_t* p, size_t n) { h.Update(p, n); });
    uint8_t d[32];
    h.Final(d);
  });
  std::printf("CalcHashFile 100 MB: ours %.3f s, Crypto++ %.3f s\nRATIO calc_hash_file %.2f\n",
              ours, theirs, theirs / ours);

  const CipherInfo& blowfish = *findCipher("TCipher_Blowfish");
  ours = bestOf3([&] {
    FileStream in(plain, FileStream::Mode::Read);
    AtomicFileWriter out(sealed);
    sealStream(blowfish, ripemd, "password", in, in.size(), out.stream());
    out.commit();
  });
  theirs = bestOf3([&] {
    uint8_t key[32] = {}, iv[8] = {};
    CryptoPP::CTR_Mode<CryptoPP::Blowfish>::Encryption ctr(key, sizeof key, iv);
    eachChunk(plain, &direct, [&](uint8_t* p, size_t n) { ctr.ProcessData(p, p, n); });
  });
  std::printf("EncryptFile 100 MB: ours %.3f s, Crypto++ %.3f s\nRATIO encrypt_file %.2f\n", ours,
              theirs, theirs / ours);

  std::string text(10u << 20, 'x');
  for (size_t i = 0; i < text.size(); ++i) text[i] = char('A' + i % 50);
  double b64 = bestOf3([&] { (void)maskedBase64Encode(text); });
  std::printf("Base64Encode 10 MB: %.4f s\nRATIO base64_10mb %.2f\n", b64, 0.1 / b64);

  // Through the script engine, as scripts call it: each call a new text.
  HeadlessExtHost host(dir);
  vx::pascal::Engine engine;
  engine.onCompile = [&](vx::pascal::Engine& e) {
    registerExtensionPrerequisites(e);
    registerExtensionLibrary(e, host);
  };
  constexpr int kCalls = 200000;
  engine.setScriptText(
      "var i: Integer; x: Extended; begin for i := 1 to 200000 do "
      "x := DoCalcExpression(IntToStr(i) + '*2+1.5'); end.");
  if (!engine.compile()) return 1;
  double calcTime = bestOf3([&] { engine.execute(); });
  std::printf("DoCalcExpression: %.0f new formulas/s\nRATIO docalc_new %.2f\n", kCalls / calcTime,
              kCalls / calcTime / 100000);
  fs::remove_all(dir);
}
