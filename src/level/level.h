// level.h -- one loaded level: its object lists, camera, clock, editor brush and shared resources.
#pragma once

#include <cstdint>
#include <vector>

#include "level/blockindex.h"
#include "objects/collisions.h"
#include "objects/vocabulary.h"
#include "objects/worldclasses.h"

class gameclass;
class ImageX;
class MusicX;
class SoundX;

class level {
 public:
  level(std::vector<block*> blockList, std::vector<enemy*> enemyList, std::vector<star*> babyList,
        std::vector<spawn*> spawnList, std::vector<block*> decorationList,
        std::vector<scale*> scaleList, float levelWidth, float levelHeight, int32_t background,
        int32_t music, gameclass* game, float playerX, float playerY, float sangPositionX,
        float sangPositionY);
  ~level();
  level(const level&) = delete;
  level& operator=(const level&) = delete;

  void clear();
  void addObject(gameobject* object);

  // One step: clock, camera, feed-all, editor, radar, culling, passes, tick, list updates.
  void update();
  template <class T>
  void updateList(std::vector<T*>& list, float cameraX, float cameraY);
  // Step 7 of update, and its spawner cycle, open so that tests can run each on its own.
  void collisionPasses();
  void spawnerPass();

  // Drawing.
  void draw();
  void drawHud();
  void drawTutorialTips();
  // The tips, numbered 1 to 11, whose owl talks now: the player's box touches their rectangles.
  std::vector<int32_t> talkingTips();
  void drawEditorBrush();

  // Completion and the end-of-level fade.
  bool isComplete();
  bool allBabiesFed();
  void fadeOut();

  // Editor export to "newlevel.xml"; false when it could not be written.
  bool save();

  float levelWidth = 0, levelHeight = 0;
  float sangPositionX = 0, sangPositionY = 0;  // the Sanguinite deposit's centre
  gameclass* game = nullptr;
  int32_t radarTarget = 0;   // index into babies of the baby the radar points at
  int32_t tabDelay = 5;      // updates before TAB may advance the radar again
  int32_t clickDelay = 10;   // editor: updates before the left button acts again
  int32_t keyDelay = 10;     // editor: updates before a repeat-limited key acts again
  float fadeCounter = 2.0f;  // 2 until the snapshot is taken, then 1.0 down by 0.1
  int32_t babyCount = 0;     // babies the level was built with
  int32_t tick = 0;          // level updates so far
  bool finished = false;     // the end-of-level fade is done
  bool eraseMode = false;
  bool tutorial = false;
  bool decorationMode = false;
  bool fedSoundPlayed = false;
  float time = 0;            // level clock, +0.018 per update
  int32_t complete = 0;
  int32_t background = 0;    // background index 0..2
  int32_t music = 0;         // music index 0..7
  float cameraX = 0, cameraY = 0;  // screen position = world position + camera
  std::vector<bullet*> bullets;
  std::vector<star*> babies;
  std::vector<skorvin*> players;  // exactly one
  std::vector<block*> blocks;
  std::vector<block*> decorations;
  std::vector<enemy*> enemies;
  std::vector<spawn*> spawns;
  std::vector<scale*> scales;
  gameobject* brush = nullptr;     // the editor's cursor object, in screen coordinates
  ImageX* backgroundImage = nullptr;  // borrowed
  MusicX* musicTrack = nullptr;       // borrowed
  // The pair response the collision passes hand each pair to; tests put a recorder here.
  void (*collide)(gameobject* first, gameobject* second) = collideObjects;
  // Every step walks the whole block list, as it does when the editor is on: the reference the
  // grid's shortcut is tested against.
  bool walkEveryBlock = false;
  // Whether the latest step's list update walked the whole block list.
  bool walkedEveryBlock() const { return !onlyUpdatedChanged; }

  // Shared by every level, loaded once at start-up from levelResources().
  static ImageX* deathSnapshot;
  static ImageX* completionSnapshot;
  static ImageX* levelBackgrounds[3];
  static MusicX* levelMusicTracks[8];
  static ImageX* sanguiniteStrip;
  static ImageX* radarArrows[colourCount];
  static ImageX* dialSections[colourCount];
  static ImageX* babyPortraits[colourCount * 3];  // per colour: crying, normal, happy
  static ImageX* dialFrameImage;
  static ImageX* heartImage;
  static ImageX* noHeartImage;
  static ImageX* heartGoneStrip;
  static ImageX* starvingImage;
  static ImageX* owlStrip;
  static SoundX* fedSound;

 private:
  // The step's parts.
  void editorCamera();
  void playCamera();
  void advanceRadar();
  void cullOutside();
  void updateBlocks();
  bool outsideLevel(const gameobject* o) const;
  void releaseFromPlayers(gameobject* o);

  // The collision passes.
  static boxReach reachOf(const gameobject* o);
  bool isActive(const gameobject* o) const;
  template <class Object>
  void collideWithBlocks(Object* o);
  void sweepThrownEnemy(enemy* e);

  // The editor.
  // The mouse along one axis in view pixels; 0 while the window has no client area.
  static int mouseView(int mouse, int view, int client);
  void editorStep();
  void replaceBrush(gameobject* replacement);
  void positionBrush(int mx, int my);
  void chooseEnemyKind();
  void chooseTile();
  void choosePiece();
  void eraseAt(int mx, int my);
  void placeBrush(int mx, int my);
  void cycleBrush();

  // Drawing.
  void drawBlocks();
  void drawBackground();
  void drawDeposit();
  void drawDial(int slot);
  void drawPortrait(int slot);
  void drawHearts();
  void drawRadarArrow(ImageX* arrow);

  blockIndex nearBlocks;           // brought up to date at every collision pass
  // The blocks the last list update updated, ascending, when it visited only those.
  std::vector<uint32_t> updatedBlocks;
  bool onlyUpdatedChanged = false;  // since nearBlocks was refreshed, only updatedBlocks moved
  bool blocksMayHaveDied = true;    // a dead block may be in the list, for the walk to delete
  std::vector<boxReach> bulletBoxes;  // the shots' boxes during the blocks' pass
  std::vector<boxReach> enemyBoxes;   // the boxes of babyPrey during the babies' pass
  std::vector<uint32_t> babyPrey;  // the enemies a baby's response can act on
  // Ascending, taken at the enemies' pass: the active, the thrown, and the two together.
  std::vector<uint32_t> activeEnemies, thrownEnemies, enemyTurns;
};
