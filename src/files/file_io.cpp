#include "files/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "files/file_error.h"

namespace vx::files {
namespace fs = std::filesystem;

namespace {

std::string reason(int err) { return std::generic_category().message(err); }

// Closes the descriptor and, unless released, removes the temporary file.
class TempFile {
 public:
  explicit TempFile(const fs::path& target) {
    const fs::path dir = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    // O_EXCL on a name of our own: never reuses someone else's file. The
    // mode 0666 lets the umask decide, as for any newly created file.
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
      // Independent of the target's name, which may already be as long as
      // a name can be.
      std::string name(".vantrix-");
      name.append(std::to_string(::getpid())).append("-").append(std::to_string(attempt));
      name.append(".tmp");
      path_ = dir / name;
      fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) error_ = errno;
  }
  ~TempFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!kept_) ::unlink(path_.c_str());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  int fd() const { return fd_; }
  int openError() const { return error_; }
  const fs::path& path() const { return path_; }

  // Writes everything and flushes it to the disk; returns errno or 0.
  int write(std::string_view bytes) {
    while (!bytes.empty()) {
      ssize_t n = ::write(fd_, bytes.data(), bytes.size());
      if (n < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    if (::fsync(fd_) != 0) return errno;
    return 0;
  }
  int closeFile() {
    int rc = ::close(fd_);
    fd_ = -1;
    return rc == 0 ? 0 : errno;
  }
  void keep() { kept_ = true; }

 private:
  fs::path path_;
  int fd_ = -1;
  int error_ = 0;
  bool kept_ = false;
};

[[noreturn]] void failWrite(const fs::path& target, int err) {
  throw FileError("ファイル " + target.string() + " を作成できません。(" + reason(err) + ")",
                  FileFailure::Write);
}

}  // namespace

std::string readWholeFile(const fs::path& path, std::size_t maxSize,
                          const std::string& notThisKindMessage) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) throw FileError(notThisKindMessage);
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FileError("ファイル " + path.string() + " を開けません。(" + reason(errno) + ")");
  std::string bytes;
  // Growing by doubling copies and first-touches twice the file; the size
  // is only a hint, a file that changes while read is still read whole.
  if (const auto size = fs::file_size(path, ec); !ec)
    bytes.reserve(std::min<std::uintmax_t>(size, maxSize));
  char chunk[65536];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > maxSize) throw FileError(notThisKindMessage);
  }
  if (in.bad()) throw FileError("ファイル " + path.string() + " を読み込めません。");
  return bytes;
}

void writeFileReplacing(const fs::path& target, std::string_view bytes) {
  std::error_code ec;
  fs::path real = target;
  if (fs::is_symlink(target, ec)) {
    real = fs::weakly_canonical(target, ec);
    if (ec) failWrite(target, ec.value());
  }
  TempFile temp(real);
  if (temp.fd() < 0) failWrite(target, temp.openError());
  if (int err = temp.write(bytes)) failWrite(target, err);
  struct stat old {};
  if (::stat(real.c_str(), &old) == 0) ::fchmod(temp.fd(), old.st_mode & 07777);
  if (int err = temp.closeFile()) failWrite(target, err);
  if (::rename(temp.path().c_str(), real.c_str()) != 0) failWrite(target, errno);
  temp.keep();
  // The rename itself is made durable by flushing the folder.
  int dir = ::open(real.parent_path().empty() ? "." : real.parent_path().c_str(),
                   O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

bool copyFileReplacing(const fs::path& source, const fs::path& destination) noexcept {
  try {
    writeFileReplacing(destination,
                       readWholeFile(source, static_cast<std::size_t>(-1), std::string()));
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace vx::files
