// files_fixture.h -- a game object on the headless engine, with helpers for user files and stderr.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/gamexhost.h"
#include "level/level.h"
#include "level/levelresources.h"
#include "shell/gameclass.h"

class FilesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    gamex::HostOptions options;
    options.dataDir = FROSTMAW_TEST_DATA_DIR;
    gamex::HostStart(options);
  }
  static void TearDownTestSuite() { gamex::HostStop(); }

  // The game object frees the level's class-wide resources when it goes, so every test loads
  // its own: a test must not find the music and pictures gone because another ran before it.
  FilesTest() { levelResources().load(); }

  void TearDown() override {
    // The reader's level is not owned until it is made current.
    if (game.loadedLevel && game.loadedLevel != game.level) delete game.loadedLevel;
    for (const std::string& name : written) std::remove(GameX.UserPath(name).c_str());
  }

  void writeUserFile(const std::string& name, const std::string& text) {
    std::ofstream(GameX.UserPath(name), std::ios::binary) << text;
    written.push_back(name);
  }
  void forget(const std::string& name) { written.push_back(name); }

  std::string readUserFile(const std::string& name) {
    std::ifstream in(GameX.UserPath(name), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Reads a level file written into the user directory; the level becomes the fixture's.
  ::level* readText(const std::string& text) {
    // Named after the test, so that tests run side by side never share a file.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    name += ".xml";
    writeUserFile(name, text);
    if (!game.readLevelFile(name.c_str())) return nullptr;
    adopt();
    return game.level;
  }
  void adopt() {
    if (game.level && game.level != game.loadedLevel) game.deleteLevel();
    game.level = game.loadedLevel;
  }

  gameclass game;
  std::vector<std::string> written;
};

// A minimal level-wide element, for files that test only their groups.
inline const char* const skorvinLine =
    "<Skorvin positionX=\"100\" positionY=\"200\" sangPositionX=\"150\" sangPositionY=\"250\" "
    "levelWidth=\"3000\" levelHeight=\"2000\" background=\"1\" music=\"2\" />\n";
