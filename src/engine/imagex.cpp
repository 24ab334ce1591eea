// imagex.cpp -- ImageX: pictures from files or blank, and the saturation mix.
#include <algorithm>
#include <cmath>

#include "engine/enginecore.h"

ImageX::ImageX() : impl_(new Impl) { GameX.Core().Register(impl_); }

ImageX::~ImageX() {
  GameX.Core().Unregister(impl_);
  delete impl_;
}

bool ImageX::Load(const char* file, int keepAlpha) {
  impl_->name = file ? file : "";
  impl_->keepAlpha = keepAlpha;
  GameX.Core().LoadImage(*impl_);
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

int ImageX::GetWidth() {
  GameX.Core().ReadyImage(*impl_);
  return impl_->width;
}

int ImageX::GetHeight() {
  GameX.Core().ReadyImage(*impl_);
  return impl_->height;
}

void ImageX::AdjustSaturation(float red, float green, float blue) {
  EngineCore& core = GameX.Core();
  core.ReadyImage(*impl_);
  if (!core.MakeTarget(*impl_)) return;
  std::vector<uint32_t> pixels;
  const int w = impl_->width, h = impl_->height;
  if (!core.canvas.ReadPixels(impl_->texture, w, h, pixels)) return;
  const float share[3] = {red, green, blue};
  for (uint32_t& p : pixels) {
    const float c[3] = {static_cast<float>((p >> 16) & 0xff), static_cast<float>((p >> 8) & 0xff),
                        static_cast<float>(p & 0xff)};
    const float grey = 0.3086f * c[0] + 0.6094f * c[1] + 0.0820f * c[2];
    uint32_t out = p & 0xff000000u;
    for (int i = 0; i < 3; ++i) {
      const float mixed = grey + (c[i] - grey) * share[i];
      const uint32_t v = static_cast<uint32_t>(std::clamp(std::lround(mixed), 0L, 255L));
      out |= v << (16 - 8 * i);
    }
    p = out;
  }
  core.canvas.WritePixels(impl_->texture, w, h, pixels);
}

const std::string& ImageX::Name() const { return impl_->name; }
