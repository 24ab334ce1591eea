// init_test.cpp -- start-up and shut-down of the game object: resources, creatures, starting values.
#include "objects/skorvin.h"
#include "shellgame.h"

namespace {

// Every owned resource field of the game object, for checks that hold for all of them.
std::vector<void*> ownedResources(const gameclass& g) {
  // Pictures, sounds and creatures become plain pointers so that one loop can check them all. The
  // list is kept by hand: a new owned field is not covered until it is added here. deathBackground
  // is left out because it is null after init().
  std::vector<void*> all = {
      g.titleImage, g.newImage, g.loadImage, g.optionsImage, g.screenBuffer, g.pauseImage,
      g.babyDialImage, g.youRescuedImage, g.speechTail, g.speechBubble, g.speechBubble6,
      g.exitYellow, g.deathScreen, g.highlightImage, g.stageSelectBackground, g.starveScreen,
      g.nowEnteringImage, g.congratulationsImage, g.babiesSavedImage, g.titleMusic,
      g.levelCompleteMusic, g.introMusic, g.outroMusic, g.pauseSound, g.cheerSound,
      g.dyingSound, g.menuBaby, g.tallyBaby, g.tallyPlayer};
  // Takes each array by reference, which keeps its length, so a field that grows is still walked
  // to its end.
  auto add = [&all](auto& fields) {
    for (auto* field : fields) all.push_back(field);
  };
  add(g.tallyRects);
  add(g.menuArrows);
  add(g.tallyCircles);
  add(g.happyFaces);
  add(g.phraseImages);
  add(g.introCaptions);
  add(g.outroCaptions);
  add(g.babyNameImages);
  add(g.introScenes);
  add(g.outroScenes);
  add(g.stageWhite);
  add(g.stageYellow);
  add(g.levelTitles);
  add(g.babyNumbers);
  add(g.dongSounds);
  return all;
}

}  // namespace

TEST_F(ShellGame, InitLeavesTheTitleWithEveryResourceAndItsMusic) {
  const std::vector<void*> all = ownedResources(theGame);
  // The number in a failure message is the position in the list of ownedResources(), single fields
  // first and then the arrays in the order they are added.
  for (size_t i = 0; i < all.size(); ++i) EXPECT_NE(all[i], nullptr) << "resource " << i;
  EXPECT_EQ(theGame.deathBackground, nullptr);
  EXPECT_EQ(theGame.level, nullptr);
  EXPECT_EQ(theGame.state, stateTitle);
  EXPECT_TRUE(theGame.tallyIntro);
  // 255 keeps the caption gate shut at the start.
  EXPECT_EQ(theGame.captionDelay, 255);
  EXPECT_TRUE(GameX.IsMusicPlaying(theGame.titleMusic));
  EXPECT_EQ(theGame.screenBuffer->GetWidth(), 800);
  EXPECT_EQ(theGame.screenBuffer->GetHeight(), 600);
  struct place {
    gameobject* creature;
    float x, y;
  };
  // The creatures differ in type, so the loop reaches them through their common base, gameobject.
  for (const place& p : {place{theGame.menuBaby, 180, 480}, place{theGame.tallyPlayer, 50, 300},
                         place{theGame.tallyBaby, 50, 270}}) {
    EXPECT_FLOAT_EQ(p.creature->x, p.x);
    EXPECT_FLOAT_EQ(p.creature->y, p.y);
    EXPECT_EQ(p.creature->game, &theGame);
  }
  EXPECT_EQ(theGame.menuBaby->image, star::babySheet);
}

TEST_F(ShellGame, InitLoadsEachFileIntoItsField) {
  struct fileCase {
    ImageX* image;
    const char* file;
  };
  // A sample of each kind of list, not every file. Several entries are the last of their array,
  // such as introCaptions[21] of 22, where a skipped or doubled name would show as a shift.
  // Indexes count from 0 and file numbers from 1: introScenes[11] is scene12.jpg.
  const fileCase cases[] = {
      {theGame.tallyRects[0], "images/orangerectangle.tif"},
      {theGame.tallyRects[2], "images/redrectangle.tif"},
      {theGame.tallyRects[4], "images/greenrectangle.tif"},
      {theGame.tallyCircles[1], "images/orangecircle.tif"},
      {theGame.happyFaces[1], "images/Interface/babies/Butter-happy.tif"},
      {theGame.happyFaces[4], "images/Interface/babies/Pumpkin-happy.tif"},
      {theGame.menuArrows[3], "images/NewArrows/newarrow-yellow.tif"},
      {theGame.phraseImages[16], "images/Interface/we cant believe.tif"},
      {theGame.introCaptions[21], "images/Interface/intro/12-A.tif"},
      {theGame.outroCaptions[14], "images/Interface/outro/out7c.tif"},
      {theGame.babyNameImages[29], "images/Interface/babynames/Zuzu.tif"},
      {theGame.introScenes[11], "images/Interface/intro/scene12.jpg"},
      {theGame.outroScenes[8], "images/Interface/outro/scene9o.jpg"},
      {theGame.stageYellow[5], "images/Interface/load/stage6yellow.tif"},
      {theGame.levelTitles[3], "images/Interface/leveltitles/themurkymines4.tif"},
      {theGame.babyNumbers[6], "images/Interface/babynumbers/28.tif"},
      {theGame.stageSelectBackground, "images/Interface/newloadscreen.jpg"},
  };
  for (const fileCase& c : cases) EXPECT_EQ(c.image->Name(), c.file);
  // Sounds and music are not ImageX objects, so they are checked outside the table.
  EXPECT_EQ(theGame.dongSounds[5]->Name(), "sounds/dong6.wav");
  EXPECT_EQ(theGame.outroMusic->Name(), "music/outro.mp3");
}

// The destructor runs again in TearDown on the cleared object: each resource goes once.
TEST_F(ShellGame, DestructorFreesEverythingOnceEvenFromTheDeathScreen) {
  ::level* l = startLevel(100, 300, 1000, 300, 2);
  // One update short of starving: the next step takes dying to 110 and ends the play.
  l->babies[0]->dying = 109;
  step();
  ASSERT_EQ(theGame.state, stateStarved);
  // Two pointers now name the same picture, so freeing through both would delete it twice.
  ASSERT_EQ(theGame.deathBackground, ::level::deathSnapshot);
  // Destroys the object in place, and the next line constructs a new one in the same storage.
  // Without that, the calls below and the fixture's own clean-up would work on a dead object.
  theGame.~gameclass();
  new (&theGame) gameclass();
  // These handles belong to the classes and outlive the game object, so an old value left here
  // would point at freed memory.
  EXPECT_EQ(star::babySheet, nullptr);
  EXPECT_EQ(::level::deathSnapshot, nullptr);
  // A second start in the same process must load the full set again.
  theGame.init();
  for (void* resource : ownedResources(theGame)) EXPECT_NE(resource, nullptr);
}
