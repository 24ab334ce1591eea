// shellgame.h -- the shell tests' fixture: the one game object started headless, keys, frames
// with their draw trace, and levels built in code.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <initializer_list>
#include <new>
#include <string>
#include <vector>

#include "engine/gamexhost.h"
#include "support/enginefixture.h"
#include "level/level.h"
#include "objects/skorvin.h"
#include "objects/star.h"
#include "shell/gamecallbacks.h"
#include "shell/gameclass.h"

class ShellGame : public ::testing::Test {
 protected:
  void SetUp() override {
    // The screens' sounds, silent and one second (60 steps) long, so that whether a sound is
    // playing does not hang on the baked files.
    char dir[] = "/tmp/frostmaw-shell-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    userDir = dir;
    for (const char* sound : {"pause", "cheer", "dong1", "dong2", "dong3", "dong4", "dong5",
                              "dong6", "dying"}) {
      ASSERT_TRUE(testsupport::WriteWav(userDir + "/sounds/" + sound + ".wav", 22050, 22050));
    }
    gamex::HostOptions options;
    options.game = &frostmawGame;
    options.userDir = userDir;
    ASSERT_TRUE(gamex::HostStart(options));
    gamex::SetDrawTrace(true);
  }

  void TearDown() override {
    gamex::SetDrawTrace(false);
    for (int key : heldKeys) gamex::HostSetKey(key, false);
    heldKeys.clear();
    // The game object is static: run its destructor while the engine lives, then make it anew.
    theGame.~gameclass();
    new (&theGame) gameclass();
    gamex::HostStop();
    std::error_code ignored;
    std::filesystem::remove_all(userDir, ignored);
  }

  // One step with these keys down; they go up again before the next refresh, so pressing the
  // same key twice in a row needs a step() between.
  void press(std::initializer_list<int> keys) {
    for (int key : keys) gamex::HostSetKey(key, true);
    gamex::HostStep();
    for (int key : keys) gamex::HostSetKey(key, false);
  }
  void step(int count = 1) {
    for (int i = 0; i < count; ++i) gamex::HostStep();
  }
  void hold(int key) {
    gamex::HostSetKey(key, true);
    heldKeys.push_back(key);
  }

  // One GameDraw and what it drew.
  std::vector<DrawTraceEntry> frame() {
    gamex::ClearDrawTrace();
    gamex::HostDraw();
    return gamex::DrawTrace();
  }

  static const DrawTraceEntry* find(const std::vector<DrawTraceEntry>& trace,
                                    const std::string& image) {
    for (const DrawTraceEntry& entry : trace) {
      if (entry.image == image) return &entry;
    }
    return nullptr;
  }
  static bool drew(const std::vector<DrawTraceEntry>& trace, const std::string& image) {
    return find(trace, image) != nullptr;
  }
  static std::vector<std::string> images(const std::vector<DrawTraceEntry>& trace) {
    std::vector<std::string> names;
    for (const DrawTraceEntry& entry : trace) names.push_back(entry.image);
    return names;
  }

  // A level made in code and made current as the level switch would: no babies unless given,
  // the player at (playerX, playerY), the deposit at (sangX, sangY).
  ::level* startLevel(float playerX, float playerY, float sangX, float sangY, int babies = 0,
                      int32_t levelIndex = 1) {
    std::vector<star*> babyList;
    for (int i = 0; i < babies; ++i) {
      star* baby = new star();
      baby->init(&theGame);
      baby->x = 300.0f + 60.0f * static_cast<float>(i);
      baby->y = 300.0f;
      babyList.push_back(baby);
    }
    ::level* made = new ::level({}, {}, babyList, {}, {}, {}, 1600.0f, 600.0f, 0, 0, &theGame,
                                playerX, playerY, sangX, sangY);
    theGame.deleteLevel();
    theGame.level = made;
    theGame.loadedLevel = made;
    theGame.levelWidth = made->levelWidth;
    theGame.levelHeight = made->levelHeight;
    theGame.levelIndex = levelIndex;
    theGame.state = statePlay;
    return made;
  }

  std::vector<int> heldKeys;
  std::string userDir;
};
