// gameclass_cutscenes.cpp -- the intro and outro slide shows: fade, caption gate, keys, ends.
#include <algorithm>

#include "engine/gamex.h"
#include "shell/gameclass.h"

namespace {

constexpr int32_t introSlides = 22;
constexpr int32_t outroSlides = 17;
constexpr int32_t outroCaptionCount = 15;  // the last two outro slides have no caption

// The scene (1 to 12, 1 to 9) that each slide shows; a slide whose scene differs from the
// previous slide's starts that scene's fade.
constexpr int32_t introSceneOfSlide[introSlides] = {1, 1, 2, 2, 3, 3,  3,  4,  5,  5,  6,
                                                    6, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12};
constexpr int32_t outroSceneOfSlide[outroSlides] = {1, 1, 2, 3, 3, 4, 4, 5, 5,
                                                    5, 6, 6, 7, 7, 7, 8, 9};

// 1, 2, ... 10, 15, 20, 41, 62, ... 251, 272: each test sees the value the previous one left.
void advanceReveal(int32_t& alpha) {
  alpha += 1;
  if (alpha > 10) alpha += 4;
  if (alpha > 20) alpha += 6;
  if (alpha > 30) alpha += 10;
}

}  // namespace

bool gameclass::cutsceneStep(MusicX* music, int32_t& slide, const int32_t* sceneOfSlide,
                             int32_t slides) {
  if (!GameX.IsMusicPlaying(music)) GameX.PlayMusic(music, 1.0f, 1.0f, 1.0f, 1.0f);
  if ((GameX.runCounter / 4) % 3 == 0 && revealAlpha < 256) advanceReveal(revealAlpha);
  if (captionDelay > 0) captionDelay -= 2;
  // SPACE and RETURN together are one press.
  if (keyWentDown(DIK_SPACE) || keyWentDown(DIK_RETURN)) {
    slide += 1;
    captionDelay = 0;
    if (slide < slides && sceneOfSlide[slide] != sceneOfSlide[slide - 1]) revealAlpha = 0;
  }
  return slide >= slides;
}

void gameclass::drawCutscene(int32_t slide, const int32_t* sceneOfSlide, int32_t slides,
                             ImageX* const* scenes, ImageX* const* captions,
                             int32_t captionCount) {
  if (slide < 0 || slide >= slides) return;
  // Nothing is cleared: the scene blends over the previous frame, which makes the cross-fade.
  const int alpha = std::min(revealAlpha, 255);
  GameX.SetDrawColor(ColorX{255, 255, 255, alpha});
  GameX.DrawImage(scenes[sceneOfSlide[slide] - 1], 0, 0);
  if (slide < captionCount && (slide == 0 || captionDelay == 0)) {
    GameX.DrawImage(captions[slide], 0, 450);
  }
}

void gameclass::runIntro() {
  if (!cutsceneStep(introMusic, introSlide, introSceneOfSlide, introSlides)) return;
  GameX.StopMusic(introMusic, 2.0f);
  startTutorial();
}

// An outro reached without an intro starts with the caption gate shut (255), but slide 0's
// caption shows regardless and the first key opens the gate for good, so every caption shows.
void gameclass::enterOutro() {
  outroSlide = 0;
  revealAlpha = 0;
  state = stateOutro;
}

void gameclass::runOutro() {
  if (!cutsceneStep(outroMusic, outroSlide, outroSceneOfSlide, outroSlides)) return;
  GameX.StopMusic(outroMusic, 2.0f);
  state = stateTitle;
}

void gameclass::drawIntro() {
  drawCutscene(introSlide, introSceneOfSlide, introSlides, introScenes, introCaptions,
               introSlides);
}

void gameclass::drawOutro() {
  drawCutscene(outroSlide, outroSceneOfSlide, outroSlides, outroScenes, outroCaptions,
               outroCaptionCount);
}
