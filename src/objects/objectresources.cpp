// objectresources.cpp -- the world objects' class-wide pictures and sounds as their tables, and the
// scale's free.
#include "objects/objectresources.h"

#include <cstring>
#include <string>

#include "objects/block.h"
#include "objects/bullet.h"
#include "objects/enemy.h"
#include "objects/scale.h"
#include "objects/skorvin.h"
#include "objects/spawn.h"
#include "objects/star.h"

namespace {

// The three mine tiles that fill whole cells are drawn opaque.
bool opaqueTile(const char* name) {
  // strcmp compares the text and gives 0 on a match; comparing the pointers with == would only
  // test whether both are the same array. The match is exact, so a renamed tile must be renamed
  // here too.
  return std::strcmp(name, "mine_top-M") == 0 || std::strcmp(name, "mine_mid-L") == 0 ||
         std::strcmp(name, "mine_bottom-M") == 0;
}

}  // namespace

// Building the table loads nothing: each entry notes the address of a class-wide pointer and a
// file name, and ResourceTable::load later fills the pointer. The chained calls return a reference
// to the temporary table, so the return copies it out before the temporary ends.
ResourceTable skorvinResources() {
  return ResourceTable()
      .picture(skorvin::walkCycleImage, "Images/skorvwalkcycle.tif")
      .picture(skorvin::grabImage, "Images/newgrab.tif")
      .picture(skorvin::standingImage, "Images/standingsmall.tif")
      .picture(skorvin::jumpImage, "Images/newjump.tif")
      .picture(skorvin::roarStrip, "Images/roar_filmstrip.tif")
      .picture(skorvin::breathStrip, "Images/snowflakefilmstrip.tif")
      .sound(skorvin::jumpSound, "sounds/jumpBoing.wav")
      .sound(skorvin::roarSound, "sounds/roar.wav")
      .sound(skorvin::throwSound, "sounds/throw.wav")
      .sound(skorvin::landOnEnemySound, "sounds/landOnEnemy.wav")
      .sound(skorvin::hurtSound, "sounds/hurt.wav")
      .sound(skorvin::healSound, "sounds/heal.wav");
}

ResourceTable starResources() {
  return ResourceTable()
      .picture(star::babySheet, "images/babyfilmstrip.tif")
      .sound(star::eatSound, "sounds/eat.wav")
      .sound(star::burpSound, "sounds/burp.wav");
}

// There are no sound entries here, so a load or free limited to Sounds passes over this table.
ResourceTable bulletResources() {
  return ResourceTable()
      .picture(bullet::bulletImage, "images/bullet.tif")
      .picture(bullet::trailStrip, "images/bullet_follow.tif");
}

// The lambda runs at once. Its return type is a plain ResourceTable, so the reference that sound()
// gives back is copied before the local t goes away.
ResourceTable blockResources() {
  return [] {
    ResourceTable t;
    // Index i ties images[i] to imageNames[i], so both arrays must keep the same order.
    for (int i = 0; i < block::imageCount; ++i) {
      const char* name = block::imageNames[i];
      // The last argument is keepAlpha: "mine_mid-L" loads Images/mine_mid-L.tif with 0, while a
      // name outside opaqueTile's three gets 1.
      t.picture(block::images[i], std::string("Images/") + name + ".tif", opaqueTile(name) ? 0 : 1);
    }
    return t.sound(block::shatterSound, "Sounds/shatter.wav");
  }();
}

ResourceTable enemyResources() {
  return [] {
    // Indexed by kind code, so the order must follow the codes. A new kind needs a name here,
    // since a missing one would be a null pointer in the string sum below.
    const char* const kindNames[enemy::kindCount] = {"forker",  "flamer",  "lumberjack",
                                                     "miner",   "plugger", "coolforker"};
    // Indexed by basic state code, the second index of enemyImages, so this order must follow the
    // state codes.
    const char* const basicStateNames[enemy::basicStateCount] = {"standing", "running", "held", "thrown"};
    // Each kind's four strips, then that kind's attack sheets.
    const struct {
      enemy::kindCode kind;
      // The address of the class's pointer, because the picture itself does not exist until the
      // table is loaded.
      ImageX** sheet;
      const char* file;
    } sheets[] = {
        {enemy::flamer, &enemy::flamerScaredSheet, "images/enemy_flamer_scared.tif"},
        {enemy::flamer, &enemy::flamerAttackSheet, "images/enemy_flamer_attack.tif"},
        {enemy::lumberjack, &enemy::lumberjackPrepareSheet, "images/enemy_lumberjack_special_prepare.tif"},
        {enemy::lumberjack, &enemy::lumberjackHitSheet, "images/enemy_lumberjack_special_hitandstuck.tif"},
        {enemy::miner, &enemy::minerHitSheet, "images/enemy_miner_attack_prepareandhit.tif"},
        {enemy::miner, &enemy::minerStuckSheet, "images/enemy_miner_attack_stuck.tif"},
        {enemy::plugger, &enemy::pluggerShootSheet, "images/enemy_plugger_shoot.tif"},
        {enemy::plugger, &enemy::pluggerScaredSheet, "images/enemy_plugger_special_scared.tif"},
        {enemy::coolforker, &enemy::coolforkerDashSheet, "images/enemy_coolforker_special_running.tif"},
    };
    ResourceTable t;
    for (int k = 0; k < enemy::kindCount; ++k) {
      for (int s = 0; s < enemy::basicStateCount; ++s) {
        // For k = 1 and s = 3 this ties enemyImages[1][3] to images/enemy_flamer_thrown.tif.
        t.picture(enemy::enemyImages[k][s],
                  std::string("images/enemy_") + kindNames[k] + "_" + basicStateNames[s] + ".tif");
      }
      for (const auto& sheet : sheets) {
        // Dereferencing once gives the static pointer itself, so the entry keeps that pointer's
        // address and not one inside the local array. A kind without a row, such as the forker,
        // adds nothing here.
        if (sheet.kind == k) t.picture(*sheet.sheet, sheet.file);
      }
    }
    return t.sound(enemy::enemyStunSound, "sounds/stun.wav")
        .sound(enemy::enemyShotSound, "sounds/shot.wav")
        .sound(enemy::enemySwingerSound, "sounds/swinger.wav")
        .sound(enemy::enemyMinerSound, "sounds/miner.wav")
        .sound(enemy::enemyFlamerSound, "sounds/flamer.wav");
  }();
}

ResourceTable spawnResources() {
  return ResourceTable()
      .picture(spawn::spawnIdleImage, "images/porta-potty.tif")
      .picture(spawn::spawnDoorSheet, "images/spawnpotty.tif")
      .sound(spawn::spawnSound, "sounds/portapotty.wav");
}

// Nothing loads the scale's pictures; whatever they hold is still freed.
void scale::freeImages() {
  // Deleting a null pointer does nothing, and clearing each handle afterwards makes a repeated
  // call harmless.
  for (ImageX** handle : {&scaleLeftPanImage, &scaleRightPanImage, &scaleBodyImage}) {
    delete *handle;
    *handle = nullptr;
  }
}
