// level_construct_test.cpp -- construction, filing objects into lists, clearing, shared resources.
#include "levelfixture.h"

// There are six colours, so the seventh baby starts the order again at red. Colours go by position
// in the list, whatever the babies carried before.
TEST_F(LevelTest, BabiesTakeTheLevelsColourOrder) {
  std::vector<star*> babies;
  for (int i = 0; i < 7; ++i) {
    babies.push_back(made<star>(100.0f * i, 300));
    babies.back()->babyColour = 5;  // a colour from the file is replaced
  }
  build({{}, {}, babies});
  std::vector<int32_t> colours;
  for (star* baby : lvl->babies) colours.push_back(baby->babyColour);
  EXPECT_EQ(colours, (std::vector<int32_t>{colourRed, colourOrange, colourYellow, colourGreen,
                                            colourBlue, colourPink, colourRed}));
  EXPECT_EQ(lvl->babyCount, 7);
}

TEST_F(LevelTest, ConstructionPlacesThePlayerAndABrush) {
  // The numbers are the level's width and height, the player's position, the deposit's position,
  // the background index and the music index.
  build({}, 2400, 1200, 321, 654, 77, 88, 1, 6);
  ASSERT_EQ(lvl->players.size(), 1u);
  EXPECT_EQ(player()->x, 321.0f);
  EXPECT_EQ(player()->y, 654.0f);
  EXPECT_EQ(player()->game, &theGame);
  ASSERT_NE(lvl->brush, nullptr);
  EXPECT_EQ(lvl->brush->getType(), classBlock);
  EXPECT_EQ(static_cast<block*>(lvl->brush)->piece, block::freeStanding);
  EXPECT_EQ(lvl->backgroundImage, level::levelBackgrounds[1]);
  EXPECT_EQ(lvl->backgroundImage->Name(), "images/mine_background.jpg");
  EXPECT_EQ(lvl->musicTrack->Name(), "Music/tutorial.mp3");
  EXPECT_EQ(lvl->tick, 0);
  EXPECT_EQ(lvl->fadeCounter, 2.0f);
  EXPECT_EQ(lvl->tabDelay, 5);
}

// Both ends of each range are tried. Background 2 and music 7 are the last that work, 3 and 8 the
// first that fail, and negative numbers fail as well. A bad index leaves a null pointer and a
// message on stderr, and it does not disturb the other choice.
TEST_F(LevelTest, UnknownBackgroundOrMusicLeavesNothingChosenAndSaysSo) {
  struct Case { int32_t background, music; bool hasBackground, hasMusic; const char* message; };
  const Case cases[] = {
      {3, 0, false, true, "background 3"},
      {-1, 7, false, true, "background -1"},
      {2, 8, true, false, "music 8"},
      {0, -2, true, false, "music -2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // The message is written while the level is built, so capturing must start before build.
    // googletest allows one stderr capture at a time, so each round ends its own before the next
    // begins.
    testing::internal::CaptureStderr();
    build({}, 3000, 2000, 400, 300, 1000, 300, c.background, c.music);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lvl->backgroundImage != nullptr, c.hasBackground);
    EXPECT_EQ(lvl->musicTrack != nullptr, c.hasMusic);
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
  }
}

TEST_F(LevelTest, BlocksGoToDecorationsOnlyInDecorationModeWithTheEditorOn) {
  struct Case { bool decorationMode, editor; bool decoration; };
  const Case cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
  for (const Case& c : cases) {
    // A new level for each row keeps the list sizes at 0 or 1, so no row counts a block from the
    // row before.
    build({});
    lvl->decorationMode = c.decorationMode;
    theGame.editorOverlay = c.editor;
    lvl->addObject(box(10, 10, 5, 5));
    EXPECT_EQ(lvl->decorations.size(), c.decoration ? 1u : 0u);
    EXPECT_EQ(lvl->blocks.size(), c.decoration ? 0u : 1u);
  }
}

TEST_F(LevelTest, ObjectsAreFiledByTypeAndScalesNowhere) {
  build({});
  lvl->addObject(made<bullet>(1, 1));
  lvl->addObject(made<star>(1, 1));
  lvl->addObject(made<enemy>(1, 1, enemy::miner));
  lvl->addObject(made<spawn>(1, 1, enemy::miner));
  scale* s = made<scale>(1, 1);
  lvl->addObject(s);
  EXPECT_EQ(lvl->bullets.size(), 1u);
  EXPECT_EQ(lvl->babies.size(), 1u);
  EXPECT_EQ(lvl->enemies.size(), 1u);
  EXPECT_EQ(lvl->spawns.size(), 1u);
  EXPECT_TRUE(lvl->scales.empty());
  EXPECT_EQ(lvl->babyCount, 0);  // fixed at construction
  // addObject put the scale in no list, so the test still owns it and must delete it.
  delete s;
}

TEST_F(LevelTest, ClearEmptiesEveryListAndTheBrushTwiceOver) {
  // The lists go by position: blocks, enemies, babies, spawns, decorations, scales. Bullets have
  // no place among them, so one is added by addObject.
  build({{box(1, 1, 1, 1)}, {made<enemy>(1, 1, 0)}, {made<star>(1, 1)}, {made<spawn>(1, 1, 0)},
         {box(2, 2, 1, 1)}, {made<scale>(1, 1)}});
  lvl->addObject(made<bullet>(1, 1));
  // The second round clears a level whose lists are empty and whose brush is already null, which
  // must do no harm.
  for (int round = 0; round < 2; ++round) {
    lvl->clear();
    EXPECT_TRUE(lvl->bullets.empty() && lvl->babies.empty() && lvl->players.empty() &&
                lvl->blocks.empty() && lvl->enemies.empty() && lvl->spawns.empty() &&
                lvl->decorations.empty() && lvl->scales.empty());
    EXPECT_EQ(lvl->brush, nullptr);
  }
}

TEST_F(LevelTest, ResourcesAreLoadedUnderTheirNamesAndFreedToNull) {
  EXPECT_EQ(level::radarArrows[colourOrange]->Name(), "images/Inteface/arrows/newarrow-orange.tif");
  EXPECT_EQ(level::dialSections[colourBlue]->Name(), "images/Inteface/sections/dialsect-blue.tif");
  // Portraits are stored three to a colour, at 3 * colour + mood, with crying at 0 and happy at 2.
  // Six colours make 17 the last index, the one checked after freeing.
  EXPECT_EQ(level::babyPortraits[3 * colourGreen + 2]->Name(),
            "images/Interface/babies/Sprout-happy.tif");
  EXPECT_EQ(level::babyPortraits[0]->Name(), "images/Interface/babies/Ruby-crying.tif");
  EXPECT_EQ(level::levelMusicTracks[7]->Name(), "Music/level6alternate.mp3");
  EXPECT_EQ(level::owlStrip->Name(), "images/Blocks/owl_small.tif");
  EXPECT_EQ(level::fedSound->Name(), "sounds/fed.wav");
  EXPECT_EQ(level::completionSnapshot->GetWidth(), 800);
  EXPECT_EQ(level::deathSnapshot->GetHeight(), 600);

  levelResources().free();
  // The second free meets pointers that are already null and must leave them so.
  levelResources().free();
  EXPECT_EQ(level::deathSnapshot, nullptr);
  EXPECT_EQ(level::levelBackgrounds[2], nullptr);
  EXPECT_EQ(level::levelMusicTracks[0], nullptr);
  EXPECT_EQ(level::babyPortraits[17], nullptr);
  EXPECT_EQ(level::fedSound, nullptr);
  // These resources are static and shared by all levels, so they are loaded again for the tests
  // that run after this one.
  levelResources().load();
}
