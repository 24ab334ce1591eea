// filelayer_test.cpp -- the engine's file layer as the progress file uses it: whose copy a file
// is, temporary files no one else can share, keeping damaged files aside, and the lock.
#include <gtest/gtest.h>

#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/filelookup.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

class FileLayer : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(root.empty());
    fs::create_directories(root / "user");
    fs::create_directories(root / "data");
    files.SetDirectories((root / "user").string(), (root / "data").string());
  }
  // Whether another process could take the lock file's lock now, without waiting.
  bool lockableElsewhere(const fs::path& lockFile) {
    const pid_t child = fork();
    if (child == 0) {
      const int fd = ::open(lockFile.c_str(), O_RDWR);
      _exit(fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  TempDir temp;
  const fs::path root = temp.path();
  FileLookup files;
};

TEST_F(FileLayer, WhoseCopyIsFoundInTheUserDirectoryOrTheData) {
  writeFile(root / "data/save.xml", "data");
  EXPECT_EQ(files.ResolveUser("save.xml"), "");
  EXPECT_EQ(files.ResolveData("save.xml"), (root / "data/save.xml").string());
  writeFile(root / "user/Save.XML", "mine");
  EXPECT_EQ(files.ResolveUser("save.xml"), (root / "user/Save.XML").string());
  EXPECT_EQ(files.ResolveData("save.xml"), (root / "data/save.xml").string());
  EXPECT_EQ(files.ResolveUser("/etc/passwd"), "");
}

// Whatever stands at the old fixed temporary name (a directory, a link planted to another
// file, a stale file) neither stops the write nor is written through.
TEST_F(FileLayer, TheTemporaryFileIsTheWritersOwn) {
  writeFile(root / "victim.txt", "keep me");
  struct Case { const char* name; void (*plant)(const fs::path& at, const fs::path& victim); };
  const Case cases[] = {
      {"a directory", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }},
      {"a link", [](const fs::path& at, const fs::path& victim) { fs::create_symlink(victim, at); }},
      {"a stale file", [](const fs::path& at, const fs::path&) { std::ofstream(at) << "stale"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path planted = root / "user/save.xml.tmp";
    std::error_code ec;
    fs::remove_all(planted, ec);
    c.plant(planted, root / "victim.txt");
    std::string error;
    ASSERT_TRUE(files.WriteUserFile("save.xml", c.name, error)) << error;
    EXPECT_EQ(readFile(root / "user/save.xml"), c.name);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(root / "user/save.xml")));
    EXPECT_EQ(readFile(root / "victim.txt"), "keep me");
    // Only the planted thing and the file remain: no temporary file is left behind.
    int entries = 0;
    for (const auto& e : fs::directory_iterator(root / "user")) entries += e.path() != planted;
    EXPECT_EQ(entries, 1);
  }
}

TEST_F(FileLayer, AWriteThatFailsSaysTheRealReason) {
  struct Case { const char* name; const char* reason; };
  // A directory of the user's that leads nowhere cannot be made: said as such, not as the
  // missing file that would follow from it.
  fs::create_symlink(root / "nothing", root / "user/gone");
  fs::create_directory(root / "user/taken.xml");
  const Case cases[] = {
      {"gone/save.xml", "cannot be made (File exists)"},
      {"taken.xml", "Is a directory"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(files.WriteUserFile(c.name, "x", error)) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
  EXPECT_FALSE(fs::exists(root / "nothing"));
}

TEST_F(FileLayer, KeepingAsideNeverReplacesAnotherFile) {
  writeFile(root / "user/save.xml.broken", "first");
  writeFile(root / "user/save.xml.broken3", "third");
  const char* want[] = {"save.xml.broken2", "save.xml.broken4"};
  for (const char* name : want) {
    writeFile(root / "user/save.xml", name);
    std::string keptAs, error;
    ASSERT_TRUE(files.KeepAside("save.xml", keptAs, error)) << error;
    EXPECT_EQ(keptAs, (root / "user" / name).string());
    EXPECT_EQ(readFile(keptAs), name);
    EXPECT_FALSE(fs::exists(root / "user/save.xml"));
  }
  EXPECT_EQ(readFile(root / "user/save.xml.broken"), "first");
  EXPECT_EQ(readFile(root / "user/save.xml.broken3"), "third");
  // The data directory's copy is never the one moved.
  writeFile(root / "data/save.xml", "data");
  std::string keptAs, error;
  EXPECT_FALSE(files.KeepAside("save.xml", keptAs, error));
  EXPECT_EQ(readFile(root / "data/save.xml"), "data");
}

TEST_F(FileLayer, TheLockExcludesOtherProcessesUntilReleased) {
  const fs::path lockFile = root / "user/save.xml.lock";
  std::string error;
  const int fd = files.Lock("save.xml", error);
  ASSERT_GE(fd, 0) << error;
  EXPECT_FALSE(lockableElsewhere(lockFile));
  ::close(fd);
  EXPECT_TRUE(lockableElsewhere(lockFile));

  // A link planted at the lock's name is not followed: nothing is created where it points.
  fs::remove(lockFile);
  fs::create_symlink(root / "elsewhere", lockFile);
  EXPECT_LT(files.Lock("save.xml", error), 0);
  EXPECT_NE(error.find("save.xml.lock"), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(root / "elsewhere"));
}

}  // namespace
