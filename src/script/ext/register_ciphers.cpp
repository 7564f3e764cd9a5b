// Ciphers and hashes by algorithm name: the lists, EncryptFile ...
// DecryptString in our cipher-text format (sealed_cipher.h), and the
// CalcHash functions. The hash and cipher last named are remembered, also
// across runs.
#include <fstream>

#include "rtl/string_list.h"
#include "script/ext/base64.h"
#include "script/ext/register_context.h"
#include "script/ext/sealed_cipher.h"

namespace vx::script {

using pascal::Call;
using pascal::Engine;

namespace {

// Where the chosen algorithms outlive the process: "Hash=" and "Cipher="
// lines in the program folder.
const char* const kChoiceFile = "ExtAlgorithms.ini";

// Exposes the cipher and hash algorithm tables to scripts and runs file, stream and string
// encryption and hashing through them. Every call that names an algorithm goes through choose.
// choose first loads the remembered choice for the current program folder via loadChoice, then
// looks the name up. On a change it stores the name in the process-wide ExtState and rewrites the
// choice file through saveChoice. Encryption seals with the chosen cipher and whichever hash is
// current in ExtState, so a CalcHash call changes what later Encrypt calls use.
void loadChoice(ExtHost& host) {
  ExtState& st = extState();
  // The choice is read once per program folder, starting on the first call when loadedFrom is
  // still empty. A call with a different folder resets both slots to the ExtState defaults first,
  // so a file lacking a line does not keep the previous folder's value.
  if (st.loadedFrom == host.programFolder()) return;
  st.hash = ExtState{}.hash;
  st.cipher = ExtState{}.cipher;
  st.loadedFrom = host.programFolder();
  std::ifstream in(host.programFolder() / kChoiceFile);
  for (std::string line; std::getline(in, line);) {
    // A missing file means the loop never runs and the defaults stay. With no '=' on a line, find
    // gives npos and npos + 1 wraps to 0, so value is the whole line and neither prefix matches.
    // For "Hash=THash_X " the value is "THash_X", kept only if findHash knows it.
    std::string value = trimmed(line.substr(line.find('=') + 1));
    if (line.rfind("Hash=", 0) == 0 && findHash(value)) st.hash = value;
    if (line.rfind("Cipher=", 0) == 0 && findCipher(value)) st.cipher = value;
  }
}

void saveChoice(ExtHost& host) {
  const ExtState& st = extState();
  try {
    // A FileError from opening, writing or committing is swallowed below, so the script call that
    // changed the choice still succeeds.
    AtomicFileWriter w(host.programFolder() / kChoiceFile);
    w.stream().write("Hash=" + st.hash + "\nCipher=" + st.cipher + "\n");
    w.commit();
  } catch (const FileError&) {
    // A read-only program folder only loses the memory of the choice.
  }
}

// Switches the manager's algorithm to the named one, remembering it.
template <class Info>
const Info& choose(ExtHost& host, const std::vector<Info>& table, std::string& slot,
                   const std::string& name, const char* unknownMessage) {
  loadChoice(host);
  const Info* info = findNamed(table, trimmed(name));
  // raiseScript does not return, so info is non-null below; the detail is the untrimmed name the
  // script gave.
  if (!info) raiseScript(unknownMessage, name);
  // The slot keeps the table's own spelling of the name, and the file is rewritten only when that
  // changes, so repeated calls with the same algorithm do no file writes.
  if (slot != info->name) {
    slot = info->name;
    saveChoice(host);
  }
  return *info;
}

const HashInfo& chooseHash(ExtHost& host, const std::string& name) {
  return choose(host, hashAlgorithms(), extState().hash, name,
                "ハッシュアルゴリズムが見つかりません: ");
}

const CipherInfo& chooseCipher(ExtHost& host, const std::string& name) {
  return choose(host, cipherAlgorithms(), extState().cipher, name,
                "暗号アルゴリズムが見つかりません: ");
}

// Dereferenced unchecked: in this file the hash slot only receives the default, a name findHash
// accepted in loadChoice, or a table entry's name from choose.
const HashInfo& currentHash() { return *findHash(extState().hash); }

void requireTexts(std::initializer_list<std::string> texts) {
  for (const std::string& t : texts)
    if (blank(t)) raiseScript(kBadParameter);
}

// Runs a cipher-text operation, turning its failures into script errors.
template <class F>
void guarded(F&& f) {
  try {
    f();
  } catch (const SealedError& e) {
    // SealedError text goes through raiseScript as a UTF-8 message, while FileError text is thrown
    // as is, since it already carries the CP932 file name.
    raiseScript(e.what());
  } catch (const FileError& e) {
    throw pascal::ScriptException(e.what());
  }
}

void encryptOrDecrypt(ExtHost& host, bool encrypt, const std::string& algorithm,
                      const std::string& password, ByteStream& in, int64_t count, ByteStream& out) {
  const CipherInfo& cipher = chooseCipher(host, algorithm);
  loadChoice(host);
  guarded([&] {
    // Sealing uses the cipher just chosen plus the current hash, either loaded or last picked by a
    // CalcHash call; opening is given no hash.
    if (encrypt)
      sealStream(cipher, currentHash(), password, in, count, out);
    else
      openStream(cipher, password, in, count, out);
  });
}

void registerLists(Engine& e) {
  // names turns a table getter into a procedure that appends every algorithm name to the script's
  // list; a nil list makes it do nothing.
  auto names = [](auto table) {
    return [table](Call& c) {
      rtl::Strings* list = c.stringList(0);
      if (!list) return;
      for (const auto& a : table()) list->add(a.name);
    };
  };
  e.addFunction("procedure GetHashAlgorithmList(fList: TStrings);", names(hashAlgorithms));
  e.addFunction("procedure GetCipherAlgorithmList(fList: TStrings);", names(cipherAlgorithms));
  auto described = [](auto table, auto bits) {
    return [table, bits](Call& c) {
      rtl::Strings* list = c.stringList(0);
      if (!list) return;
      for (const auto& a : table()) {
        // An empty description drops the comma: name "X", no description and keyBytes 16 give "X
        // [128 bit]", while description "d" gives "X [d, 128 bit]".
        std::string desc = *a.description ? std::string(a.description) + ", " : "";
        list->add(std::string(a.name) + " [" + desc + std::to_string(bits(a)) + " bit]");
      }
    };
  };
  e.addFunction(
      "procedure GetHashAlgorithmListEx(fList: TStrings);",
      described(hashAlgorithms, [](const HashInfo& h) { return h.make()->DigestSize() * 8; }));
  e.addFunction("procedure GetCipherAlgorithmListEx(fList: TStrings);",
                described(cipherAlgorithms, [](const CipherInfo& c) { return c.keyBytes * 8; }));
}

void registerFileAndStreamCiphers(Engine& e, ExtHost& host) {
  // Each pass registers one direction with encrypt captured by value; host is captured by
  // reference and must outlive the engine.
  for (bool encrypt : {true, false}) {
    e.addFunction(encrypt ? "procedure EncryptFile(Algorithm, Password, SrcFile, DstFile: String);"
                          : "procedure DecryptFile(Algorithm, Password, SrcFile, DstFile: String);",
                  [&host, encrypt](Call& c) {
                    requireTexts({c.string(0), c.string(1), c.string(2), c.string(3)});
                    guarded([&] {
                      // The whole source file is the input, with its size as the count.
                      FileStream in(osPath(c.string(2)), FileStream::Mode::Read);
                      AtomicFileWriter out(osPath(c.string(3)));
                      encryptOrDecrypt(host, encrypt, c.string(0), c.string(1), in, in.size(),
                                       out.stream());
                      // Commit is reached only if encryptOrDecrypt returned; an exception from it
                      // skips the commit.
                      out.commit();
                    });
                  });
  }
  for (bool encrypt : {true, false}) {
    e.addFunction(
        encrypt
            ? "procedure EncryptStream(Algorithm, Password: String; SrcStream, DstStream: TStream);"
            : "procedure DecryptStream(Algorithm, Password: String; SrcStream, DstStream: "
              "TStream);",
        [&host, encrypt](Call& c) {
          requireTexts({c.string(0), c.string(1)});
          auto src = streamArg(c, 2), dst = streamArg(c, 3);
          // A nil stream or an empty source is rejected; a source already read to its end is not,
          // and gives count 0.
          if (!src || !dst || src->size() == 0) raiseScript(kBadParameter);
          // The plain text reaches the destination only once the tag has been checked.
          MemoryStream result;
          // Count runs from the source's current position to its end, so the script chooses the
          // start; the hash functions below rewind instead.
          encryptOrDecrypt(host, encrypt, c.string(0), c.string(1), *src,
                           src->size() - src->position(), result);
          dst->write(result.bytes());
        });
  }
  for (bool encrypt : {true, false}) {
    e.addFunction(encrypt
                      ? "function EncryptString(Algorithm, Password, SrcString: String): String;"
                      : "function DecryptString(Algorithm, Password, SrcString: String): String;",
                  [&host, encrypt](Call& c) {
                    requireTexts({c.string(0), c.string(1), c.string(2)});
                    // The string's bytes are the input and the output is returned as raw bytes,
                    // not Base64, so an encrypted string can hold any byte value.
                    MemoryStream in(c.string(2)), out;
                    encryptOrDecrypt(host, encrypt, c.string(0), c.string(1), in, in.size(), out);
                    c.returnString(out.bytes());
                  });
  }
}

void returnDigest(Call& c, const std::string& digest) {
  // Indices 2 and 3 are the var parameters: digest bytes AB 01 give HashHex "AB01" and HashBase64
  // "qwE=".
  c.setString(2, hexUpper(digest));
  c.setString(3, base64Encode(digest));
}

void registerHashes(Engine& e, ExtHost& host) {
  e.addFunction(
      "procedure CalcHashFile(Algorithm, FileName: String; var HashHex: String; var HashBase64: "
      "String);",
      [&host](Call& c) {
        requireTexts({c.string(0), c.string(1)});
        // The algorithm is chosen and remembered before the file is opened, so a missing file
        // still changes the remembered hash.
        const HashInfo& h = chooseHash(host, c.string(0));
        guarded([&] {
          FileStream in(osPath(c.string(1)), FileStream::Mode::Read);
          returnDigest(c, hashStream(h, in, in.size()));
        });
      });
  e.addFunction(
      "procedure CalcHashStream(Algorithm: String; Stream: TStream; var HashHex: String; var "
      "HashBase64: String);",
      [&host](Call& c) {
        requireTexts({c.string(0)});
        auto s = streamArg(c, 1);
        if (!s || s->size() == 0) raiseScript(kBadParameter);
        const HashInfo& h = chooseHash(host, c.string(0));
        // The whole stream is hashed from its start, whatever its position was.
        s->setPosition(0);
        returnDigest(c, hashStream(h, *s, s->size()));
      });
  e.addFunction(
      "procedure CalcHashString(Algorithm: String; Str: String; var HashHex: String; var "
      "HashBase64: String);",
      [&host](Call& c) {
        requireTexts({c.string(0), c.string(1)});
        returnDigest(c, hashBytes(chooseHash(host, c.string(0)), c.string(1)));
      });
}

}  // namespace

void registerCipherFunctions(Engine& e, ExtHost& host) {
  registerLists(e);
  registerFileAndStreamCiphers(e, host);
  registerHashes(e, host);
}

}  // namespace vx::script
