// screens_story_test.cpp -- the story files hold one line for every caption picture, and nothing else.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// "name: text" lines of a story file, by name; every other line but comments and blanks is an error.
std::map<std::string, std::string> readStory(const std::string& file, std::vector<std::string>& problems) {
  std::ifstream in(std::string(FROSTMAW_SOURCE_DIR) + "/assets/story/" + file);
  std::map<std::string, std::string> lines;
  if (!in) problems.push_back("cannot read " + file);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    size_t colon = line.find(": ");
    if (colon == std::string::npos || colon + 2 >= line.size()) {
      problems.push_back(file + ": not a caption line: " + line);
      continue;
    }
    std::string name = line.substr(0, colon);
    if (!lines.emplace(name, line.substr(colon + 2)).second) problems.push_back(file + ": twice: " + name);
  }
  return lines;
}

}  // namespace

TEST(Story, EachCaptionPictureHasExactlyOneLine) {
  struct Case {
    const char* file;
    std::vector<std::string> captions;
  };
  const Case cases[] = {
      {"intro.txt", {"1-A", "1-B", "2-A", "2-B", "3-A", "3-B", "3-C", "4-A", "5-A", "5-B", "6-A",
                     "6-B", "7-A", "8-A", "8-B", "9-A", "9-B", "10-A", "10-B", "11-A", "11-B", "12-A"}},
      {"outro.txt", {"out1a", "out1b", "out2", "out3a", "out3b", "out4a", "out4b", "out5a", "out5b", "out5c", "out6a",
                     "out6b", "out7a", "out7b", "out7c"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> problems;
    std::map<std::string, std::string> lines = readStory(c.file, problems);
    for (const std::string& p : problems) ADD_FAILURE() << p;
    for (const std::string& name : c.captions) {
      auto it = lines.find(name);
      ASSERT_NE(it, lines.end()) << c.file << " lacks " << name;
      // Three lines of the caption band hold about 130 letters at a readable size.
      EXPECT_LE(it->second.size(), 130u) << c.file << " " << name;
      lines.erase(it);
    }
    for (const auto& extra : lines) ADD_FAILURE() << c.file << ": no picture shows " << extra.first;
  }
}
