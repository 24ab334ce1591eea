// gamexhost.h -- hosting the game: the program's entry, the headless host that the runner, the tests
// and the benchmarks drive, and the draw trace they inspect. The game itself never includes this.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/gamex.h"

// The program: parses the command line (--window, --headless --script FILE, --data DIR,
// --user-dir DIR, --help, --version), runs `game` and returns the exit status.
int GameXMain(int argc, char** argv, const gamex::GameEntryPoints& game);

// One draw call as the trace records it (see GameXEngine::SetDrawTrace).
struct DrawTraceEntry {
  std::string op;      // "image", "rotated", "fill", "text", "tiled", "clear", "capture"
  std::string image;   // ImageX::Name() of the picture drawn ("VIEWPORT" for the screen)
  std::string target;  // "VIEWPORT" or the destination image's name
  bool hasSource = false;
  int srcX1 = 0, srcY1 = 0, srcX2 = 0, srcY2 = 0;  // source part, when set
  int x = 0, y = 0;                                // position handed over, after floor()
  float fx = 0, fy = 0;                            // the same before floor()
  int flags = 0;
  float angle = 0;  // degrees, positive counter-clockwise on the screen
  float scaleX = 1, scaleY = 1;
  ColorX colors[4];  // corners: top-left, top-right, bottom-right, bottom-left
  std::string text;  // DrawOutlinedText
  float size = 0;    // DrawOutlinedText
  int x2 = 0, y2 = 0;  // FillRect's second corner
  bool refused = false;  // a draw to the screen outside the drawing phase: drawn nothing
};

// ---------------------------------------------------------------------------------------------
// Hosting the game in process, headless. Time is virtual: a pass runs its steps and one frame
// without waiting.
namespace gamex {

struct HostOptions {
  std::string dataDir;   // empty: FROSTMAW_DATA_DIR, beside the program, the install, the build
  std::string userDir;   // empty: a fresh temporary directory, removed by HostStop
  // The game to run; null: the engine only (Initialize done), for engine- and object-level tests.
  const GameEntryPoints* game = nullptr;
  bool openAudio = false;  // true: open the mixer as a real run does (still virtual time)
};

bool HostStart(const HostOptions& options);
// One pass of the loop: `steps` times (refresh input, the game's step, runCounter + 1), then a frame.
void HostPass(int steps = 1);
// Runs the game's step once without a pass around it: input refreshed first, runCounter + 1 after.
void HostStep();
// Draws one frame as the loop would (drawing phase set, draw random state in use).
void HostDraw();
void HostSetKey(int scanCode, bool down);  // takes effect at the next input refresh
void HostSetMouse(int viewX, int viewY);  // kept inside the view
void HostClick(int button);  // 0 left, 1 right: pressed in the next step
void HostSetCapsLock(bool on);
// Sets or clears the drawing phase without drawing a frame, for tests that draw by themselves.
void HostSetDrawingPhase(bool on);
// The engine's part of the state dump, then the game's.
void HostDumpState(nlohmann::json& state);
// The game's cleanup, then the engine's own shutdown. The game object's destructor is the caller's;
// images, sounds and music deleted after this are freed safely.
void HostStop();
// The pixels of an image (VIEWPORT: the screen) as 0xAARRGGBB, row by row; false if it has none.
bool HostReadPixels(ImageX* image, std::vector<uint32_t>& pixels, int& width, int& height);

// ---- inspection
bool IsDrawingPhase();
void SetDrawTrace(bool on);  // off by default; clears the trace when switched
const std::vector<DrawTraceEntry>& DrawTrace();
void ClearDrawTrace();
// Writes the screen (800 x 600) as PNG.
bool SaveScreenshot(const std::string& file);

}  // namespace gamex
