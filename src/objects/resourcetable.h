// resourcetable.h -- an owner's pictures, sounds and music as one table, loaded and freed by one loop,
// so what is loaded, in which order, and what is freed at exit cannot drift apart.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/gamex.h"

struct Resource {
  ImageX** picture = nullptr;
  SoundX** sound = nullptr;
  MusicX** music = nullptr;
  std::string file;  // a picture without one is blank: the screen's size in 16-bit colour
  int keepAlpha = 1;
  std::function<void()> then;  // run right after this one is loaded
};

class ResourceTable {
 public:
  enum class Which { All, Pictures, Sounds };

  ResourceTable& picture(ImageX*& handle, std::string file, int keepAlpha = 1);
  ResourceTable& blank(ImageX*& handle);
  ResourceTable& sound(SoundX*& handle, std::string file);
  ResourceTable& music(MusicX*& handle, std::string file, std::function<void()> then = {});

  // One file per element, folder + name + suffix; the field and the names must be as long.
  template <size_t N>
  ResourceTable& pictures(ImageX* (&handles)[N], const std::string& folder, const char* const (&names)[N],
                          const std::string& suffix, int keepAlpha = 1) {
    for (size_t i = 0; i < N; ++i) picture(handles[i], folder + names[i] + suffix, keepAlpha);
    return *this;
  }
  // Element i is before + (i + 1) + after.
  template <size_t N>
  ResourceTable& numbered(ImageX* (&handles)[N], const std::string& before, const std::string& after,
                          int keepAlpha = 1) {
    for (size_t i = 0; i < N; ++i) picture(handles[i], before + std::to_string(i + 1) + after, keepAlpha);
    return *this;
  }

  // In table order; a free deletes what is set and clears the handle, so a second one does nothing.
  void load(Which which = Which::All) const;
  void free(Which which = Which::All) const;

  const std::vector<Resource>& entries() const { return entries_; }

 private:
  std::vector<Resource> entries_;
};
