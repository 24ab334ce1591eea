// levelresources.cpp -- the pictures, music and sound every level shares, loaded once per run.
#include <iterator>
#include <string>

#include "engine/gamex.h"
#include "level/level.h"
#include "level/levelresources.h"
#include "objects/star.h"

namespace {

const char* const backgroundFiles[3] = {
    "images/better_mountain_background.jpg",
    "images/mine_background.jpg",
    "images/citybackground.jpg",
};
// The position here is the index into levelMusicTracks, so reordering the names changes which
// track an index plays.
const char* const musicFiles[8] = {
    "Music/level1.mp3", "Music/level2.mp3", "Music/level3.mp3",   "Music/level4.mp3",
    "Music/level5.mp3", "Music/level6.mp3", "Music/tutorial.mp3", "Music/level6alternate.mp3",
};
// By baby colour: red, yellow, green, blue, orange, pink.
const char* const colourNames[colourCount] = {"red", "yellow", "green", "blue", "orange", "pink"};
// Also the stride of babyPortraits. drawPortrait writes it as a plain 3, so the two must change
// together.
constexpr int moodCount = 3;
const char* const moods[moodCount] = {"crying", "normal", "happy"};

}  // namespace

// These statics belong to the class, so all levels share one set, and they stay null until
// something fills them. A new resource needs its pointer defined here and an entry in
// levelResources.
ImageX* level::deathSnapshot = nullptr;
ImageX* level::completionSnapshot = nullptr;
ImageX* level::levelBackgrounds[3] = {};
MusicX* level::levelMusicTracks[8] = {};
ImageX* level::sanguiniteStrip = nullptr;
ImageX* level::radarArrows[colourCount] = {};
ImageX* level::dialSections[colourCount] = {};
// A flat table with the moods of one colour side by side: yellow is colour 1, so its crying,
// normal and happy pictures are at 3, 4 and 5.
ImageX* level::babyPortraits[colourCount * moodCount] = {};
ImageX* level::dialFrameImage = nullptr;
ImageX* level::heartImage = nullptr;
ImageX* level::noHeartImage = nullptr;
ImageX* level::heartGoneStrip = nullptr;
ImageX* level::starvingImage = nullptr;
ImageX* level::owlStrip = nullptr;
SoundX* level::fedSound = nullptr;

// The order of the calls inside is the load order.
ResourceTable levelResources() {
  return [] {
    ResourceTable t;
    t.blank(level::deathSnapshot).blank(level::completionSnapshot);
    t.pictures(level::levelBackgrounds, "", backgroundFiles, "", 0);
    // The loop below runs to the length of musicFiles, so a name added without a matching track
    // slot must stop the build rather than write past the array.
    static_assert(std::size(musicFiles) == std::size(level::levelMusicTracks));
    for (size_t i = 0; i < std::size(musicFiles); ++i) t.music(level::levelMusicTracks[i], musicFiles[i]);
    t.picture(level::sanguiniteStrip, "images/sanguinitestrip.tif");
    // The arrows and sections live under "Inteface", spelled so on purpose: that is their folder.
    t.pictures(level::radarArrows, "images/Inteface/arrows/newarrow-", colourNames, ".tif");
    t.pictures(level::dialSections, "images/Inteface/sections/dialsect-", colourNames, ".tif");
    for (int c = 0; c < colourCount; ++c) {
      for (int m = 0; m < moodCount; ++m) {
        // babyPersonalNames has to follow the same colour order as colourNames, or a baby's face
        // would not match its dial and arrow.
        t.picture(level::babyPortraits[moodCount * c + m],
                  std::string("images/Interface/babies/") + babyPersonalNames[c] + "-" + moods[m] + ".tif");
      }
    }
    // The lambda names no return type, so a plain value is deduced and the table outlives the
    // local t even if the chain yields a reference.
    return t.picture(level::dialFrameImage, "images/Interface/NewBabyDial.tif")
        .picture(level::heartImage, "images/Interface/heart.tif")
        .picture(level::noHeartImage, "images/Interface/noheart.tif")
        .picture(level::heartGoneStrip, "images/Interface/HeartGone.tif")
        .picture(level::starvingImage, "images/Interface/starving.tif")
        .picture(level::owlStrip, "images/Blocks/owl_small.tif")
        .sound(level::fedSound, "sounds/fed.wav");
  }();
}
