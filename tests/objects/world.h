// world.h -- a small world for the object tests: the engine, a game object, a level, fixture pictures.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "engine/gamexhost.h"
#include "level/level.h"
#include "support/enginefixture.h"
#include "objects/block.h"
#include "objects/bullet.h"
#include "objects/enemy.h"
#include "objects/skorvin.h"
#include "objects/spawn.h"
#include "objects/star.h"
#include "shell/gameclass.h"

class World : public EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  skorvin* player() { return lvl->players[0]; }
  // A player standing at (x, y), its velocity 0.
  skorvin* playerAt(float x, float y);
  enemy* addEnemy(int32_t kind, float x, float y);
  star* addBaby(float x, float y);
  spawn* addSpawn(int32_t kind, float x, float y);
  block* addBlock(int32_t type, int32_t piece, float x, float y);
  block* makeBlock(int32_t type, int32_t piece, float x, float y);  // in no list

  // Keys of the held table: down for the next updates until released.
  void hold(std::initializer_list<int> keys);
  void hold(const std::vector<int>& keys);
  void releaseAll();

  // Puts a blank picture of this size into a class-wide handle for the test's length.
  ImageX* picture(ImageX*& handle, int width, int height);

  // A silent one-second sound in the user directory, loaded into a class-wide handle.
  SoundX* sound(SoundX*& handle, const char* file);
  // The files of the sounds started so far in this test, in order.
  std::vector<std::string> soundsStarted();

  // Starts recording draws afresh.
  void traceDraws() { gamex::SetDrawTrace(true); }
  const std::vector<DrawTraceEntry>& trace() { return gamex::DrawTrace(); }

  gameclass* game = nullptr;
  level* lvl = nullptr;

 private:
  struct savedHandle {
    ImageX** handle;
    ImageX* previous;
  };
  std::vector<savedHandle> handles_;
  std::vector<ImageX*> pictures_;
  struct savedSound {
    SoundX** handle;
    SoundX* previous;
  };
  std::vector<savedSound> soundHandles_;
  std::vector<SoundX*> sounds_;
};

// Names a parameterised case by its `name` field.
struct caseName {
  template <class P>
  std::string operator()(const ::testing::TestParamInfo<P>& info) const {
    return info.param.name;
  }
};

// Steps an object n times.
template <class T>
void stepTimes(T* object, int n) {
  for (int i = 0; i < n; ++i) object->update();
}

// The source part of a traced draw, as {x1, y1, x2, y2}.
inline std::vector<int> sourceOf(const DrawTraceEntry& e) {
  return {e.srcX1, e.srcY1, e.srcX2, e.srcY2};
}

// Prints a parameterised case by its name, so that test listings stay readable.
#define PRINT_CASE_BY_NAME(Case) \
  [[maybe_unused]] void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
