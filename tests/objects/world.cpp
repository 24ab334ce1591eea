// world.cpp -- the object tests' world: a headless engine, a fresh game and level, fixture files per test.
#include "world.h"

#include <cstring>

#include <nlohmann/json.hpp>

// Builds the world from the bottom up: engine, clean input, game, then the level, whose
// constructor takes the game. The game's init() is not called here, so the state is set by hand.
void World::SetUp() {
  EngineTest::SetUp();
  releaseAll();
  gamex::HostSetCapsLock(false);
  // Starts the step count alike for each test, as behaviour may depend on it.
  GameX.runCounter = 0;
  GameX.cyclesPerSecond = 60;
  game = new gameclass();
  game->levelWidth = 2000;
  game->levelHeight = 1000;
  lvl = new level({}, {}, {}, {}, {}, {}, game->levelWidth, game->levelHeight, 0, 0, game, 400, 300,
                  1000, 500);
  game->level = lvl;
  game->state = statePlay;
}

// Saved handles go back in reverse order. If a test replaced one handle twice, the first entry
// holds the original value and must be written last; otherwise the handle would keep pointing at a
// picture deleted below.
void World::TearDown() {
  releaseAll();
  gamex::SetDrawTrace(false);
  // Give the class-wide handles back before the game object frees what they hold.
  for (auto it = handles_.rbegin(); it != handles_.rend(); ++it) *it->handle = it->previous;
  handles_.clear();
  for (auto it = soundHandles_.rbegin(); it != soundHandles_.rend(); ++it) *it->handle = it->previous;
  soundHandles_.clear();
  delete game;  // deletes the level too
  for (ImageX* p : pictures_) delete p;
  pictures_.clear();
  for (SoundX* s : sounds_) delete s;
  sounds_.clear();
  EngineTest::TearDown();
}

// Moves the level's first player; it does not create one.
skorvin* World::playerAt(float x, float y) {
  skorvin* p = player();
  p->x = x;
  p->y = y;
  p->vx = 0;
  p->vy = 0;
  return p;
}

namespace {

// Gives a new object its owner and place, and files it in the level.
template <class T>
T* place(T* object, gameclass* game, level* lvl, float x, float y) {
  // Runs before the position is set, so that starting values from init() cannot overwrite it.
  object->init(game);
  object->x = x;
  object->y = y;
  lvl->addObject(object);
  return object;
}

}  // namespace

enemy* World::addEnemy(int32_t kind, float x, float y) { return place(new enemy(kind), game, lvl, x, y); }

star* World::addBaby(float x, float y) { return place(new star(), game, lvl, x, y); }

spawn* World::addSpawn(int32_t kind, float x, float y) { return place(new spawn(kind), game, lvl, x, y); }

block* World::makeBlock(int32_t type, int32_t piece, float x, float y) {
  block* b = new block();
  b->init(game);
  b->piece = piece;
  b->x = x;
  b->y = y;
  // Comes last, once the piece and the position are in place.
  b->setType(type);
  return b;
}

block* World::addBlock(int32_t type, int32_t piece, float x, float y) {
  block* b = makeBlock(type, piece, x, y);
  lvl->addObject(b);
  return b;
}

void World::hold(std::initializer_list<int> keys) {
  // The high bit marks a key as down, as in a DirectInput key table.
  for (int k : keys) GameX.keyHeld[k] = 0x80;
}

void World::hold(const std::vector<int>& keys) {
  for (int k : keys) GameX.keyHeld[k] = 0x80;
}

void World::releaseAll() {
  std::memset(GameX.keyHeld, 0, sizeof GameX.keyHeld);
  std::memset(GameX.keyPressed, 0, sizeof GameX.keyPressed);
}

ImageX* World::picture(ImageX*& handle, int width, int height) {
  ImageX* p = new ImageX();
  p->Size(width, height);
  pictures_.push_back(p);
  // Saves the old value before the next line overwrites it, for TearDown to restore.
  handles_.push_back({&handle, handle});
  handle = p;
  return p;
}

SoundX* World::sound(SoundX*& handle, const char* file) {
  // The file must exist before Load() below can read it.
  EXPECT_TRUE(testsupport::WriteWav(GameX.UserPath(file), 22050, 22050));
  SoundX* s = new SoundX();
  EXPECT_TRUE(s->Load(file));
  sounds_.push_back(s);
  soundHandles_.push_back({&handle, handle});
  handle = s;
  return s;
}

std::vector<std::string> World::soundsStarted() {
  nlohmann::json state;
  gamex::HostDumpState(state);
  // A missing entry reads as JSON null, and get() then throws, which fails the test.
  return state["engine"]["soundsStarted"].get<std::vector<std::string>>();
}
