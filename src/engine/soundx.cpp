// soundx.cpp -- SoundX: a WAV sound with a voice of its own.
#include "engine/enginecore.h"

// Holds one sound by name and path while the engine core's audio does the loading and freeing. The
// constructor registers impl_ with the core; a Load whose file cannot be resolved frees the
// earlier sound too.
SoundX::SoundX() : impl_(new Impl) { GameX.Core().Register(impl_); }

SoundX::~SoundX() {
  // Unregister comes before delete, so the core does not keep a freed pointer.
  GameX.Core().Unregister(impl_);
  delete impl_;
}

bool SoundX::Load(const char* file) {
  EngineCore& core = GameX.Core();
  impl_->name = file ? file : "";
  impl_->path = core.files.Resolve(impl_->name);
  if (impl_->path.empty()) {
    core.audio.FreeSound(*impl_);
    GameX.Report("cannot find sound \"%s\"", impl_->name.c_str());
    return false;
  }
  return core.audio.LoadSound(*impl_);
}

void SoundX::Destroy() {
  GameX.Core().audio.FreeSound(*impl_);
  impl_->name.clear();
  impl_->path.clear();
}

const std::string& SoundX::Name() const { return impl_->name; }
