// levelresources.cpp -- the pictures, music and sound every level shares, loaded once per run.
#include <string>

#include "engine/gamex.h"
#include "level/level.h"
#include "objects/star.h"

ImageX* level::deathSnapshot = nullptr;
ImageX* level::completionSnapshot = nullptr;
ImageX* level::levelBackgrounds[3] = {};
MusicX* level::levelMusicTracks[8] = {};
ImageX* level::sanguiniteStrip = nullptr;
ImageX* level::radarArrows[6] = {};
ImageX* level::dialSections[6] = {};
ImageX* level::babyPortraits[18] = {};
ImageX* level::dialFrameImage = nullptr;
ImageX* level::heartImage = nullptr;
ImageX* level::noHeartImage = nullptr;
ImageX* level::heartGoneStrip = nullptr;
ImageX* level::starvingImage = nullptr;
ImageX* level::owlStrip = nullptr;
SoundX* level::fedSound = nullptr;

namespace {

const char* const backgroundFiles[3] = {
    "images/better_mountain_background.jpg",
    "images/mine_background.jpg",
    "images/citybackground.jpg",
};
const char* const musicFiles[8] = {
    "Music/level1.mp3", "Music/level2.mp3", "Music/level3.mp3",   "Music/level4.mp3",
    "Music/level5.mp3", "Music/level6.mp3", "Music/tutorial.mp3", "Music/level6alternate.mp3",
};
// By baby colour: red, yellow, green, blue, orange, pink.
const char* const colourNames[6] = {"red", "yellow", "green", "blue", "orange", "pink"};
const char* const moods[3] = {"crying", "normal", "happy"};

ImageX* loaded(const std::string& file, int keepAlpha) {
  ImageX* image = new ImageX();
  image->Load(file.c_str(), keepAlpha);
  return image;
}

ImageX* screenSized() {
  ImageX* image = new ImageX();
  image->Size(GameX.screenWidth, GameX.screenHeight, IMAGE_16BIT);
  return image;
}

template <class T>
void release(T*& resource) {
  if (!resource) return;
  resource->Destroy();
  delete resource;
  resource = nullptr;
}

template <class T, size_t N>
void releaseAll(T* (&resources)[N]) {
  for (T*& resource : resources) release(resource);
}

}  // namespace

void level::loadResources() {
  deathSnapshot = screenSized();
  completionSnapshot = screenSized();
  for (int i = 0; i < 3; ++i) levelBackgrounds[i] = loaded(backgroundFiles[i], 0);
  for (int i = 0; i < 8; ++i) {
    levelMusicTracks[i] = new MusicX();
    levelMusicTracks[i]->Load(musicFiles[i]);
  }
  sanguiniteStrip = loaded("images/sanguinitestrip.tif", 1);
  // The arrows and sections live under "Inteface", spelled so on purpose: that is their folder.
  for (int c = 0; c < 6; ++c) {
    radarArrows[c] = loaded(std::string("images/Inteface/arrows/newarrow-") + colourNames[c] + ".tif", 1);
  }
  for (int c = 0; c < 6; ++c) {
    dialSections[c] = loaded(std::string("images/Inteface/sections/dialsect-") + colourNames[c] + ".tif", 1);
  }
  for (int c = 0; c < 6; ++c) {
    for (int m = 0; m < 3; ++m) {
      babyPortraits[3 * c + m] = loaded(
          std::string("images/Interface/babies/") + babyPersonalNames[c] + "-" + moods[m] + ".tif", 1);
    }
  }
  dialFrameImage = loaded("images/Interface/NewBabyDial.tif", 1);
  heartImage = loaded("images/Interface/heart.tif", 1);
  noHeartImage = loaded("images/Interface/noheart.tif", 1);
  heartGoneStrip = loaded("images/Interface/HeartGone.tif", 1);
  starvingImage = loaded("images/Interface/starving.tif", 1);
  owlStrip = loaded("images/Blocks/owl_small.tif", 1);
  fedSound = new SoundX();
  fedSound->Load("sounds/fed.wav");
}

void level::freeResources() {
  release(deathSnapshot);
  release(completionSnapshot);
  releaseAll(levelBackgrounds);
  releaseAll(levelMusicTracks);
  release(sanguiniteStrip);
  releaseAll(radarArrows);
  releaseAll(dialSections);
  releaseAll(babyPortraits);
  release(dialFrameImage);
  release(heartImage);
  release(noHeartImage);
  release(heartGoneStrip);
  release(starvingImage);
  release(owlStrip);
  release(fedSound);
}
