// filelookup.cpp -- file lookup with case folding, and safe writes into the user directory.
#include "engine/filelookup.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include <fcntl.h>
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
  for (const std::string* dir : {&userDir_, &dataDir_}) {
    std::string found = FoldedPath(*dir, name);
    if (!found.empty()) return found;
  }
  return "";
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
  const fs::path temp = target.string() + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  const bool written = WriteAllAndSync(fd, contents);
  const int writeErrno = errno;
  if (::close(fd) != 0 || !written) {
    error = written ? std::strerror(errno) : std::strerror(writeErrno ? writeErrno : EIO);
    fs::remove(temp, ec);
    return false;
  }
  fs::rename(temp, target, ec);
  if (ec) {
    error = ec.message();
    fs::remove(temp, ec);
    return false;
  }
  const int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}
