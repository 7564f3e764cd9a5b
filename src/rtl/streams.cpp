// Stream implementations over memory, POSIX files and strings.
#include "rtl/streams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "text/sjis.h"
#include "rtl/rtl_error.h"

namespace vx::rtl {

namespace {

// Bytes moved per step of CopyFrom.
constexpr std::int64_t kCopyChunk = 64 * 1024;

// New position for a seek within data of `size` bytes; never below 0.
std::int64_t seekTarget(std::int64_t current, std::int64_t size, std::int64_t offset,
                        SeekOrigin origin) {
  // With Beginning the base stays 0. Only the low end is clamped, so a current position of 10 and
  // an offset of -20 gives 0, while seeking past the end is kept as given.
  std::int64_t base = 0;
  if (origin == SeekOrigin::Current) base = current;
  if (origin == SeekOrigin::End) base = size;
  return std::max<std::int64_t>(0, base + offset);
}

}  // namespace

std::int64_t Stream::size() {
  // The position is saved, the end is found by seeking, and then the position is restored; this
  // only works on a stream whose seek succeeds.
  const std::int64_t here = position();
  const std::int64_t end = seek(0, SeekOrigin::End);
  seek(here, SeekOrigin::Beginning);
  return end;
}

void Stream::readBuffer(void* buffer, std::int64_t count) {
  // A count of 0 skips the call entirely; any short read raises.
  if (count != 0 && read(buffer, count) != count) throw RtlError("EReadError", "Stream read error");
}

void Stream::writeBuffer(const void* buffer, std::int64_t count) {
  if (count != 0 && write(buffer, count) != count)
    throw RtlError("EWriteError", "Stream write error");
}

std::int64_t Stream::copyFrom(Stream& source, std::int64_t count) {
  // A nonpositive count rewinds the source and copies all of it; otherwise copying starts at the
  // source's current position.
  if (count <= 0) {
    source.setPosition(0);
    count = source.size();
  }
  std::vector<char> chunk(static_cast<std::size_t>(std::min(count, kCopyChunk)));
  // Copies in 64 KiB chunks: 150000 bytes move as 65536, 65536 and 18928. A short source raises
  // EReadError after earlier chunks have already been written.
  for (std::int64_t left = count; left > 0;) {
    const std::int64_t n = std::min(left, kCopyChunk);
    source.readBuffer(chunk.data(), n);
    writeBuffer(chunk.data(), n);
    left -= n;
  }
  return count;
}

template <typename Bytes>
std::int64_t BufferStream<Bytes>::read(void* buffer, std::int64_t count) {
  const auto size = static_cast<std::int64_t>(data_.size());
  // The result is clamped to [0, count]; a position at or past the end gives 0. Size 10, position
  // 8, count 5 reads 2 bytes.
  const std::int64_t n =
      std::clamp<std::int64_t>(size - position_, 0, std::max<std::int64_t>(count, 0));
  if (n > 0) std::memcpy(buffer, data_.data() + position_, static_cast<std::size_t>(n));
  position_ += n;
  return n;
}

template <typename Bytes>
std::int64_t BufferStream<Bytes>::write(const void* buffer, std::int64_t count) {
  if (count <= 0) return 0;
  const std::int64_t end = position_ + count;
  // resize value-initialises new bytes, so writing 2 bytes at position 10 of a 4-byte buffer
  // leaves bytes 4 to 9 zero and the size at 12.
  if (end > static_cast<std::int64_t>(data_.size())) data_.resize(static_cast<std::size_t>(end));
  std::memcpy(data_.data() + position_, buffer, static_cast<std::size_t>(count));
  position_ = end;
  return count;
}

template <typename Bytes>
std::int64_t BufferStream<Bytes>::seek(std::int64_t offset, SeekOrigin origin) {
  position_ = seekTarget(position_, static_cast<std::int64_t>(data_.size()), offset, origin);
  return position_;
}

template <typename Bytes>
void BufferStream<Bytes>::setSize(std::int64_t size) {
  // A negative size empties the buffer, and the position is pulled back to the new end.
  data_.resize(static_cast<std::size_t>(std::max<std::int64_t>(size, 0)));
  position_ = std::min(position_, static_cast<std::int64_t>(data_.size()));
}

// The member templates are defined only in this file, so these instantiations supply the code
// behind the header's extern template declarations.
template class BufferStream<std::vector<unsigned char>>;
template class BufferStream<std::string>;

void MemoryStream::clear() {
  data_.clear();
  position_ = 0;
}

void MemoryStream::loadFromStream(Stream& source) {
  // The source is rewound and read in full; a short read raises EReadError and leaves data_ at the
  // new size.
  source.setPosition(0);
  data_.resize(static_cast<std::size_t>(source.size()));
  source.readBuffer(data_.data(), static_cast<std::int64_t>(data_.size()));
  position_ = 0;
}

void MemoryStream::loadFromFile(std::string_view fileName) {
  // The file closes when `file` leaves scope, including when a read raises.
  FileStream file(fileName, file_mode::kOpenRead | file_mode::kShareDenyWrite);
  loadFromStream(file);
}

void MemoryStream::saveToStream(Stream& target) {
  // Always writes from byte 0 of data_, at the target's own position.
  target.writeBuffer(data_.data(), static_cast<std::int64_t>(data_.size()));
}

void MemoryStream::saveToFile(std::string_view fileName) {
  // kCreate truncates an existing file.
  FileStream file(fileName, file_mode::kCreate);
  saveToStream(file);
}

FileStream::FileStream(std::string_view fileName, std::uint32_t mode) : fileName_(fileName) {
  const std::string osName = sjis::toUtf8(fileName);
  // The whole 0xFF00 mask is tested, so $FFFF, which contains those bits, also counts as create.
  const bool create = (mode & file_mode::kCreate) == file_mode::kCreate;
  int flags = O_RDONLY;
  if (create) {
    flags = O_RDWR | O_CREAT | O_TRUNC;
  } else if ((mode & 3) == file_mode::kOpenWrite) {
    flags = O_WRONLY;
  } else if ((mode & 3) == file_mode::kOpenReadWrite) {
    flags = O_RDWR;
  }
  // The 0666 mode is used only with O_CREAT and is reduced by the umask.
  fd_ = ::open(osName.c_str(), flags | O_CLOEXEC, 0666);
  if (fd_ < 0) {
    // errno is read immediately, before any other call can change it.
    const std::string reason = std::strerror(errno);
    if (create)
      throw RtlError("EFCreateError", "Cannot create file \"" + fileName_ + "\". " + reason);
    throw RtlError("EFOpenError", "Cannot open file \"" + fileName_ + "\". " + reason);
  }
  // A directory opens read-only on POSIX but is no file to stream.
  struct stat info {};
  // A constructor that throws gets no destructor call, so the descriptor is closed here by hand.
  if (::fstat(fd_, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd_);
    throw RtlError("EFOpenError",
                   "Cannot open file \"" + fileName_ + "\". " + std::strerror(EISDIR));
  }
}

FileStream::~FileStream() {
  if (fd_ >= 0) ::close(fd_);
}

std::int64_t FileStream::read(void* buffer, std::int64_t count) {
  std::int64_t done = 0;
  // Loops because read may return fewer bytes than asked. EINTR retries, while end of file or an
  // error stops with the partial count; a nonpositive count reads nothing.
  while (done < count) {
    const ssize_t n =
        ::read(fd_, static_cast<char*>(buffer) + done, static_cast<std::size_t>(count - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += n;
  }
  return done;
}

std::int64_t FileStream::write(const void* buffer, std::int64_t count) {
  std::int64_t done = 0;
  // Loops on partial writes in the same way, returning fewer bytes than asked on error, which
  // writeBuffer turns into EWriteError.
  while (done < count) {
    const ssize_t n = ::write(fd_, static_cast<const char*>(buffer) + done,
                              static_cast<std::size_t>(count - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += n;
  }
  return done;
}

std::int64_t FileStream::seek(std::int64_t offset, SeekOrigin origin) {
  const int whence = origin == SeekOrigin::Beginning ? SEEK_SET
                     : origin == SeekOrigin::Current ? SEEK_CUR
                                                     : SEEK_END;
  // lseek allows positions past the end; a failure such as a negative target returns -1.
  const off_t at = ::lseek(fd_, static_cast<off_t>(offset), whence);
  return at < 0 ? -1 : static_cast<std::int64_t>(at);
}

void FileStream::setSize(std::int64_t size) {
  // The position is taken before truncating, so it can be pulled back when the file shrinks below
  // it.
  const std::int64_t here = position();
  // ftruncate either cuts the file or extends it with zero bytes.
  if (::ftruncate(fd_, static_cast<off_t>(size)) != 0)
    throw RtlError("EStreamError", "Error setting stream size");
  if (here > size) seek(size, SeekOrigin::Beginning);
}

std::string StringStream::readString(std::int64_t count) {
  // The string is sized to the bytes actually available: size 10, position 7 and count 5 gives 3
  // bytes.
  std::string out(static_cast<std::size_t>(
                      std::clamp<std::int64_t>(static_cast<std::int64_t>(data_.size()) - position_,
                                               0, std::max<std::int64_t>(count, 0))),
                  '\0');
  read(out.data(), static_cast<std::int64_t>(out.size()));
  return out;
}

void StringStream::writeString(std::string_view s) {
  // Writes at the current position, overwriting bytes and growing the string as
  // BufferStream::write does.
  write(s.data(), static_cast<std::int64_t>(s.size()));
}

}  // namespace vx::rtl
