// imagex.cpp -- ImageX: pictures from files or blank, and the saturation mix.
#include <algorithm>
#include <cmath>

#include "engine/enginecore.h"

// Wraps one picture's state, an Impl that this object owns and the core works on: it is registered
// on construction and unregistered before it is deleted, so the core never keeps a dangling
// pointer. Loading, sizing and parking are the core's work. A picture may be parked, so reading
// its size or changing its colours readies it first.
ImageX::ImageX() : impl_(new Impl) { GameX.Core().Register(impl_); }

ImageX::~ImageX() {
  GameX.Core().Unregister(impl_);
  delete impl_;
}

bool ImageX::Load(const char* file, int keepAlpha) {
  impl_->name = file ? file : "";
  impl_->keepAlpha = keepAlpha;
  GameX.Core().LoadImage(*impl_);
  // A placeholder standing in for the picture counts as failure, though the object can still have
  // a size.
  return !impl_->path.empty() && !impl_->placeholder;
}

bool ImageX::Size(int width, int height, int options) {
  GameX.Core().SizeImage(*impl_, width, height, (options & IMAGE_16BIT) != 0);
  return impl_->width > 0;
}

void ImageX::Destroy() {
  GameX.Core().ReleaseImage(*impl_);
  impl_->name.clear();
  impl_->path.clear();
}

// A parked picture knows its size: asking for it decodes nothing.
int ImageX::GetWidth() {
  GameX.Core().ReadyImage(*impl_, false);
  return impl_->width;
}

int ImageX::GetHeight() {
  GameX.Core().ReadyImage(*impl_, false);
  return impl_->height;
}

void ImageX::Park() { GameX.Core().ParkImage(*impl_); }

void ImageX::Prepare() { GameX.Core().PrepareImage(*impl_); }

void ImageX::ParkWhenUnused() { impl_->parkWhenUnused = true; }

void ImageX::DropCopies() {
  if (impl_->texture) GameX.Core().canvas.DropKept(impl_->texture);
}

// A parked picture with a valid prepared result no longer counts as parked.
bool ImageX::Parked() const { return (impl_->parked && !impl_->prepared.valid()) || impl_->parkOnLoad; }

void ImageX::AdjustSaturation(float red, float green, float blue) {
  EngineCore& core = GameX.Core();
  core.ReadyImage(*impl_);
  if (!core.MakeTarget(*impl_)) return;
  const float share[3] = {red, green, blue};
  core.canvas.MixTowardGrey(impl_->texture, impl_->width, impl_->height, share);
}

const std::string& ImageX::Name() const { return impl_->name; }
