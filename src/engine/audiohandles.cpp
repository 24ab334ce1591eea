// audiohandles.cpp -- SoundX (a WAV sound with a voice of its own) and MusicX (an MP3 track that
// loops while it is the current music): one handle template, the mixer's calls told apart by kind.
#include "engine/enginecore.h"

namespace {

// The mixer's calls for each handle.
template <class Handle>
struct KindOf;

template <>
struct KindOf<SoundX> {
  using Impl = SoundX::Impl;
  static constexpr const char* noun = "sound";
  static bool Load(Audio& audio, Impl& impl) { return audio.LoadSound(impl); }
  static void Free(Audio& audio, Impl& impl) { audio.FreeSound(impl); }
};

template <>
struct KindOf<MusicX> {
  using Impl = MusicX::Impl;
  static constexpr const char* noun = "music";
  static bool Load(Audio& audio, Impl& impl) { return audio.LoadMusic(impl); }
  static void Free(Audio& audio, Impl& impl) { audio.FreeMusic(impl); }
};

}  // namespace

template <class Handle>
AudioHandleX<Handle>::AudioHandleX() : impl_(new Impl) {
  GameX.Core().Register(impl_);
}

template <class Handle>
AudioHandleX<Handle>::~AudioHandleX() {
  GameX.Core().Unregister(impl_);
  delete impl_;
}

template <class Handle>
bool AudioHandleX<Handle>::Load(const char* file) {
  using Kind = KindOf<Handle>;
  EngineCore& core = GameX.Core();
  impl_->name = file ? file : "";
  impl_->path = core.files.Resolve(impl_->name);
  if (impl_->path.empty()) {
    Kind::Free(core.audio, *impl_);
    GameX.Report("cannot find %s \"%s\"", Kind::noun, impl_->name.c_str());
    return false;
  }
  return Kind::Load(core.audio, *impl_);
}

template <class Handle>
void AudioHandleX<Handle>::Destroy() {
  KindOf<Handle>::Free(GameX.Core().audio, *impl_);
  impl_->name.clear();
  impl_->path.clear();
}

template <class Handle>
const std::string& AudioHandleX<Handle>::Name() const {
  return impl_->name;
}

template class AudioHandleX<SoundX>;
template class AudioHandleX<MusicX>;
