// gamexmain.cpp -- the program: the command line, then the game in a window or headless.
#include <cstdio>

#include "engine/commandline.h"
#include "engine/enginecore.h"
#include "engine/gamewindow.h"
#include "engine/gamexhost.h"
#include "engine/scriptrunner.h"

namespace {

// Turns the command line into a headless or windowed run of the game and an exit status. Errors,
// help and version are answered before the engine starts. The headless path loads its script and
// then hosts the game; the window path starts the engine, runs the game's init with queueing on,
// completes that queue and loops until the window's events end it. Both work on the one core
// behind GameX, and a run that got going closes with EndRun.
int RunHeadless(const CommandLine& cl, const gamex::GameEntryPoints& game) {
  ScriptRunner runner;
  std::string error;
  if (!runner.Load(cl.script, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return ScriptRunner::Unusable;
  }
  gamex::HostOptions options;
  options.game = &game;
  options.dataDir = cl.dataDir;
  // Filled in here because HostStart takes an empty userDir as a temporary directory that HostStop
  // removes.
  options.userDir = cl.userDir.empty() ? EngineCore::DefaultUserDir() : cl.userDir;
  if (!gamex::HostStart(options)) return ScriptRunner::Failed;
  const int status = runner.Run();
  // The game object's destructor follows when the program ends; the engine outlives it.
  GameX.Core().EndRun();
  return status;
}

int RunWindow(const CommandLine& cl, const gamex::GameEntryPoints& game) {
  EngineCore& core = GameX.Core();
  EngineCore::StartOptions start;
  start.mode = EngineCore::Mode::Window;
  start.windowed = cl.window;  // Caps Lock on at start also gives a window (GameWindow::Open)
  start.dataDir = cl.dataDir;
  start.userDir = cl.userDir.empty() ? EngineCore::DefaultUserDir() : cl.userDir;
  core.Start(start);
  core.game = game;
  core.SetQueueing(true);
  if (game.init) game.init();
  // Queueing covers init alone; what it queued is completed below, once there is a window to show
  // the percentage.
  core.SetQueueing(false);
  GameWindow* window = core.Window();
  if (!window || !core.canvas.IsOpen()) return 1;
  core.CompleteQueue([window](int percent) { window->ShowProgress(percent); });
  core.Loop().Restart();
  while (window->HandleEvents()) core.Loop().Pass();
  core.EndRun();
  return 0;
}

}  // namespace

int GameXMain(int argc, char** argv, const gamex::GameEntryPoints& game) {
  const CommandLine cl = CommandLine::Parse(argc, argv);
  // Tested first, so a bad option beside --help still prints to stderr and returns 2.
  if (!cl.error.empty()) {
    std::fprintf(stderr, "frostmaw: %s\n%s", cl.error.c_str(), CommandLine::Usage());
    return 2;
  }
  if (cl.help) {
    std::fputs(CommandLine::Usage(), stdout);
    std::printf("\nData directory: %s\nUser directory (save.xml, newlevel.xml): %s\n",
                cl.dataDir.empty() ? EngineCore::DefaultDataDir().c_str() : cl.dataDir.c_str(),
                cl.userDir.empty() ? EngineCore::DefaultUserDir().c_str() : cl.userDir.c_str());
    return 0;
  }
  if (cl.version) {
    std::printf("frostmaw %s\n", FROSTMAW_VERSION);
    return 0;
  }
  return cl.headless ? RunHeadless(cl, game) : RunWindow(cl, game);
}
