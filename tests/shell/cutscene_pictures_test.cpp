// cutscene_pictures_test.cpp -- the cut-scenes hold only the pictures of the slide shown and of the
// next; the rest wait parked, from start-up on and once a cut-scene is over.
#include <iterator>
#include <set>

#include "shellgame.h"

namespace {

struct CutScene {
  const char* name;
  int32_t state;
  int32_t slides;
  std::vector<int32_t> sceneOfSlide;  // 1-based, per slide
  ImageX* const* scenes;
  int32_t sceneCount;
  ImageX* const* captions;
  int32_t captionCount;
  int32_t* slide;
};

std::vector<CutScene> cutScenes() {
  return {{"intro", stateIntro, 22, {1, 1, 2, 2, 3, 3, 3, 4, 5, 5, 6, 6, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12},
           theGame.introScenes, 12, theGame.introCaptions, 22, &theGame.introSlide},
          {"outro", stateOutro, 17, {1, 1, 2, 3, 3, 4, 4, 5, 5, 5, 6, 6, 7, 7, 7, 8, 9}, theGame.outroScenes, 9,
           theGame.outroCaptions, 15, &theGame.outroSlide}};
}

// Which of a cut-scene's pictures are held, as "scene k" and "caption i".
std::set<std::string> held(const CutScene& c) {
  std::set<std::string> names;
  for (int32_t k = 0; k < c.sceneCount; ++k) {
    if (!c.scenes[k]->Parked()) names.insert("scene " + std::to_string(k + 1));
  }
  for (int32_t i = 0; i < c.captionCount; ++i) {
    if (!c.captions[i]->Parked()) names.insert("caption " + std::to_string(i));
  }
  return names;
}

std::set<std::string> shownOrNext(const CutScene& c, int32_t slide) {
  std::set<std::string> names;
  for (int32_t s : {slide, slide + 1}) {
    if (s >= c.slides) continue;
    names.insert("scene " + std::to_string(c.sceneOfSlide[s]));
    if (s < c.captionCount) names.insert("caption " + std::to_string(s));
  }
  return names;
}

}  // namespace

TEST_F(ShellGame, CutScenesHoldOnlyTheSlideShownAndTheNext) {
  const std::vector<CutScene> all = cutScenes();
  // From the title the intro's first slide is next; nothing of the outro is.
  EXPECT_EQ(held(all[0]), (std::set<std::string>{"scene 1", "caption 0"}));
  EXPECT_TRUE(held(all[1]).empty());
  for (const CutScene& c : all) {
    SCOPED_TRACE(c.name);
    theGame.state = c.state;
    *c.slide = 0;
    theGame.revealAlpha = 0;
    for (int32_t slide = 0; slide < c.slides; ++slide) {
      step();
      ASSERT_EQ(*c.slide, slide);
      EXPECT_EQ(held(c), shownOrNext(c, slide)) << "slide " << slide;
      // What a frame draws is there, decoded from its file again.
      const std::vector<DrawTraceEntry> trace = frame();
      EXPECT_TRUE(drew(trace, c.scenes[c.sceneOfSlide[slide] - 1]->Name())) << "slide " << slide;
      press({DIK_SPACE});
    }
    EXPECT_NE(theGame.state, c.state);
    EXPECT_TRUE(held(c).empty());
  }
}
