// imageximpl.h -- what an ImageX holds inside the engine.
#pragma once

#include <cstdint>
#include <future>
#include <string>

#include "engine/gamex.h"

struct SDL_Surface;
struct SDL_Texture;

// A picture decoded off the main thread: the surface, or why there is none; only the size of one
// only read through.
struct DecodedPicture {
  SDL_Surface* surface = nullptr;
  std::string error;
  int width = 0, height = 0;
};

struct ImageX::Impl {
  std::string name;  // as the game asked for it
  std::string path;  // resolved, "" when missing
  int keepAlpha = 1;
  bool queued = false;       // waiting for the queue to be decoded
  bool placeholder = false;  // the file could not be loaded
  bool rgb565 = false;       // a 16-bit image made by Size
  bool isTarget = false;     // may be drawn into
  bool parked = false;       // its pixels let go; decoded again from `path` when next drawn
  bool parkOnLoad = false;   // parked while queued: the queue keeps only its size
  bool parkWhenUnused = false;
  uint64_t lastDrawn = 0;    // the engine's frame count when it was last made ready to draw
  std::future<DecodedPicture> prepared;  // a decode of a parked picture under way
  SDL_Surface* pending = nullptr;  // decoded before there was a renderer to take it
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
};
