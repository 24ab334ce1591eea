// musicx.cpp -- MusicX: an MP3 track that loops while it is the current music.
#include "engine/enginecore.h"

// Holds one music track by name and path while the engine core's audio does the loading and
// freeing. The constructor registers impl_ with the core; a Load whose file cannot be resolved
// frees the earlier track too.
MusicX::MusicX() : impl_(new Impl) { GameX.Core().Register(impl_); }

MusicX::~MusicX() {
  // Unregister comes before delete, so the core's list does not keep a freed pointer.
  GameX.Core().Unregister(impl_);
  delete impl_;
}

bool MusicX::Load(const char* file) {
  EngineCore& core = GameX.Core();
  impl_->name = file ? file : "";
  impl_->path = core.files.Resolve(impl_->name);
  if (impl_->path.empty()) {
    core.audio.FreeMusic(*impl_);
    GameX.Report("cannot find music \"%s\"", impl_->name.c_str());
    return false;
  }
  return core.audio.LoadMusic(*impl_);
}

void MusicX::Destroy() {
  GameX.Core().audio.FreeMusic(*impl_);
  impl_->name.clear();
  impl_->path.clear();
}

const std::string& MusicX::Name() const { return impl_->name; }
