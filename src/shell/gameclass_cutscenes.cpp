// gameclass_cutscenes.cpp -- the intro and outro slide shows: fade, caption gate, keys, ends.
#include <algorithm>
#include <iterator>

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

// The pictures of one cut-scene. Only the slide shown and the next are held: the next decodes in
// the background while the player reads, and a passed slide's pictures go.
struct Slides {
  const int32_t* sceneOfSlide;
  int32_t slides;
  ImageX* const* scenes;
  int32_t sceneCount;
  ImageX* const* captions;
  int32_t captionCount;

  void hold(int32_t slide) const {
    auto shownSoon = [&](int32_t s) { return s >= slide && s <= slide + 1 && s < slides; };
    for (int32_t k = 0; k < sceneCount; ++k) {
      const bool wanted = (shownSoon(slide) && sceneOfSlide[slide] == k + 1) ||
                          (shownSoon(slide + 1) && sceneOfSlide[slide + 1] == k + 1);
      keep(scenes[k], wanted);
    }
    for (int32_t c = 0; c < captionCount; ++c) keep(captions[c], shownSoon(c));
  }
  static void keep(ImageX* picture, bool wanted) {
    if (!picture) return;
    if (wanted) {
      picture->Prepare();
    } else {
      picture->Park();
    }
  }
};

Slides introPictures(const gameclass& g) {
  return {introSceneOfSlide, introSlides, g.introScenes, static_cast<int32_t>(std::size(g.introScenes)),
          g.introCaptions, introSlides};
}

Slides outroPictures(const gameclass& g) {
  return {outroSceneOfSlide, outroSlides, g.outroScenes, static_cast<int32_t>(std::size(g.outroScenes)),
          g.outroCaptions, outroCaptionCount};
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
  const bool ended = cutsceneStep(introMusic, introSlide, introSceneOfSlide, introSlides);
  introPictures(*this).hold(introSlide);
  if (!ended) return;
  GameX.StopMusic(introMusic, 2.0f);
  startTutorial();
}

// An outro reached without an intro starts with the caption gate shut (255), but slide 0's
// caption shows regardless and the first key opens the gate for good, so every caption shows.
void gameclass::enterOutro() {
  outroSlide = 0;
  revealAlpha = 0;
  state = stateOutro;
  outroPictures(*this).hold(outroSlide);
}

void gameclass::runOutro() {
  const bool ended = cutsceneStep(outroMusic, outroSlide, outroSceneOfSlide, outroSlides);
  outroPictures(*this).hold(outroSlide);
  if (!ended) return;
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
