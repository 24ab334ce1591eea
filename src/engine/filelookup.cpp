// filelookup.cpp -- file lookup with case folding, and safe writes into the user directory.
#include "engine/filelookup.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// The game's paths were written on a system that takes both separators.
std::vector<std::string> Components(const std::string& relative) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : relative) {
    if (c == '/' || c == '\\') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

// The entry of `dir` whose name equals `name` ignoring case; the first in name order when there are
// several, so the choice does not depend on the directory's own order.
std::string MatchIgnoringCase(const fs::path& dir, const std::string& name) {
  std::error_code ec;
  std::vector<std::string> matches;
  const std::string wanted = Lower(name);
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    const std::string candidate = entry.path().filename().string();
    if (Lower(candidate) == wanted) matches.push_back(candidate);
  }
  if (matches.empty()) return "";
  return *std::min_element(matches.begin(), matches.end());
}

}  // namespace

void FileLookup::SetDirectories(const std::string& userDir, const std::string& dataDir) {
  userDir_ = userDir;
  dataDir_ = dataDir;
}

std::string FileLookup::FoldedPath(const std::string& dir, const std::string& relative) {
  std::error_code ec;
  const std::vector<std::string> parts = Components(relative);
  if (dir.empty() || parts.empty()) return "";
  fs::path path(dir);
  for (const std::string& part : parts) {
    if (part == "..") return "";  // never out of the directory
    fs::path exact = path / part;
    if (fs::exists(exact, ec)) {
      path = exact;
      continue;
    }
    const std::string match = MatchIgnoringCase(path, part);
    if (match.empty()) return "";
    path /= match;
  }
  if (!fs::is_regular_file(path, ec)) return "";
  return path.string();
}

std::string FileLookup::Resolve(const std::string& name) const {
  if (name.empty()) return "";
  if (name[0] == '/') {
    std::error_code ec;
    return fs::is_regular_file(name, ec) ? name : "";
  }
  std::string found = ResolveUser(name);
  return found.empty() ? ResolveData(name) : found;
}

std::string FileLookup::ResolveUser(const std::string& name) const {
  return name.empty() || name[0] == '/' ? "" : FoldedPath(userDir_, name);
}

std::string FileLookup::ResolveData(const std::string& name) const {
  return name.empty() || name[0] == '/' ? "" : FoldedPath(dataDir_, name);
}

bool FileLookup::StaysInside(const std::string& relative) {
  if (relative.empty() || relative[0] == '/' || relative[0] == '\\') return false;
  const char last = relative.back();
  if (last == '/' || last == '\\') return false;
  const std::vector<std::string> parts = Components(relative);
  if (parts.empty() || parts.back() == ".") return false;
  return std::none_of(parts.begin(), parts.end(), [](const std::string& part) { return part == ".."; });
}

std::string FileLookup::UserPath(const std::string& name) const {
  return (fs::path(userDir_) / name).string();
}

namespace {

// Writes all of `contents` to `fd` and forces it to the disk.
bool WriteAllAndSync(int fd, const std::string& contents) {
  size_t done = 0;
  while (done < contents.size()) {
    const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return ::fsync(fd) == 0;
}

std::string Reason(int error) { return std::strerror(error); }

// The directory entry of a rename reaches the disk too.
void SyncDirectory(const fs::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// A temporary file beside `target` that no other run or planted link can share: created
// exclusively under a name of this process, never through a link.
int CreateTemporary(const std::string& target, std::string& temp) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temp = target + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    // Another file of that name (a forked run's, or planted): try the next name.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

// The file reaches the disk before the rename, and the rename before we return, so neither a
// crash nor a power cut can leave a truncated file under the real name.
bool FileLookup::WriteUserFile(const std::string& name, const std::string& contents,
                               std::string& error) const {
  if (!StaysInside(name)) {
    error = "the name leads out of the user directory";
    return false;
  }
  std::error_code ec;
  // Both separators, as the lookup takes them, so what is written here is found again.
  fs::path target(userDir_);
  for (const std::string& part : Components(name)) target /= part;
  fs::create_directories(target.parent_path(), ec);
  if (ec) {
    error = "its directory \"" + target.parent_path().string() + "\" cannot be made (" +
            ec.message() + ")";
    return false;
  }
  struct stat info;
  if (::lstat(target.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
    // The player's own link (to a synchronised folder, say) keeps working as a link.
    char* real = ::realpath(target.c_str(), nullptr);
    if (!real) {
      error = "it is a symbolic link that leads to no file (" + Reason(errno) + ")";
      return false;
    }
    target = real;
    std::free(real);
    if (::stat(target.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
      error = "it is a symbolic link to \"" + target.string() + "\", which is not a file";
      return false;
    }
  }
  std::string temp;
  const int fd = CreateTemporary(target.string(), temp);
  if (fd < 0) {
    error = "its temporary file \"" + temp + "\" cannot be created (" + Reason(errno) + ")";
    return false;
  }
  const bool written = WriteAllAndSync(fd, contents);
  const int writeErrno = errno;
  if (::close(fd) != 0 || !written) {
    error = written ? Reason(errno) : Reason(writeErrno ? writeErrno : EIO);
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    error = Reason(errno);
    ::unlink(temp.c_str());
    return false;
  }
  SyncDirectory(target.parent_path());
  return true;
}

bool FileLookup::KeepAside(const std::string& name, std::string& keptAs, std::string& error) const {
  const std::string path = ResolveUser(name);
  if (path.empty()) {
    error = "the user directory holds no such file";
    return false;
  }
  for (int n = 1; n <= 10000; ++n) {
    keptAs = path + ".broken" + (n > 1 ? std::to_string(n) : "");
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, keptAs.c_str(), RENAME_NOREPLACE) == 0) {
      SyncDirectory(fs::path(path).parent_path());
      return true;
    }
    if (errno == EEXIST) continue;
    if (errno != EINVAL && errno != ENOSYS) break;
    // A file system without that rename: a hard link never replaces a file either.
    if (::link(path.c_str(), keptAs.c_str()) == 0) {
      ::unlink(path.c_str());
      SyncDirectory(fs::path(path).parent_path());
      return true;
    }
    if (errno != EEXIST) break;
  }
  error = Reason(errno);
  keptAs.clear();
  return false;
}

int FileLookup::Lock(const std::string& name, std::string& error) const {
  if (!StaysInside(name)) {
    error = "the name leads out of the user directory";
    return -1;
  }
  fs::path path(userDir_);
  for (const std::string& part : Components(name)) path /= part;
  path += ".lock";
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  // A directory that cannot be written: a lock file another run made still serves.
  if (fd < 0 && (errno == EACCES || errno == EROFS)) {
    fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    // None there: no run can replace a file in it either, so there is nothing to serialise.
    if (fd < 0 && errno == ENOENT) {
      error.clear();
      return -1;
    }
  }
  if (fd < 0) {
    error = "the lock file \"" + path.string() + "\" cannot be opened (" + Reason(errno) + ")";
    return -1;
  }
  int result;
  while ((result = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
  }
  if (result != 0) {
    error = "the lock file \"" + path.string() + "\" cannot be locked (" + Reason(errno) + ")";
    ::close(fd);
    return -1;
  }
  return fd;
}
