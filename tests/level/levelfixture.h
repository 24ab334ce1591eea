// levelfixture.h -- a small level built in code around the one game object, for the level tests.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "engine/gamexhost.h"
#include "level/level.h"
#include "level/levelresources.h"
#include "objects/block.h"
#include "objects/bullet.h"
#include "objects/enemy.h"
#include "objects/scale.h"
#include "objects/skorvin.h"
#include "objects/spawn.h"
#include "objects/star.h"
#include "shell/gamecallbacks.h"
#include "shell/gameclass.h"

// The engine without the game's start-up, the level resources loaded, and one level at a time
// made current in the game object.
class LevelTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The game's step, frame and dump, without its start-up.
    static gamex::GameEntryPoints game = frostmawGame;
    game.init = nullptr;
    gamex::HostOptions options;
    options.game = &game;
    gamex::HostStart(options);
    levelResources().load();
  }
  static void TearDownTestSuite() {
    levelResources().free();
    gamex::HostStop();
  }

  void SetUp() override {
    theGame.editorOverlay = false;
    std::memset(GameX.keyHeld, 0, sizeof GameX.keyHeld);
    std::memset(GameX.keyPressed, 0, sizeof GameX.keyPressed);
    std::memset(GameX.mousePressed, 0, sizeof GameX.mousePressed);
  }
  void TearDown() override { dropLevel(); }

  void dropLevel() {
    if (!lvl) return;
    theGame.level = nullptr;
    lvl->clear();
    delete lvl;
    lvl = nullptr;
  }

  struct Contents {
    std::vector<block*> blocks = {};
    std::vector<enemy*> enemies = {};
    std::vector<star*> babies = {};
    std::vector<spawn*> spawns = {};
    std::vector<block*> decorations = {};
    std::vector<scale*> scales = {};
  };

  // Builds the level, makes it current and copies its size into the game object.
  level& build(Contents c, float width = 3000, float height = 2000, float playerX = 400,
               float playerY = 300, float sangX = 1000, float sangY = 300, int32_t background = 0,
               int32_t music = 0) {
    dropLevel();
    lvl = new level(std::move(c.blocks), std::move(c.enemies), std::move(c.babies),
                    std::move(c.spawns), std::move(c.decorations), std::move(c.scales), width,
                    height, background, music, &theGame, playerX, playerY, sangX, sangY);
    theGame.level = lvl;
    theGame.levelWidth = width;
    theGame.levelHeight = height;
    return *lvl;
  }

  template <class T, class... Args>
  static T* made(float x, float y, Args... args) {
    T* o = new T(args...);
    o->init(&theGame);
    o->x = x;
    o->y = y;
    return o;
  }

  static block* box(float x, float y, float width, float height) {
    block* b = made<block>(x, y);
    b->width = width;
    b->height = height;
    return b;
  }

  skorvin* player() { return lvl->players.front(); }

  // Marks objects as updated in the level's latest step, as the passes see it.
  void activate(std::initializer_list<gameobject*> objects) {
    for (gameobject* o : objects) o->lastUpdateTick = lvl->tick;
  }

  level* lvl = nullptr;
};

// Every pair the collision passes hand over, in order, without acting on them.
struct PairLog {
  static std::vector<std::pair<gameobject*, gameobject*>>& pairs() {
    static std::vector<std::pair<gameobject*, gameobject*>> log;
    return log;
  }
  static void record(gameobject* first, gameobject* second) { pairs().emplace_back(first, second); }
};
