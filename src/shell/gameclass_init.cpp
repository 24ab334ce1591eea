// gameclass_init.cpp -- start-up and shut-down of the game object: every resource, the screen
// creatures and the starting values.
#include <string>

#include "engine/gamex.h"
#include "level/level.h"
#include "objects/block.h"
#include "objects/bullet.h"
#include "objects/enemy.h"
#include "objects/scale.h"
#include "objects/skorvin.h"
#include "objects/spawn.h"
#include "objects/star.h"
#include "shell/gameclass.h"

const char* const babyLabelNames[30] = {
    "Pip",     "Bramble", "Nibs",    "Tuft",   "Sleet",   "Flurry",   "Gumdrop", "Pebble",
    "Wisp",    "Muffin",  "Tiko",    "Snowpea", "Biscuit", "Pom",     "Drizzle", "Clover",
    "Icicle",  "Fidget",  "Nugget",  "Juniper", "Mochi",  "Sprinkle", "Doodle",  "Frosty",
    "Waffle",  "Boo",     "Crumb",   "Tinsel", "Maple",   "Zuzu"};

namespace {

const char* const phraseFiles[17] = {
    "alive.tif",         "all winners.tif", "for us.tif",        "so awesome.tif",
    "so happy.tif",      "thanks mom.tif",  "the best.tif",      "we are.tif",
    "we doubted you.tif", "we knew.tif",    "whoop whoop.tif",   "you always there.tif",
    "you are.tif",       "you know what.tif", "you save us.tif", "you simply.tif",
    "we cant believe.tif"};

const char* const introCaptionFiles[22] = {
    "1-A.tif", "1-B.tif", "2-A.tif",  "2-B.tif",  "3-A.tif",  "3-B.tif",  "3-C.tif", "4-A.tif",
    "5-A.tif", "5-B.tif", "6-A.tif",  "6-B.tif",  "7-A.tif",  "8-A.tif",  "8-B.tif", "9-A.tif",
    "9-B.tif", "10-A.tif", "10-B.tif", "11-A.tif", "11-B.tif", "12-A.tif"};

const char* const outroCaptionFiles[15] = {
    "out1a.tif", "out1b.tif", "out2.tif",  "out3a.tif", "out3b.tif", "out4a.tif", "out4b.tif",
    "out5a.tif", "out5b.tif", "out5c.tif", "out6a.tif", "out6b.tif", "out7a.tif", "out7b.tif",
    "out7c.tif"};

const char* const levelTitleFiles[6] = {
    "thepristinepeaks1.tif", "thepointypalisades2.tif", "thecapriciouscaverns3.tif",
    "themurkymines4.tif",    "thegrittycity5.tif",      "thefinalfling6.tif"};

const char* const babyNumberFiles[7] = {"3.tif",  "6.tif",  "10.tif", "14.tif",
                                        "17.tif", "22.tif", "28.tif"};

// Pictures keep their transparency except the .jpg ones, which are drawn opaque.
constexpr int keepAlpha = 1;
constexpr int opaque = 0;

void loadPicture(ImageX*& field, const std::string& file, int alpha) {
  field = new ImageX();
  field->Load(file.c_str(), alpha);
}

void loadSoundFile(SoundX*& field, const char* file) {
  field = new SoundX();
  field->Load(file);
}

void loadMusicFile(MusicX*& field, const char* file) {
  field = new MusicX();
  field->Load(file);
}

template <class T>
void release(T*& field) {
  delete field;
  field = nullptr;
}

template <class T, size_t N>
void releaseAll(T* (&fields)[N]) {
  for (T*& field : fields) release(field);
}

template <class T>
T* placeCreature(gameclass* game, float x, float y) {
  T* creature = new T();
  creature->init(game);
  creature->x = x;
  creature->y = y;
  return creature;
}

}  // namespace

void gameclass::init() {
  skorvin::loadImages();
  skorvin::loadSounds();
  star::loadImages();
  star::loadSounds();
  bullet::loadImages();
  block::loadImages();
  enemy::loadImages();
  enemy::loadSounds();
  ::level::loadResources();
  spawn::loadResources();

  const std::string ui = "images/Interface/";
  loadPicture(titleImage, "images/title.jpg", opaque);
  loadPicture(newImage, "images/new.tif", keepAlpha);
  loadPicture(loadImage, "images/load.tif", keepAlpha);
  loadPicture(optionsImage, "images/options.tif", keepAlpha);
  loadPicture(pauseImage, "images/pause.tif", keepAlpha);
  const char* const arrowColours[4] = {"blue", "red", "green", "yellow"};
  for (int i = 0; i < 4; ++i) {
    loadPicture(menuArrows[i], std::string("images/NewArrows/newarrow-") + arrowColours[i] + ".tif",
              keepAlpha);
  }
  // Loaded as orange, blue, yellow, red, pink, green.
  loadPicture(tallyRects[0], "images/orangerectangle.tif", keepAlpha);
  loadPicture(tallyRects[3], "images/bluerectangle.tif", keepAlpha);
  loadPicture(tallyRects[1], "images/yellowrectangle.tif", keepAlpha);
  loadPicture(tallyRects[2], "images/redrectangle.tif", keepAlpha);
  loadPicture(tallyRects[5], "images/pinkrectangle.tif", keepAlpha);
  loadPicture(tallyRects[4], "images/greenrectangle.tif", keepAlpha);
  loadPicture(babyDialImage, "images/NewBabyDial.tif", keepAlpha);
  const char* const circleColours[6] = {"red", "orange", "yellow", "green", "blue", "pink"};
  for (int i = 0; i < 6; ++i) {
    loadPicture(tallyCircles[i], std::string("images/") + circleColours[i] + "circle.tif",
              keepAlpha);
  }
  for (int i = 0; i < 6; ++i) {
    loadPicture(happyFaces[i], ui + "babies/" + babyPersonalNames[i] + "-happy.tif", keepAlpha);
  }
  loadPicture(youRescuedImage, ui + "yourescued.tif", keepAlpha);
  loadPicture(speechTail, ui + "speechtail.tif", keepAlpha);
  loadPicture(speechBubble, ui + "speechbubble.tif", keepAlpha);
  loadPicture(speechBubble6, ui + "speechbubble6.tif", keepAlpha);
  for (int i = 0; i < 17; ++i) loadPicture(phraseImages[i], ui + phraseFiles[i], keepAlpha);
  for (int i = 0; i < 22; ++i) {
    loadPicture(introCaptions[i], ui + "intro/" + introCaptionFiles[i], keepAlpha);
  }
  for (int i = 0; i < 15; ++i) {
    loadPicture(outroCaptions[i], ui + "outro/" + outroCaptionFiles[i], keepAlpha);
  }
  for (int i = 0; i < 30; ++i) {
    loadPicture(babyNameImages[i], ui + "babynames/" + babyLabelNames[i] + ".tif", keepAlpha);
  }
  for (int k = 1; k <= 12; ++k) {
    loadPicture(introScenes[k - 1], ui + "intro/scene" + std::to_string(k) + ".jpg", opaque);
  }
  for (int k = 1; k <= 9; ++k) {
    loadPicture(outroScenes[k - 1], ui + "outro/scene" + std::to_string(k) + "o.jpg", opaque);
  }
  loadPicture(deathScreen, ui + "deathscreen.tif", keepAlpha);
  loadPicture(starveScreen, ui + "starvescreen.tif", keepAlpha);
  screenBuffer = new ImageX();
  screenBuffer->Size(GameX.screenWidth, GameX.screenHeight, IMAGE_16BIT);
  loadPicture(stageSelectBackground, ui + "newloadscreen.jpg", opaque);
  loadPicture(highlightImage, ui + "highlight.tif", keepAlpha);
  loadPicture(nowEnteringImage, ui + "youarenowentering.tif", keepAlpha);
  loadPicture(congratulationsImage, ui + "congratulations.tif", keepAlpha);
  for (int i = 0; i < 6; ++i) {
    loadPicture(levelTitles[i], ui + "leveltitles/" + levelTitleFiles[i], keepAlpha);
  }
  for (int i = 0; i < 7; ++i) {
    loadPicture(babyNumbers[i], ui + "babynumbers/" + babyNumberFiles[i], keepAlpha);
  }
  for (int k = 1; k <= 6; ++k) {
    loadPicture(stageWhite[k - 1], ui + "load/stage" + std::to_string(k) + "white.tif", keepAlpha);
  }
  for (int k = 1; k <= 6; ++k) {
    loadPicture(stageYellow[k - 1], ui + "load/stage" + std::to_string(k) + "yellow.tif",
              keepAlpha);
  }
  loadPicture(exitYellow, ui + "load/yellowexit.tif", keepAlpha);
  loadPicture(babiesSavedImage, ui + "babiessaved.tif", keepAlpha);

  editorOverlay = false;

  loadMusicFile(titleMusic, "music/title.mp3");
  GameX.PlayMusic(titleMusic, 1.0f, 1.0f, 1.0f, 1.0f);
  loadMusicFile(levelCompleteMusic, "music/levelcomplete.mp3");
  loadMusicFile(introMusic, "music/intro.mp3");
  loadMusicFile(outroMusic, "music/outro.mp3");

  loadSoundFile(pauseSound, "sounds/pause.wav");
  loadSoundFile(cheerSound, "sounds/cheer.wav");
  for (int i = 0; i < 6; ++i) {
    const std::string file = "sounds/dong" + std::to_string(i + 1) + ".wav";
    loadSoundFile(dongSounds[i], file.c_str());
  }
  loadSoundFile(dyingSound, "sounds/dying.wav");

  menuBaby = placeCreature<star>(this, 180, 480);
  tallyPlayer = placeCreature<skorvin>(this, 50, 300);
  tallyBaby = placeCreature<star>(this, 50, 270);

  stateClock = 0.0f;
  for (float& time : savedTimes) time = 0.0f;
  pauseSnapshotTaken = false;
  pauseSoundPlayed = false;
  tallyDone = false;
  titleChoiceMade = false;
  state = stateTitle;
  pauseMenuSel = 0;
  deathMenuSel = 0;
  starveMenuSel = 0;
  titleSel = 0;
  stageSelRow = 0;
  stageSelCol = 0;
  for (int32_t& position : tallyRectPos) position = 0;
  introSlide = 0;
  outroSlide = 0;
  tallyStartTick = 0;
  revealAlpha = 0;
  savedLevel = 0;
  tallyIntro = true;
  captionDelay = 255;
}

gameclass::~gameclass() {
  deleteLevel();

  skorvin::freeImages();
  star::freeImages();
  bullet::freeImages();
  block::freeImages();
  enemy::freeImages();
  ::level::freeResources();
  spawn::freeResources();
  scale::freeImages();
  skorvin::freeSounds();
  star::freeSounds();
  enemy::freeSounds();

  release(titleImage);
  release(newImage);
  release(loadImage);
  release(optionsImage);
  release(screenBuffer);
  release(pauseImage);
  releaseAll(menuArrows);
  for (int picture : {2, 0, 1, 4, 3, 5}) release(tallyRects[picture]);  // red to pink
  release(pauseSound);
  release(cheerSound);
  releaseAll(dongSounds);
  release(dyingSound);
  release(deathScreen);
  release(starveScreen);
  release(stageSelectBackground);
  release(highlightImage);
  release(menuBaby);
  release(tallyPlayer);
  release(tallyBaby);
  release(babyDialImage);
  releaseAll(tallyCircles);
  releaseAll(happyFaces);
  release(youRescuedImage);
  release(speechTail);
  release(speechBubble);
  release(speechBubble6);
  releaseAll(phraseImages);
  releaseAll(introCaptions);
  releaseAll(outroCaptions);
  releaseAll(babyNameImages);
  releaseAll(introScenes);
  releaseAll(outroScenes);
  releaseAll(stageWhite);
  releaseAll(stageYellow);
  release(exitYellow);
  releaseAll(levelTitles);
  releaseAll(babyNumbers);
  release(nowEnteringImage);
  release(congratulationsImage);
  release(babiesSavedImage);
  release(titleMusic);
  release(levelCompleteMusic);
  release(introMusic);
  release(outroMusic);
  // deathBackground borrows the level's deathSnapshot, which freeResources deleted.
}
