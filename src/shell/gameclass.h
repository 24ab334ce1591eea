// gameclass.h -- the game object: screen state, current level, progress, menus, interface resources.
// Each section below names the file that implements it; the entry points that drive it from the
// engine and the one object, theGame, are in shell/gamecallbacks.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/gamex.h"
#include "objects/vocabulary.h"
#include "objects/worldclasses.h"

class level;
class TiXmlElement;

// Screen states; 8 and 9 are not used.
constexpr int32_t stateTitle = 0;
constexpr int32_t stateIntro = 1;
constexpr int32_t stateOutro = 2;
constexpr int32_t statePlay = 3;
constexpr int32_t stateStageSelect = 4;
constexpr int32_t stateLevelComplete = 5;
constexpr int32_t stateTally = 6;
constexpr int32_t statePause = 7;
constexpr int32_t stateDeath = 10;
constexpr int32_t stateStarved = 11;

// The level files by level index.
extern const char* const levelFileNames[7];
// The tally's thirty name labels by index; they name the files "images/Interface/babynames/<name>.tif"
// that the baker draws from assets/babies.txt.
extern const char* const babyLabelNames[30];

class gameclass {
  // First of the members, so the engine outlives all that the destructor and the members free.
  gamex::Lifetime engineHold_;

 public:
  // The fields start at their title-screen values; init loads the resources and places the
  // screen creatures.
  gameclass() = default;
  ~gameclass();
  gameclass(const gameclass&) = delete;
  gameclass& operator=(const gameclass&) = delete;

  // Start-up and its undoing, the destructor (gameclass_init.cpp): class-wide and interface
  // resources, screen creatures, title music.
  void init();

  // Services (gameclass.cpp).
  void fadeOutLevelMusic();
  void deleteLevel();
  void capturePauseScreen();
  void playerDied();
  void babyStarved();
  void addBullet(float x, float y, float vx, float vy);

  // Level switching (gameclass_levels.cpp). leaveLevel fades the level's music out, then clears
  // and deletes the level; nothing happens without one.
  void leaveLevel();
  void startTutorial();
  void loadLevel(int32_t mode);  // 0 restart, 1 next level, 2 the level of levelIndex

  // Level files (src/files/gameclass_levelfiles.cpp; the writer in gameclass_levelexport.cpp).
  // readLevelFile leaves the level it built in loadedLevel and says whether it
  // built one: a file that is missing, unreadable or has no Skorvin element builds none.
  bool readLevelFile(const char* fileName);
  void readBlocks(TiXmlElement* group, std::vector<block*>& list);
  void readEnemies(TiXmlElement* group, std::vector<enemy*>& list);
  void readBabies(TiXmlElement* group, std::vector<star*>& list);
  void readSpawnPoints(TiXmlElement* group, std::vector<spawn*>& list);
  void readScales(TiXmlElement* group, std::vector<scale*>& list);
  // Writes "newlevel.xml"; false (and a message) when it cannot be written.
  bool writeLevelFile(std::vector<block*> blocks, std::vector<enemy*> enemies,
                      std::vector<star*> babies, std::vector<spawn*> spawns,
                      std::vector<block*> decorations, float levelWidth, float levelHeight,
                      float playerX, float playerY, float sangPositionX, float sangPositionY);

  // Progress file "save.xml" (src/files/gameclass_progress.cpp).
  void loadProgress();
  void saveProgress();

  // The screen state machine: one step and one frame of the current screen (gameclass_states.cpp).
  void run();
  void drawFrame();

  // ---- fields, in declaration order; the state dump lists them (gamecallbacks.cpp)
  bool pauseSnapshotTaken = false;
  bool editorOverlay = false;
  bool tallyIntro = true;
  bool pauseSoundPlayed = false;
  bool tallyDone = false;
  bool titleChoiceMade = false;
  float levelWidth = 0;
  float levelHeight = 0;
  float stateClock = 0;  // steps since the last death, starvation or give-up
  int32_t pauseMenuSel = 0;
  int32_t stageSelCol = 0;
  int32_t stageSelRow = 0;
  int32_t titleSel = 0;
  int32_t deathMenuSel = 0;
  int32_t starveMenuSel = 0;
  int32_t tallyStartTick = 0;
  int32_t revealAlpha = 0;
  int32_t captionDelay = 255;
  int32_t introSlide = 0;
  int32_t outroSlide = 0;
  int32_t levelIndex = 0;
  int32_t tallyRectPos[colourCount] = {};  // by marqueeColours
  int32_t savedLevel = 0;
  float savedTimes[6] = {};
  int32_t state = stateTitle;
  // The current level, owned; null on the title, stage-select and cut-scene screens. The
  // field shares the class's name, so code inside gameclass spells the class ::level.
  ::level* level = nullptr;
  ::level* loadedLevel = nullptr;  // the level the reader built last; not an owner

  // ---- interface resources, loaded by init and freed by the destructor
  ImageX* titleImage = nullptr;
  ImageX* newImage = nullptr;
  ImageX* loadImage = nullptr;
  ImageX* optionsImage = nullptr;
  ImageX* tallyRects[colourCount] = {};  // by rectangleColours
  ImageX* screenBuffer = nullptr;
  ImageX* pauseImage = nullptr;
  ImageX* menuArrows[4] = {};
  ImageX* deathBackground = nullptr;  // borrowed: the level's deathSnapshot
  ImageX* babyDialImage = nullptr;
  ImageX* youRescuedImage = nullptr;
  ImageX* tallyCircles[colourCount] = {};  // by list place
  ImageX* happyFaces[colourCount] = {};  // by babyColours
  ImageX* speechTail = nullptr;
  ImageX* speechBubble = nullptr;
  ImageX* speechBubble6 = nullptr;
  ImageX* phraseImages[17] = {};
  ImageX* introCaptions[22] = {};
  ImageX* outroCaptions[15] = {};
  ImageX* babyNameImages[30] = {};
  ImageX* introScenes[12] = {};
  ImageX* outroScenes[9] = {};
  ImageX* stageWhite[6] = {};
  ImageX* stageYellow[6] = {};
  ImageX* exitYellow = nullptr;
  ImageX* levelTitles[6] = {};
  ImageX* babyNumbers[7] = {};
  ImageX* deathScreen = nullptr;
  ImageX* highlightImage = nullptr;
  ImageX* stageSelectBackground = nullptr;
  ImageX* starveScreen = nullptr;
  ImageX* nowEnteringImage = nullptr;
  ImageX* congratulationsImage = nullptr;
  ImageX* babiesSavedImage = nullptr;
  MusicX* titleMusic = nullptr;
  MusicX* levelCompleteMusic = nullptr;
  MusicX* introMusic = nullptr;
  MusicX* outroMusic = nullptr;
  SoundX* pauseSound = nullptr;
  SoundX* cheerSound = nullptr;
  SoundX* dongSounds[colourCount] = {};  // by list place
  SoundX* dyingSound = nullptr;
  star* menuBaby = nullptr;
  star* tallyBaby = nullptr;
  skorvin* tallyPlayer = nullptr;

 private:
  // Input and shared steps (gameclass.cpp).
  static bool keyWentDown(int scanCode);  // the pressed table: once per press
  static bool keyIsDown(int scanCode);    // the held table

  // Death, starvation and giving up share their first four steps.
  void enterLostState(int32_t lostState);
  // Quit to the title from a menu over a level.
  void quitToTitle();

  // Play (gameclass_states.cpp).
  void runPlay();
  void playStep();
  void drawPlay();

  // Menus (gameclass_menus.cpp).
  void runTitle();
  void drawTitle();
  void runStageSelect();
  void drawStageSelect();
  void runLevelComplete();
  void drawLevelComplete();
  void runPause();
  void drawPause();
  void runLostMenu(int32_t& selection);
  void drawDeath();
  void drawStarved();

  // Cut-scenes (gameclass_cutscenes.cpp). cutsceneStep says whether the last slide was passed.
  bool cutsceneStep(MusicX* music, int32_t& slide, const int32_t* sceneOfSlide, int32_t slides);
  void drawCutscene(int32_t slide, const int32_t* sceneOfSlide, int32_t slides,
                    ImageX* const* scenes, ImageX* const* captions, int32_t captionCount);
  void runIntro();
  void enterOutro();  // from its first slide, the reveal from black
  void runOutro();
  void drawIntro();
  void drawOutro();

  // Babies-saved tally (gameclass_tally.cpp).
  void runTally();
  void drawTally();
  void moveMarquee();
  void drawMarquee();
  void drawRescue();
  void drawNowEntering();
  void endTally();
};

// The one game object, a static object whose destructor runs at exit.
extern gameclass theGame;
