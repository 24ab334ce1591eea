// filelookup.h -- where the game's files are: the user directory, then the data directory, with
// letter case folded per path component.
#pragma once

#include <string>

class FileLookup {
 public:
  void SetDirectories(const std::string& userDir, const std::string& dataDir);
  const std::string& UserDir() const { return userDir_; }
  const std::string& DataDir() const { return dataDir_; }

  // The path of an existing file for a relative name, or "" when it is nowhere.
  std::string Resolve(const std::string& name) const;
  // The same within the user directory only.
  std::string ResolveUser(const std::string& name) const;
  // The same within the data directory only.
  std::string ResolveData(const std::string& name) const;
  std::string UserPath(const std::string& name) const;
  // Writes through a temporary file of its own, created exclusively and renamed into place, so a
  // crash never leaves half a file and two runs never write into one temporary file. A name that
  // is a symbolic link stays one: the file it points to is replaced. The error text in `error`
  // when it fails, and when the name would lead out of the user directory.
  bool WriteUserFile(const std::string& name, const std::string& contents, std::string& error) const;
  // Renames the user's copy of the file (as the lookup finds it) to "<it>.broken", or
  // ".broken2" and on, never over an existing file; its new path in `keptAs`.
  bool KeepAside(const std::string& name, std::string& keptAs, std::string& error) const;
  // Takes an advisory lock on "<name>.lock" in the user directory, waiting for other runs that
  // hold it; the descriptor to close to release it, or -1 with the reason (none when the user
  // directory cannot be written and holds no lock file: then nothing can be replaced in it).
  int Lock(const std::string& name, std::string& error) const;

  // Whether a relative name names a file inside the directory it is taken in: not absolute, no
  // "..", and a file name at its end.
  static bool StaysInside(const std::string& relative);

  // Within `dir`: the exact path when it exists, else each missing component matched ignoring
  // letter case; "" when a component matches nothing.
  static std::string FoldedPath(const std::string& dir, const std::string& relative);

 private:
  std::string userDir_;
  std::string dataDir_;
};
