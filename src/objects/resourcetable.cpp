// resourcetable.cpp -- the one loop that loads an owner's resources and the one that frees them.
#include "objects/resourcetable.h"

#include <utility>

namespace {

// Music passes only under All, since Pictures and Sounds each test for their own handle.
bool wanted(const Resource& r, ResourceTable::Which which) {
  if (which == ResourceTable::Which::Pictures) return r.picture != nullptr;
  if (which == ResourceTable::Which::Sounds) return r.sound != nullptr;
  return true;
}

template <class T>
void release(T** handle) {
  // A null handle means the entry is of another kind; a null *handle means nothing is loaded, and
  // deleting that does nothing.
  if (!handle) return;
  delete *handle;
  *handle = nullptr;
}

}  // namespace

ResourceTable& ResourceTable::picture(ImageX*& handle, std::string file, int keepAlpha) {
  Resource r;
  // The entry keeps the address of the caller's pointer, so that pointer must outlive the table
  // and its copies.
  r.picture = &handle;
  r.file = std::move(file);
  r.keepAlpha = keepAlpha;
  entries_.push_back(std::move(r));
  return *this;
}

ResourceTable& ResourceTable::blank(ImageX*& handle) { return picture(handle, "", 0); }

ResourceTable& ResourceTable::sound(SoundX*& handle, std::string file) {
  Resource r;
  r.sound = &handle;
  r.file = std::move(file);
  entries_.push_back(std::move(r));
  return *this;
}

ResourceTable& ResourceTable::music(MusicX*& handle, std::string file, std::function<void()> then) {
  Resource r;
  r.music = &handle;
  r.file = std::move(file);
  r.then = std::move(then);
  entries_.push_back(std::move(r));
  return *this;
}

// Each handle is overwritten without deleting what it held, so loading again calls for a free
// first.
void ResourceTable::load(Which which) const {
  for (const Resource& r : entries_) {
    if (!wanted(r, which)) continue;
    if (r.picture) {
      *r.picture = new ImageX();
      if (r.file.empty()) {
        (*r.picture)->Size(GameX.screenWidth, GameX.screenHeight, IMAGE_16BIT);
      } else {
        (*r.picture)->Load(r.file.c_str(), r.keepAlpha);
      }
    } else if (r.sound) {
      *r.sound = new SoundX();
      (*r.sound)->Load(r.file.c_str());
    } else if (r.music) {
      *r.music = new MusicX();
      (*r.music)->Load(r.file.c_str());
    }
    // This runs before the next entry loads, so the callback can use this resource but not later
    // ones.
    if (r.then) r.then();
  }
}

void ResourceTable::free(Which which) const {
  for (const Resource& r : entries_) {
    if (!wanted(r, which)) continue;
    // The table's own methods set one handle per entry, so two of these three calls return at
    // once.
    release(r.picture);
    release(r.sound);
    release(r.music);
  }
}
