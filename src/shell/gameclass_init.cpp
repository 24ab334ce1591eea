// gameclass_init.cpp -- start-up and shut-down of the game object: every resource and the screen
// creatures.
#include <iterator>
#include <string>

#include "engine/gamex.h"
#include "level/level.h"
#include "level/levelresources.h"
#include "objects/objectresources.h"
#include "objects/scale.h"
#include "objects/skorvin.h"
#include "objects/star.h"
#include "shell/gameclass.h"
#include "shell/gameresources.h"

// Lists the game's resources in tables that bind each file name to a field, then uses those tables
// at both ends of the program. init loads them all, parks the large pictures that are not needed
// yet and finally places the three screen creatures. The destructor builds the same tables again
// to free what init loaded, after deleting any current level. A resource that has a row is
// therefore covered both ways, while the creatures and the scale images have no row and are
// released by hand.
const char* const babyLabelNames[30] = {
    "Pip",     "Bramble", "Nibs",    "Tuft",   "Sleet",   "Flurry",   "Gumdrop", "Pebble",
    "Wisp",    "Muffin",  "Tiko",    "Snowpea", "Biscuit", "Pom",     "Drizzle", "Clover",
    "Icicle",  "Fidget",  "Nugget",  "Juniper", "Mochi",  "Sprinkle", "Doodle",  "Frosty",
    "Waffle",  "Boo",     "Crumb",   "Tinsel", "Maple",   "Zuzu"};

namespace {

const char* const phraseFiles[] = {
    "alive.tif",         "all winners.tif", "for us.tif",        "so awesome.tif",
    "so happy.tif",      "thanks mom.tif",  "the best.tif",      "we are.tif",
    "we doubted you.tif", "we knew.tif",    "whoop whoop.tif",   "you always there.tif",
    "you are.tif",       "you know what.tif", "you save us.tif", "you simply.tif",
    "we cant believe.tif"};

// In slide order, because drawCutscene uses the slide number as the caption index. The number in a
// name is the scene behind it: slide 7 shows 4-A.tif, and introSceneOfSlide[7] is 4. Adding or
// moving a caption means changing that table too.
const char* const introCaptionFiles[] = {
    "1-A.tif", "1-B.tif", "2-A.tif",  "2-B.tif",  "3-A.tif",  "3-B.tif",  "3-C.tif", "4-A.tif",
    "5-A.tif", "5-B.tif", "6-A.tif",  "6-B.tif",  "7-A.tif",  "8-A.tif",  "8-B.tif", "9-A.tif",
    "9-B.tif", "10-A.tif", "10-B.tif", "11-A.tif", "11-B.tif", "12-A.tif"};

// Also in slide order, matching outroSceneOfSlide: slide 9 shows out5c.tif over scene 5.
const char* const outroCaptionFiles[] = {
    "out1a.tif", "out1b.tif", "out2.tif",  "out3a.tif", "out3b.tif", "out4a.tif", "out4b.tif",
    "out5a.tif", "out5b.tif", "out5c.tif", "out6a.tif", "out6b.tif", "out7a.tif", "out7b.tif",
    "out7c.tif"};

const char* const levelTitleFiles[] = {
    "thepristinepeaks1.tif", "thepointypalisades2.tif", "thecapriciouscaverns3.tif",
    "themurkymines4.tif",    "thegrittycity5.tif",      "thefinalfling6.tif"};

const char* const babyNumberFiles[] = {"3.tif",  "6.tif",  "10.tif", "14.tif",
                                       "17.tif", "22.tif", "28.tif"};

// The screens pick an arrow by its place here: pause draws 0, death 1 and starvation 2.
const char* const arrowColours[] = {"blue", "red", "green", "yellow"};
// The order here decides which circle sits at which index. The rectangles are placed by named
// constants instead, so reordering their rows changes only the load order.
const char* const circleColours[] = {"red", "orange", "yellow", "green", "blue", "pink"};

// Pictures keep their transparency except the .jpg ones, which are drawn opaque.
constexpr int opaque = 0;

// Takes the pointer by reference so that the field itself becomes null; a field that was never
// filled is harmless to delete.
template <class T>
void release(T*& field) {
  delete field;
  field = nullptr;
}

}  // namespace

// The rows refer to the fields of g, and the title music's callback captures g by reference, so g
// must outlive the table. Lists whose names already carry their extension pass an empty suffix.
ResourceTable gameResources(gameclass& g) {
  const std::string ui = "images/Interface/";
  ResourceTable t;
  t.picture(g.titleImage, "images/title.jpg", opaque)
      .picture(g.newImage, "images/new.tif")
      .picture(g.loadImage, "images/load.tif")
      .picture(g.optionsImage, "images/options.tif")
      .picture(g.pauseImage, "images/pause.tif")
      .pictures(g.menuArrows, "images/NewArrows/newarrow-", arrowColours, ".tif")
      // Loaded as orange, blue, yellow, red, pink, green.
      .picture(g.tallyRects[rectangleOrange], "images/orangerectangle.tif")
      .picture(g.tallyRects[rectangleBlue], "images/bluerectangle.tif")
      .picture(g.tallyRects[rectangleYellow], "images/yellowrectangle.tif")
      .picture(g.tallyRects[rectangleRed], "images/redrectangle.tif")
      .picture(g.tallyRects[rectanglePink], "images/pinkrectangle.tif")
      .picture(g.tallyRects[rectangleGreen], "images/greenrectangle.tif")
      .picture(g.babyDialImage, "images/NewBabyDial.tif")
      .pictures(g.tallyCircles, "images/", circleColours, "circle.tif")
      .pictures(g.happyFaces, ui + "babies/", babyPersonalNames, "-happy.tif")
      .picture(g.youRescuedImage, ui + "yourescued.tif")
      .picture(g.speechTail, ui + "speechtail.tif")
      .picture(g.speechBubble, ui + "speechbubble.tif")
      .picture(g.speechBubble6, ui + "speechbubble6.tif")
      .pictures(g.phraseImages, ui, phraseFiles, "")
      .pictures(g.introCaptions, ui + "intro/", introCaptionFiles, "")
      .pictures(g.outroCaptions, ui + "outro/", outroCaptionFiles, "")
      .pictures(g.babyNameImages, ui + "babynames/", babyLabelNames, ".tif")
      .numbered(g.introScenes, ui + "intro/scene", ".jpg", opaque)
      .numbered(g.outroScenes, ui + "outro/scene", "o.jpg", opaque)
      .picture(g.deathScreen, ui + "deathscreen.tif")
      .picture(g.starveScreen, ui + "starvescreen.tif")
      .blank(g.screenBuffer)
      .picture(g.stageSelectBackground, ui + "newloadscreen.jpg", opaque)
      .picture(g.highlightImage, ui + "highlight.tif")
      .picture(g.nowEnteringImage, ui + "youarenowentering.tif")
      .picture(g.congratulationsImage, ui + "congratulations.tif")
      .pictures(g.levelTitles, ui + "leveltitles/", levelTitleFiles, "")
      .pictures(g.babyNumbers, ui + "babynumbers/", babyNumberFiles, "")
      .numbered(g.stageWhite, ui + "load/stage", "white.tif")
      .numbered(g.stageYellow, ui + "load/stage", "yellow.tif")
      .picture(g.exitYellow, ui + "load/yellowexit.tif")
      .picture(g.babiesSavedImage, ui + "babiessaved.tif")
      // The title music plays from start-up, begun before the other tracks load.
      .music(g.titleMusic, "music/title.mp3", [&g] { GameX.PlayMusic(g.titleMusic, 1.0f, 1.0f, 1.0f, 1.0f); })
      .music(g.levelCompleteMusic, "music/levelcomplete.mp3")
      .music(g.introMusic, "music/intro.mp3")
      .music(g.outroMusic, "music/outro.mp3")
      .sound(g.pauseSound, "sounds/pause.wav")
      .sound(g.cheerSound, "sounds/cheer.wav");
  // File numbers start at 1: index 0 loads sounds/dong1.wav.
  for (size_t i = 0; i < std::size(g.dongSounds); ++i) {
    t.sound(g.dongSounds[i], "sounds/dong" + std::to_string(i + 1) + ".wav");
  }
  return t.sound(g.dyingSound, "sounds/dying.wav");
}

// Builds the tables afresh on each call, and both loading and freeing walk them in this order. The
// game's own table comes last, so the title music starts only once the other classes' resources
// are loaded.
std::vector<OwnedTable> everyResourceTable(gameclass& game) {
  return {{"skorvin", skorvinResources()}, {"star", starResources()},   {"bullet", bulletResources()},
          {"block", blockResources()},     {"enemy", enemyResources()}, {"level", levelResources()},
          {"spawn", spawnResources()},     {"game", gameResources(game)}};
}

// Loading must come first: the parking below calls through the pointers that it fills.
void gameclass::init() {
  for (const OwnedTable& owned : everyResourceTable(*this)) owned.table.load();
  // The cut-scenes hold their slides only while shown or next; the intro's first slide is next
  // from the title.
  for (size_t i = 1; i < std::size(introScenes); ++i) introScenes[i]->Park();
  for (size_t i = 1; i < std::size(introCaptions); ++i) introCaptions[i]->Park();
  // No outro picture is kept back, not even the first slide's, since enterOutro prepares slides 0
  // and 1 itself.
  for (ImageX* scene : outroScenes) scene->Park();
  for (ImageX* caption : outroCaptions) caption->Park();
  // The biggest pictures of the screens between levels wait parked while none of them shows; but
  // for the title's, none shows at start.
  titleImage->ParkWhenUnused();
  for (ImageX* picture : {stageSelectBackground, pauseImage, deathScreen, starveScreen, congratulationsImage,
                          speechBubble, speechBubble6}) {
    picture->ParkWhenUnused();
    picture->Park();
  }
  for (ImageX* phrase : phraseImages) {
    phrase->ParkWhenUnused();
    phrase->Park();
  }
  // The starting x matters for the first title frame at most: drawTitle ends by setting it from
  // titleSel, which for option 0 gives 800 / 3 - 65 = 201.
  menuBaby = placedObject<star>(this, 180, 480);
  tallyPlayer = placedObject<skorvin>(this, 50, 300);
  tallyBaby = placedObject<star>(this, 50, 270);
}

// The level goes before the tables, while the resources its objects share are still loaded. It is
// deleted directly because leaveLevel would also start a music fade and prepare every background
// again.
gameclass::~gameclass() {
  deleteLevel();

  for (const OwnedTable& owned : everyResourceTable(*this)) owned.table.free();
  // scale has no entry in everyResourceTable, so the loop above does not reach its images.
  scale::freeImages();
  release(menuBaby);
  release(tallyPlayer);
  release(tallyBaby);
  // deathBackground borrows the level's deathSnapshot, which the level's table freed.
}
