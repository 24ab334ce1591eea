// audiohandles.cpp -- SoundX (a WAV sound with a voice of its own) and MusicX (an MP3 track that
// loops while it is the current music): one handle code, the mixer's calls told apart by kind.
#include "engine/enginecore.h"

namespace {

struct SoundKind {
  using Impl = SoundX::Impl;
  static constexpr const char* noun = "sound";
  static bool Load(Audio& audio, Impl& impl) { return audio.LoadSound(impl); }
  static void Free(Audio& audio, Impl& impl) { audio.FreeSound(impl); }
};

struct MusicKind {
  using Impl = MusicX::Impl;
  static constexpr const char* noun = "music";
  static bool Load(Audio& audio, Impl& impl) { return audio.LoadMusic(impl); }
  static void Free(Audio& audio, Impl& impl) { audio.FreeMusic(impl); }
};

template <class Kind>
typename Kind::Impl* Made() {
  auto* impl = new typename Kind::Impl;
  GameX.Core().Register(impl);
  return impl;
}

template <class Kind>
void Unmade(typename Kind::Impl* impl) {
  GameX.Core().Unregister(impl);
  delete impl;
}

template <class Kind>
bool Loaded(typename Kind::Impl& impl, const char* file) {
  EngineCore& core = GameX.Core();
  impl.name = file ? file : "";
  impl.path = core.files.Resolve(impl.name);
  if (impl.path.empty()) {
    Kind::Free(core.audio, impl);
    GameX.Report("cannot find %s \"%s\"", Kind::noun, impl.name.c_str());
    return false;
  }
  return Kind::Load(core.audio, impl);
}

template <class Kind>
void Destroyed(typename Kind::Impl& impl) {
  Kind::Free(GameX.Core().audio, impl);
  impl.name.clear();
  impl.path.clear();
}

}  // namespace

// The two handle classes differ only in their kind.
#define FROSTMAW_AUDIO_HANDLE(Handle, Kind)                                            \
  Handle::Handle() : impl_(Made<Kind>()) {}                                            \
  Handle::~Handle() { Unmade<Kind>(impl_); }                                           \
  bool Handle::Load(const char* file) { return Loaded<Kind>(*impl_, file); }           \
  void Handle::Destroy() { Destroyed<Kind>(*impl_); }                                  \
  const std::string& Handle::Name() const { return impl_->name; }

FROSTMAW_AUDIO_HANDLE(SoundX, SoundKind)
FROSTMAW_AUDIO_HANDLE(MusicX, MusicKind)

#undef FROSTMAW_AUDIO_HANDLE
