// enginecore.h -- the engine's inner state behind GameX: mode, directories, input, generators,
// draw settings, renderer, audio, the image queue and every live handle.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/canvas.h"
#include "engine/drawsettings.h"
#include "engine/filelookup.h"
#include "engine/frameloop.h"
#include "engine/gamex.h"
#include "engine/gamexhost.h"
#include "engine/imageximpl.h"
#include "engine/inputstate.h"
#include "engine/randomgenerator.h"
#include "engine/textpainter.h"

class GameWindow;

class EngineCore {
 public:
  enum class Mode { None, Headless, Window };

  struct StartOptions {
    Mode mode = Mode::Headless;
    std::string dataDir;  // empty: found as DefaultDataDir says
    std::string userDir;  // empty: a fresh temporary directory, removed by Stop
    bool openAudio = false;
    bool windowed = false;  // Window mode: a window rather than the full desktop
  };

  // Starts a run of the engine; Stop ends it and frees what SDL holds for the live handles, which
  // stay safe to use and delete.
  bool Start(const StartOptions& options);
  void Stop();
  // The very end: after Stop, SDL itself.
  void Shutdown();
  // The program's loop is over: GameCleanup. What is freed from now on is counted for the exit
  // log (FROSTMAW_LOG_EXIT=1 in the environment), which shows the exit path ran once, in order.
  void EndRun();
  Mode CurrentMode() const { return mode_; }

  // The data directory: the executable's data/ (a build tree), its ../share/frostmaw (an install,
  // wherever it was moved), the install prefix's, or the build tree's; the first that holds data.
  static std::string DefaultDataDir();
  // The same from a given executable directory; FROSTMAW_DATA_DIR in the environment comes first.
  static std::string FindDataDir(const std::string& executableDir);
  static std::string DefaultUserDir();

  // GameX.Initialize's work: the screen, the font.
  bool OpenScreen(const std::string& title, int width, int height);
  const std::string& Title() const { return title_; }
  void SetWindow(GameWindow* window) { window_ = window; }
  GameWindow* Window() const { return window_; }

  // ---- images
  void Register(ImageX::Impl* image) { images_.insert(image); }
  void Unregister(ImageX::Impl* image);
  void LoadImage(ImageX::Impl& image);  // queues while GameInit runs
  // Completes a queued load and makes a pending texture; `toDraw` also decodes a parked picture.
  void ReadyImage(ImageX::Impl& image, bool toDraw = true);
  void ParkImage(ImageX::Impl& image);
  void PrepareImage(ImageX::Impl& image);
  void SizeImage(ImageX::Impl& image, int width, int height, bool rgb565);
  void ReleaseImage(ImageX::Impl& image);
  bool MakeTarget(ImageX::Impl& image);
  void SetQueueing(bool on) { queueing_ = on; }
  bool HasQueue() const { return !queue_.empty(); }
  // Parks the pictures that asked for it and have gone undrawn this many frames.
  void ParkUnused(uint64_t frames);
  // Makes the texture of one picture whose decode ahead has ended, so that the draw needing it
  // finds it made instead of making it then.
  void TakeOnePrepared();
  // Decodes every queued image, on worker threads; `progress` gets the share done, 0 to 100.
  void CompleteQueue(const std::function<void(int)>& progress = {});

  // ---- sounds and music
  void Register(SoundX::Impl* sound) { sounds_.insert(sound); }
  void Unregister(SoundX::Impl* sound);
  void Register(MusicX::Impl* music) { musics_.insert(music); }
  void Unregister(MusicX::Impl* music);

  // ---- drawing
  DrawSettings TakeSettings();  // the pending settings; the next draw starts from the defaults
  DrawSettings& Settings() { return settings_; }
  // A draw to the screen outside the drawing phase is refused (ClearScreen is the caller's exception).
  bool Refuses() const { return destination_ == nullptr && !drawing_; }
  // Aims the renderer at the destination; false when there is nothing to draw into.
  bool ReadyToDraw();
  bool Tracing() const { return tracing_; }
  const std::string& TargetName() const;
  void Record(const DrawTraceEntry& entry);
  // Points the renderer at the current destination; nullptr image: the screen.
  void Aim();
  ImageX::Impl* Destination() const { return destination_; }
  void SetDestination(ImageX* image);
  void SetDrawingPhase(bool on) { drawing_ = on; }
  bool DrawingPhase() const { return drawing_; }
  void SetTracing(bool on) { tracing_ = on; trace_.clear(); }
  std::vector<DrawTraceEntry>& Trace() { return trace_; }

  // One frame as the loop makes it: the queue done, the game's frame in the drawing phase.
  void DrawFrame();
  // One step as the loop makes it, after the input refresh: the game's step, then the step clock.
  void RunStep();
  // The loop over GameX's counters with the real callbacks and SDL's clock.
  FrameLoop& Loop() { return loop_; }

  // Puts the pointer on a view pixel: like a real pointer it cannot leave the view.
  void MoveMouse(int viewX, int viewY);

  gamex::GameEntryPoints game;  // what the host or main handed over; empty for the engine alone
  int lifetimes = 0;  // gamex::Lifetime objects alive; the last one shuts SDL down
  FileLookup files;
  InputState input;
  RandomGenerator runRandom;
  RandomGenerator drawRandom;
  Canvas canvas;
  TextPainter text;
  Audio audio;

 private:
  void ReportImageOnce(const std::string& name, const std::string& reason);
  void UsePlaceholder(ImageX::Impl& image);
  void FinishImage(ImageX::Impl& image, SDL_Surface* surface, const std::string& error);
  // Ends a queued load with what the queue read; one parked at load keeps only its size.
  void FinishQueued(ImageX::Impl& image, const DecodedPicture& read);
  // Gives a parked picture its pixels again: the decode ahead's, or the file decoded now.
  void Unpark(ImageX::Impl& image);
  // A decode running ahead of a parked picture's draw is dropped: left to finish on its own, and
  // its picture freed once it has (`wait`: at once).
  void DropPrepared(ImageX::Impl& image, bool wait = false);
  void ReapAbandoned(bool wait);
  void EnsureLibraries();

  Mode mode_ = Mode::None;
  bool librariesUp_ = false;
  bool queueing_ = false;
  bool drawing_ = false;
  bool tracing_ = false;
  bool windowed_ = false;
  bool runEnded_ = false;
  int lateFrees_[3] = {};  // pictures, sounds, music tracks freed after EndRun
  uint64_t frames_ = 0;    // drawn by DrawFrame
  int texturesMade_ = 0;   // pictures made into textures in the frame being drawn
  std::vector<std::future<DecodedPicture>> abandoned_;  // decodes no picture waits for any more
  std::string title_;
  std::string tempUserDir_;
  GameWindow* window_ = nullptr;
  DrawSettings settings_;
  ImageX::Impl* destination_ = nullptr;  // nullptr: the screen
  std::vector<ImageX::Impl*> queue_;
  std::set<ImageX::Impl*> images_;
  std::set<SoundX::Impl*> sounds_;
  std::set<MusicX::Impl*> musics_;
  std::set<std::string> reportedImages_;
  std::vector<DrawTraceEntry> trace_;
  PerformanceClock clock_;
  FrameLoop loop_{FrameCallbacks{[this] { input.Refresh(GameX); }, [this] { RunStep(); }, [this] { DrawFrame(); },
                                 [this] { canvas.Present(false); }},
                  clock_, GameX.runCounter, GameX.cyclesPerSecond};
};
