// A seekable byte stream as the extension library reads and writes it: a
// script's TStream seen through the host, a file, or memory. The ciphers,
// hashes and Base64 routines work on this and never on a script object.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vx::script {

class ByteStream {
 public:
  virtual ~ByteStream() = default;
  virtual int64_t size() const = 0;
  virtual int64_t position() const = 0;
  virtual void setPosition(int64_t pos) = 0;
  // Reads up to n bytes at the position; returns how many were read.
  virtual size_t read(void* buffer, size_t n) = 0;
  // Writes at the position, growing the stream as needed.
  virtual void write(const void* buffer, size_t n) = 0;

  void write(std::string_view bytes) { write(bytes.data(), bytes.size()); }
  // The bytes from the position to the end.
  std::string readRest();
};

class MemoryStream : public ByteStream {
 public:
  MemoryStream() = default;
  explicit MemoryStream(std::string bytes) : bytes_(std::move(bytes)) {}
  using ByteStream::write;
  int64_t size() const override { return int64_t(bytes_.size()); }
  int64_t position() const override { return pos_; }
  void setPosition(int64_t pos) override { pos_ = pos < 0 ? 0 : pos; }
  size_t read(void* buffer, size_t n) override;
  void write(const void* buffer, size_t n) override;
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
  int64_t pos_ = 0;
};

// A file opened for reading or created for writing; throws FileError when it
// cannot be opened.
class FileStream : public ByteStream {
 public:
  enum class Mode { Read, Create };
  FileStream(const std::filesystem::path& path, Mode mode);
  ~FileStream() override;
  FileStream(const FileStream&) = delete;
  FileStream& operator=(const FileStream&) = delete;
  using ByteStream::write;
  int64_t size() const override;
  int64_t position() const override;
  void setPosition(int64_t pos) override;
  size_t read(void* buffer, size_t n) override;
  void write(const void* buffer, size_t n) override;
  void flush();

 private:
  std::FILE* f_ = nullptr;
};

struct FileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Script file names are CP932 bytes; the operating system gets UTF-8.
std::filesystem::path osPath(std::string_view cp932Name);

// Writes a file through a temporary file in the same folder that replaces
// the target only on commit(); a writer dropped without commit() leaves the
// target as it was.
class AtomicFileWriter {
 public:
  explicit AtomicFileWriter(const std::filesystem::path& target);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;
  ByteStream& stream() { return *stream_; }
  void commit();

 private:
  std::filesystem::path target_, temp_;
  std::unique_ptr<FileStream> stream_;
};

// The whole file through an AtomicFileWriter; `ownerOnly` leaves it
// readable by its owner alone (key files). Throws FileError.
void writeWholeFile(const std::filesystem::path& target, std::string_view bytes,
                    bool ownerOnly = false);

// A regular file of at most maxBytes; nullopt for anything else.
std::optional<std::string> readSmallFile(const std::filesystem::path& path, uintmax_t maxBytes);

}  // namespace vx::script
