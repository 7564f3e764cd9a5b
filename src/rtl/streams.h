// Classes unit streams: TStream's contract, TMemoryStream, TFileStream and
// TStringStream. Positions and sizes are byte counts; seeking past the end
// is allowed and a later write fills the gap with zero bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vx::rtl {

// soFromBeginning, soFromCurrent, soFromEnd.
enum class SeekOrigin { Beginning = 0, Current = 1, End = 2 };

class Stream {
 public:
  virtual ~Stream() = default;

  // Byte counts actually moved (fewer at the end of the data, 0 on failure).
  virtual std::int64_t read(void* buffer, std::int64_t count) = 0;
  virtual std::int64_t write(const void* buffer, std::int64_t count) = 0;
  // The new position.
  virtual std::int64_t seek(std::int64_t offset, SeekOrigin origin) = 0;
  virtual void setSize(std::int64_t size) = 0;

  std::int64_t position() { return seek(0, SeekOrigin::Current); }
  void setPosition(std::int64_t position) { seek(position, SeekOrigin::Beginning); }
  std::int64_t size();

  // Raise EReadError "Stream read error" / EWriteError "Stream write error"
  // when fewer bytes move than asked.
  void readBuffer(void* buffer, std::int64_t count);
  void writeBuffer(const void* buffer, std::int64_t count);
  // Copies `count` bytes from the source's position; a count of 0 or less
  // copies the whole source from its start. Returns the bytes copied.
  std::int64_t copyFrom(Stream& source, std::int64_t count);
};

// Bytes held in a container with a position: the common body of the memory
// and string streams, which differ only in the container they expose.
template <typename Bytes>
class BufferStream : public Stream {
 public:
  BufferStream() = default;
  explicit BufferStream(Bytes data) : data_(std::move(data)) {}

  std::int64_t read(void* buffer, std::int64_t count) override;
  std::int64_t write(const void* buffer, std::int64_t count) override;
  std::int64_t seek(std::int64_t offset, SeekOrigin origin) override;
  void setSize(std::int64_t size) override;

 protected:
  Bytes data_;
  std::int64_t position_ = 0;
};

extern template class BufferStream<std::vector<unsigned char>>;
extern template class BufferStream<std::string>;

// Bytes held in memory.
class MemoryStream : public BufferStream<std::vector<unsigned char>> {
 public:
  void clear();
  // Replace the contents by the whole stream or file; the position goes to 0.
  void loadFromStream(Stream& source);
  void loadFromFile(std::string_view fileName);
  // Write the whole contents, whatever the position.
  void saveToStream(Stream& target);
  void saveToFile(std::string_view fileName);

  const std::vector<unsigned char>& bytes() const { return data_; }
};

// TFileStream's mode word: an fm* open mode or fmCreate, or-ed with a share
// mode. The share modes are accepted and not enforced (the platform has no
// mandatory locks).
namespace file_mode {
inline constexpr std::uint32_t kOpenRead = 0x0000;
inline constexpr std::uint32_t kOpenWrite = 0x0001;
inline constexpr std::uint32_t kOpenReadWrite = 0x0002;
inline constexpr std::uint32_t kShareCompat = 0x0000;
inline constexpr std::uint32_t kShareExclusive = 0x0010;
inline constexpr std::uint32_t kShareDenyWrite = 0x0020;
inline constexpr std::uint32_t kShareDenyRead = 0x0030;
inline constexpr std::uint32_t kShareDenyNone = 0x0040;
// Newer Delphi's value; older Delphi's $FFFF is taken as create too.
inline constexpr std::uint32_t kCreate = 0xFF00;
}  // namespace file_mode

// A file on disk. The name is CP932 bytes, as scripts hold it; it reaches the
// operating system as UTF-8.
class FileStream : public Stream {
 public:
  // Raises EFCreateError 'Cannot create file "<name>". <reason>' or
  // EFOpenError 'Cannot open file "<name>". <reason>'.
  FileStream(std::string_view fileName, std::uint32_t mode);
  ~FileStream() override;
  FileStream(const FileStream&) = delete;
  FileStream& operator=(const FileStream&) = delete;

  std::int64_t read(void* buffer, std::int64_t count) override;
  std::int64_t write(const void* buffer, std::int64_t count) override;
  std::int64_t seek(std::int64_t offset, SeekOrigin origin) override;
  void setSize(std::int64_t size) override;

  const std::string& fileName() const { return fileName_; }

 private:
  std::string fileName_;
  int fd_ = -1;
};

// A byte string seen as a stream.
class StringStream : public BufferStream<std::string> {
 public:
  explicit StringStream(std::string data = {}) : BufferStream(std::move(data)) {}

  const std::string& dataString() const { return data_; }
  // Up to `count` bytes from the position.
  std::string readString(std::int64_t count);
  void writeString(std::string_view s);
};

}  // namespace vx::rtl
