// Memory and file streams, and the temporary-file-then-rename writer.
#include "script/ext/byte_stream.h"

#include <cstring>
#include <fstream>
#include <random>

#include "text/sjis.h"

namespace vx::script {

std::string ByteStream::readRest() {
  std::string out;
  char buf[65536];
  // Reading stops at the first read that returns 0: the end for a memory stream, and the end or an
  // error for a file.
  for (size_t n; (n = read(buf, sizeof buf)) > 0;) out.append(buf, n);
  return out;
}

size_t MemoryStream::read(void* buffer, size_t n) {
  // A position at or past the end reads nothing. setPosition allows such positions.
  if (pos_ >= size()) return 0;
  n = std::min(n, size_t(size() - pos_));
  std::memcpy(buffer, bytes_.data() + pos_, n);
  pos_ += int64_t(n);
  return n;
}

void MemoryStream::write(const void* buffer, size_t n) {
  // Writing past the end grows the string. resize fills any gap between the old end and the
  // position with zero bytes.
  if (size_t(pos_) + n > bytes_.size()) bytes_.resize(size_t(pos_) + n);
  if (n) std::memcpy(bytes_.data() + pos_, buffer, n);
  pos_ += int64_t(n);
}

FileStream::FileStream(const std::filesystem::path& path, Mode mode) {
  // Create mode opens with "wb", which empties an existing file.
  f_ = std::fopen(path.c_str(), mode == Mode::Read ? "rb" : "wb");
  // The path goes back to CP932 so the message reads correctly in the script's own encoding.
  if (!f_) throw FileError("ファイルを開けません: " + sjis::fromUtf8(path.string()));
  // Whole-file passes read in large pieces; the default buffer would only add a copy.
  std::setvbuf(f_, nullptr, _IONBF, 0);
}

FileStream::~FileStream() {
  if (f_) std::fclose(f_);
}

int64_t FileStream::size() const {
  // The current position is saved, the file is sought to its end to read the offset, and the
  // position is then restored.
  int64_t here = ftello(f_);
  fseeko(f_, 0, SEEK_END);
  int64_t end = ftello(f_);
  fseeko(f_, here, SEEK_SET);
  return end;
}

int64_t FileStream::position() const { return ftello(f_); }
void FileStream::setPosition(int64_t pos) { fseeko(f_, pos, SEEK_SET); }
// A short count means the end or an error. Unlike write, read throws nothing.
size_t FileStream::read(void* buffer, size_t n) { return std::fread(buffer, 1, n, f_); }

void FileStream::write(const void* buffer, size_t n) {
  if (std::fwrite(buffer, 1, n, f_) != n) throw FileError("ファイルに書き込めません。");
}

void FileStream::flush() {
  if (std::fflush(f_) != 0) throw FileError("ファイルに書き込めません。");
}

std::filesystem::path osPath(std::string_view cp932Name) {
  return std::filesystem::path(sjis::toUtf8(cp932Name));
}

AtomicFileWriter::AtomicFileWriter(const std::filesystem::path& target) : target_(target) {
  std::random_device rd;
  temp_ = target;
  // The temporary name is the target's path plus ".tmp" and a number below 1000000, so it lies in
  // the target's folder.
  temp_ += ".tmp" + std::to_string(rd() % 1000000);
  stream_ = std::make_unique<FileStream>(temp_, FileStream::Mode::Create);
}

// stream_ is null after commit, so only an uncommitted writer closes and removes its temporary
// file. A failed removal is ignored.
AtomicFileWriter::~AtomicFileWriter() {
  if (!stream_) return;
  stream_.reset();
  std::error_code ec;
  std::filesystem::remove(temp_, ec);
}

void AtomicFileWriter::commit() {
  // The data is flushed and the file closed before the rename, so the target only ever appears
  // complete.
  stream_->flush();
  stream_.reset();
  std::error_code ec;
  std::filesystem::rename(temp_, target_, ec);
  // A failed rename leaves the target as it was. The temporary file is removed before the throw.
  if (ec) {
    std::filesystem::remove(temp_, ec);
    throw FileError("ファイルに書き込めません: " + sjis::fromUtf8(target_.string()));
  }
}

void writeWholeFile(const std::filesystem::path& target, std::string_view bytes, bool ownerOnly) {
  AtomicFileWriter w(target);
  w.stream().write(bytes);
  w.commit();
  // Permissions are set on the target after the rename. A failure is ignored through ec.
  if (!ownerOnly) return;
  std::error_code ec;
  std::filesystem::permissions(
      target, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
      std::filesystem::perm_options::replace, ec);
}

std::optional<std::string> readSmallFile(const std::filesystem::path& path, uintmax_t maxBytes) {
  std::error_code ec;
  // Anything but a regular file, a file over maxBytes, or a file-system error gives nullopt before
  // any byte is read.
  if (!std::filesystem::is_regular_file(path, ec) ||
      std::filesystem::file_size(path, ec) > maxBytes || ec)
    return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

}  // namespace vx::script
