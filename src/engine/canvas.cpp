// canvas.cpp -- drawing through SDL's renderer into the screen texture or an image.
#include "engine/canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace {

SDL_BlendMode BlendFor(int flags) {
  if (flags & DrawAdditive) return SDL_BLENDMODE_ADD;
  if (flags & DrawMultiply) return SDL_BLENDMODE_MUL;
  return SDL_BLENDMODE_BLEND;  // DrawAlphaBlend, and a blend mode of 0
}

Uint8 Channel(int v) { return static_cast<Uint8>(std::clamp(v, 0, 255)); }

SDL_Color ToSdl(const ColorX& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// A corner of a drawn polygon: position, texture coordinates, colour.
struct Corner {
  double x, y, u, v, r, g, b, a;
};

Corner Between(const Corner& p, const Corner& q, double t) {
  auto mix = [t](double a, double b) { return a + (b - a) * t; };
  return {mix(p.x, q.x), mix(p.y, q.y), mix(p.u, q.u), mix(p.v, q.v),
          mix(p.r, q.r), mix(p.g, q.g), mix(p.b, q.b), mix(p.a, q.a)};
}

// A convex polygon: a quad cut by the four sides of a box has at most eight corners; room is left
// for corners that rounding doubles.
struct Polygon {
  static constexpr int capacity = 16;
  Corner at[capacity];
  int size = 0;
};

// The part of a convex polygon inside [0, w] x [0, h], one side of the box at a time; texture
// coordinates and colours follow along the cut edges.
Polygon ClipToBox(Polygon polygon, double w, double h) {
  const auto keep = [&polygon](auto inside) {
    Polygon kept;
    for (int i = 0; i < polygon.size; ++i) {
      const Corner& p = polygon.at[i];
      const Corner& q = polygon.at[(i + 1) % polygon.size];
      const double dp = inside(p), dq = inside(q);
      if (kept.size + 2 > Polygon::capacity) break;
      if (dp >= 0) kept.at[kept.size++] = p;
      if ((dp >= 0) != (dq >= 0)) kept.at[kept.size++] = Between(p, q, dp / (dp - dq));
    }
    polygon = kept;
  };
  keep([](const Corner& c) { return c.x; });
  keep([w](const Corner& c) { return w - c.x; });
  keep([](const Corner& c) { return c.y; });
  keep([h](const Corner& c) { return h - c.y; });
  return polygon;
}

// Kept turned and scaled pictures, at most: the backgrounds of a level and its sprites fit.
constexpr int64_t transformBudgetBytes = 64 << 20;
constexpr size_t seenOnceLimit = 4096;
// Of those, copies in the screen's format: a level's background and its opaque tiles fit. They
// double what they copy, so only what is drawn now is kept.
constexpr int64_t screenCopyBudgetBytes = 12 << 20;
// The game's largest picture on the screen, a background, is three views across; up to this size
// a picture is copied straight, clipped by the renderer, instead of being cut first (a cut part
// of an opaque picture took the renderer's slow path and tripled a frame).
constexpr float maxDrawnSide = 4096;

// The working screen and the game's 16-bit images: blends onto 5 and 6 bits a channel truncate
// the channels apart, so a fade over black passed through green and a 5 % step rounded to nothing.
constexpr Uint32 opaqueFormat = SDL_PIXELFORMAT_RGB888;

// The smallest rectangle holding every pixel that is not fully clear; empty (0 x 0) when none is.
SDL_Rect VisibleBoxOf(const uint32_t* argb, int w, int h) {
  int left = w, top = h, right = 0, bottom = 0;  // right and bottom exclusive
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = argb + static_cast<size_t>(y) * w;
    for (int x = 0; x < w; ++x) {
      if ((row[x] >> 24) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = std::max(bottom, y + 1);
    }
  }
  if (right <= left) return {0, 0, 0, 0};
  return {left, top, right - left, bottom - top};
}

bool IsStatic(SDL_Texture* texture) {
  int access = 0;
  return SDL_QueryTexture(texture, nullptr, &access, nullptr, nullptr) == 0 && access == SDL_TEXTUREACCESS_STATIC;
}

}  // namespace

bool Canvas::OpenHeadless(int width, int height) {
  Close();
  backing_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 16, SDL_PIXELFORMAT_RGB565);
  if (!backing_) return false;
  renderer_ = SDL_CreateSoftwareRenderer(backing_);
  if (!renderer_) {
    Close();
    return false;
  }
  width_ = width;
  height_ = height;
  screen_ = CreateTarget(width, height, true);
  if (!screen_) {
    Close();
    return false;
  }
  return Opened();
}

bool Canvas::OpenWindow(SDL_Window* window, int width, int height, bool vsync) {
  Close();
  window_ = window;
  width_ = width;
  height_ = height;
  const Uint32 accelerated =
      SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  for (Uint32 flags : {accelerated, static_cast<Uint32>(SDL_RENDERER_SOFTWARE)}) {
    renderer_ = SDL_CreateRenderer(window, -1, flags);
    if (!renderer_) continue;
    screen_ = CreateTarget(width, height, true);
    // A renderer without targets of that format has them with an alpha plane, which stays opaque.
    if (!screen_) screen_ = CreateTarget(width, height, false);
    if (screen_) break;
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }
  if (!renderer_) {
    window_ = nullptr;
    return false;
  }
  return Opened();
}

bool Canvas::Opened() {
  // A new screen starts black; opaque pictures are later copied into its format.
  Clear(screen_);
  UseTarget(nullptr);
  SDL_QueryTexture(screen_, &screenFormat_, nullptr, nullptr, nullptr);
  return true;
}

void Canvas::Close() {
  DropTransforms();
  unrounded_.clear();
  opaque_.clear();
  visible_.clear();
  fine_.clear();
  fineShown_.clear();
  if (fadeSource_) SDL_DestroyTexture(fadeSource_);
  fadeSource_ = nullptr;
  if (scratch_) SDL_DestroyTexture(scratch_);
  scratch_ = nullptr;
  scratchW_ = scratchH_ = 0;
  if (screen_) SDL_DestroyTexture(screen_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (backing_) SDL_FreeSurface(backing_);
  screen_ = nullptr;
  renderer_ = nullptr;
  backing_ = nullptr;
  window_ = nullptr;
  target_ = nullptr;
  screenFormat_ = 0;
  width_ = height_ = 0;
  presented_ = 0;
}

int64_t Canvas::KeptBudget() { return transformBudgetBytes; }
int64_t Canvas::ScreenCopyBudget() { return screenCopyBudgetBytes; }

void Canvas::UseTarget(SDL_Texture* target) {
  target_ = target;
  SDL_SetRenderTarget(renderer_, target ? target : screen_);
}

SDL_Texture* Canvas::CreateTarget(int width, int height, bool opaque) {
  const Uint32 format = opaque ? opaqueFormat : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
  SDL_Texture* texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, texture);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, opaque ? 255 : 0);
  SDL_RenderClear(renderer_);
  SDL_SetRenderTarget(renderer_, previous);
  return texture;
}

SDL_Texture* Canvas::CreateStatic(SDL_Surface* argbSurface) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, argbSurface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  bool opaque = argbSurface->format->Amask == 0;
  if (!opaque && argbSurface->format->BytesPerPixel == 4 && SDL_LockSurface(argbSurface) == 0) {
    opaque = true;
    const Uint32 amask = argbSurface->format->Amask;
    for (int y = 0; opaque && y < argbSurface->h; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argbSurface->pixels) +
                                                        static_cast<size_t>(y) * argbSurface->pitch);
      for (int x = 0; x < argbSurface->w; ++x) {
        if ((row[x] & amask) != amask) {
          opaque = false;
          break;
        }
      }
    }
    SDL_UnlockSurface(argbSurface);
  }
  opaque_[texture] = opaque;
  return texture;
}

void Canvas::DrawTexture(SDL_Texture* texture, const CanvasRect& src, const CanvasRect& dst,
                         const DrawSettings& s) {
  if (!renderer_ || !texture || s.Invisible()) return;
  if (BlendFor(s.flags) == SDL_BLENDMODE_MUL) {
    const bool upright = !std::isfinite(s.angle) || s.angle == 0;
    DrawMultiplied(upright ? dst : CanvasRect{-1e9f, -1e9f, 2e9f, 2e9f}, s,
                   [&](const DrawSettings& over) { DrawTexture(texture, src, dst, over); });
    return;
  }
  if (FadeOntoScreen(texture, src, dst, s)) return;
  SDL_SetTextureBlendMode(texture, BlendFor(s.flags));
  SDL_SetTextureScaleMode(texture, (s.flags & DrawNoSmoothing) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  const bool mirrored = (s.flags & DrawMirrored) != 0;
  // SDL cannot turn by a NaN or an infinity, and neither can anyone else.
  const float angle = std::isfinite(s.angle) ? s.angle : 0.0f;
  const bool turned = angle != 0 || mirrored;
  const bool transformed = turned || src.w != dst.w || src.h != dst.h;
  // The software renderer turns a picture, or scales one that crosses the edge (a source part
  // beyond the picture included), in a scratch copy the size of the whole destination, and its
  // triangles overflow far out; far beyond anything the game draws, only the part that lands on
  // the destination is drawn.
  const bool huge = dst.w > maxDrawnSide || dst.h > maxDrawnSide;
  // Four colours need triangles.
  if (!s.SameColors() || (huge && angle != 0)) {
    DrawCut(texture, src, dst, angle, mirrored, s);
    return;
  }
  CanvasRect from = src, to = dst;
  if (huge && !CutToTarget(from, to, mirrored)) return;
  if (!huge && transformed && IsStatic(texture)) {
    DrawSettings finite = s;
    finite.angle = angle;
    // Scaled or mirrored, upright, an opaque picture stays opaque to the edges.
    const bool plain = angle == 0 && PlainCopy(texture, s);
    if (const Transformed* t = plain ? InScreenFormat(texture, src, dst, finite, true)
                                     : Transform(texture, src, dst, finite)) {
      const SDL_Color c = ToSdl(s.colors[0]);
      SDL_SetTextureBlendMode(t->texture, plain ? SDL_BLENDMODE_NONE : BlendFor(s.flags));
      SDL_SetTextureColorMod(t->texture, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(t->texture, c.a);
      const SDL_Rect at = {static_cast<int>(dst.x) - t->offsetX + t->cutX,
                           static_cast<int>(dst.y) - t->offsetY + t->cutY, t->width, t->height};
      SDL_RenderCopy(renderer_, t->texture, nullptr, &at);
      return;
    }
  }
  const SDL_Color c = ToSdl(s.colors[0]);
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  // Whole pixels around a cut part; a part the game sets is whole already.
  const int sx = static_cast<int>(std::floor(from.x)), sy = static_cast<int>(std::floor(from.y));
  const SDL_Rect srcRect = {sx, sy, std::max(1, static_cast<int>(std::ceil(from.x + from.w)) - sx),
                            std::max(1, static_cast<int>(std::ceil(from.y + from.h)) - sy)};
  const SDL_FRect dstRect = {to.x, to.y, to.w, to.h};
  if (!turned && !transformed && PlainCopy(texture, s)) {
    // Blending an opaque picture at full alpha gives the picture: a plain copy, a fraction of the cost.
    const Transformed* kept = InScreenFormat(texture, from, to, s, false);
    SDL_Texture* copied = kept ? kept->texture : texture;
    SDL_SetTextureBlendMode(copied, SDL_BLENDMODE_NONE);
    SDL_RenderCopyF(renderer_, copied, &srcRect, &dstRect);
  } else if (!turned && !transformed && !huge && opaque_.count(texture) != 0) {
    // Blended or added as it is, only the part of the picture that is not clear changes anything;
    // a part reaching beyond the picture is left to SDL's own clipping.
    const SDL_Rect* visible = VisiblePart(texture);
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const bool inside = srcRect.x >= 0 && srcRect.y >= 0 && srcRect.x + srcRect.w <= w && srcRect.y + srcRect.h <= h;
    SDL_Rect part = srcRect;
    if (visible && inside && !SDL_IntersectRect(&srcRect, visible, &part)) return;
    const SDL_FRect at = {dstRect.x + static_cast<float>(part.x - srcRect.x),
                          dstRect.y + static_cast<float>(part.y - srcRect.y), static_cast<float>(part.w),
                          static_cast<float>(part.h)};
    SDL_RenderCopyF(renderer_, texture, &part, &at);
  } else if (!turned) {
    SDL_RenderCopyF(renderer_, texture, &srcRect, &dstRect);
  } else {
    // SDL turns clockwise.
    SDL_RenderCopyExF(renderer_, texture, &srcRect, &dstRect, -angle, nullptr,
                      mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
  }
}

// Only for pictures made by CreateStatic: those are destroyed through DestroyTexture, which forgets
// what was found, so a new picture at the same address is never cut by an old one's part.
const SDL_Rect* Canvas::VisiblePart(SDL_Texture* texture) {
  // Noted at the first draw and looked for at the second, so a picture drawn once costs no search.
  auto [known, first] = visible_.try_emplace(texture, SDL_Rect{0, 0, -1, -1});
  if (first) return nullptr;
  if (known->second.w >= 0) return &known->second;
  int w = 0, h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  std::vector<uint32_t> pixels;
  SDL_Texture* copy = CreateTarget(w, h, false);
  if (copy) {
    // The draw that asks has set the picture up already.
    SDL_BlendMode mode;
    Uint8 r, g, b, a;
    SDL_GetTextureBlendMode(texture, &mode);
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_SetRenderTarget(renderer_, copy);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, target_ ? target_ : screen_);
    SDL_SetTextureBlendMode(texture, mode);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
  }
  const bool read = copy && ReadPixels(copy, w, h, pixels);
  if (copy) SDL_DestroyTexture(copy);
  // Unread, the whole picture counts as visible.
  known->second = read ? VisibleBoxOf(pixels.data(), w, h) : SDL_Rect{0, 0, w, h};
  return &known->second;
}

void Canvas::TargetSize(int& width, int& height) const {
  width = width_;
  height = height_;
  if (target_) SDL_QueryTexture(target_, nullptr, nullptr, &width, &height);
}

bool Canvas::CutToTarget(CanvasRect& src, CanvasRect& dst, bool mirrored) const {
  int targetW = 0, targetH = 0;
  TargetSize(targetW, targetH);
  const float x0 = std::max(dst.x, 0.0f), y0 = std::max(dst.y, 0.0f);
  const float x1 = std::min(dst.x + dst.w, static_cast<float>(targetW));
  const float y1 = std::min(dst.y + dst.h, static_cast<float>(targetH));
  if (!(x1 > x0 && y1 > y0)) return false;
  const float perX = src.w / dst.w, perY = src.h / dst.h;
  // Mirrored, the destination's left edge shows the part's right edge.
  const float skipped = mirrored ? dst.x + dst.w - x1 : x0 - dst.x;
  src = {src.x + skipped * perX, src.y + (y0 - dst.y) * perY, (x1 - x0) * perX, (y1 - y0) * perY};
  dst = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

void Canvas::DrawCut(SDL_Texture* texture, const CanvasRect& src, const CanvasRect& dst, float degrees,
                     bool mirrored, const DrawSettings& s) {
  int tw = 1, th = 1;
  if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  if (tw <= 0 || th <= 0) return;
  // As SDL's own copies do, a part beyond the picture is cut to the picture and stretched.
  double sx0 = 0, sy0 = 0, sx1 = 0, sy1 = 0;
  if (texture) {
    sx0 = std::clamp<double>(src.x, 0, tw);
    sy0 = std::clamp<double>(src.y, 0, th);
    sx1 = std::clamp<double>(static_cast<double>(src.x) + src.w, 0, tw);
    sy1 = std::clamp<double>(static_cast<double>(src.y) + src.h, 0, th);
    if (sx1 <= sx0 || sy1 <= sy0) return;
  }
  double u0 = sx0 / tw, u1 = sx1 / tw;
  const double v0 = sy0 / th, v1 = sy1 / th;
  if (mirrored) std::swap(u0, u1);
  const double uv[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  // The corners top-left, top-right, bottom-right, bottom-left, turned about the centre; positive
  // degrees turn counter-clockwise on the screen, whose y grows downward.
  const double cx = dst.x + dst.w / 2.0, cy = dst.y + dst.h / 2.0, hw = dst.w / 2.0, hh = dst.h / 2.0;
  const double offsets[4][2] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
  const double rad = degrees * M_PI / 180.0, c = std::cos(rad), sn = std::sin(rad);
  Polygon polygon;
  for (int i = 0; i < 4; ++i) {
    const double dx = offsets[i][0], dy = offsets[i][1];
    const ColorX& colour = s.colors[i];
    polygon.at[polygon.size++] = {cx + dx * c + dy * sn, cy - dx * sn + dy * c, uv[i][0], uv[i][1],
                                  static_cast<double>(Channel(colour.r)), static_cast<double>(Channel(colour.g)),
                                  static_cast<double>(Channel(colour.b)), static_cast<double>(Channel(colour.a))};
  }
  int targetW = 0, targetH = 0;
  TargetSize(targetW, targetH);
  polygon = ClipToBox(polygon, targetW, targetH);
  if (polygon.size < 3) return;
  SDL_Vertex vertices[Polygon::capacity];
  for (int i = 0; i < polygon.size; ++i) {
    const Corner& p = polygon.at[i];
    const auto channel = [](double v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0, 255.0))); };
    vertices[i] = {{static_cast<float>(p.x), static_cast<float>(p.y)},
                   {channel(p.r), channel(p.g), channel(p.b), channel(p.a)},
                   {static_cast<float>(p.u), static_cast<float>(p.v)}};
  }
  int fan[3 * (Polygon::capacity - 2)];
  int indices = 0;
  for (int i = 1; i + 1 < polygon.size; ++i) {
    fan[indices++] = 0;
    fan[indices++] = i;
    fan[indices++] = i + 1;
  }
  if (texture) {
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  SDL_RenderGeometry(renderer_, texture, vertices, polygon.size, fan, indices);
}

const Canvas::Transformed* Canvas::Transform(SDL_Texture* texture, const CanvasRect& src, const CanvasRect& dst,
                                              const DrawSettings& s) {
  const TransformKey key = KeyOf(texture, src, dst, s, false);
  if (key.dstW <= 0 || key.dstH <= 0) return nullptr;
  if (const Transformed* kept = Kept(key)) return kept;
  if (!SeenBefore(key)) return nullptr;
  // The bounding box of the turned rectangle, with a pixel to spare for the smoothed edge.
  const double rad = s.angle * M_PI / 180.0;
  const double c = std::fabs(std::cos(rad)), sn = std::fabs(std::sin(rad));
  Transformed t;
  t.width = s.angle == 0 ? key.dstW : static_cast<int>(std::ceil(key.dstW * c + key.dstH * sn)) + 2;
  t.height = s.angle == 0 ? key.dstH : static_cast<int>(std::ceil(key.dstW * sn + key.dstH * c)) + 2;
  t.offsetX = (t.width - key.dstW) / 2;
  t.offsetY = (t.height - key.dstH) / 2;
  const int64_t bytes = BytesOf(t);
  if (bytes > transformBudgetBytes / 4) return nullptr;
  MakeRoom(bytes, nullptr, false);
  t.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, t.width, t.height);
  if (!t.texture) return nullptr;
  SDL_SetRenderTarget(renderer_, t.texture);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  const SDL_Rect srcRect = {key.srcX, key.srcY, key.srcW, key.srcH};
  const SDL_Rect inner = {t.offsetX, t.offsetY, key.dstW, key.dstH};
  SDL_RenderCopyEx(renderer_, texture, &srcRect, &inner, -s.angle, nullptr,
                   key.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
  // An opaque picture may be copied unblended, which would show a cut-off clear pixel.
  const auto opaque = opaque_.find(texture);
  if (opaque == opaque_.end() || !opaque->second) CutToVisible(t);
  SDL_SetRenderTarget(renderer_, target_ ? target_ : screen_);
  return Keep(key, t);
}

void Canvas::CutToVisible(Transformed& t) {
  std::vector<uint32_t> pixels;
  if (!ReadPixels(t.texture, t.width, t.height, pixels)) return;
  SDL_Rect box = VisibleBoxOf(pixels.data(), t.width, t.height);
  // Nothing visible: one clear pixel keeps the picture's place.
  if (box.w == 0) box = {0, 0, 1, 1};
  if (box.w == t.width && box.h == t.height) return;
  SDL_Texture* cut = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, box.w, box.h);
  if (!cut) return;
  SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_NONE);
  SDL_SetRenderTarget(renderer_, cut);
  SDL_RenderCopy(renderer_, t.texture, &box, nullptr);
  SDL_DestroyTexture(t.texture);
  t.texture = cut;
  t.cutX = box.x;
  t.cutY = box.y;
  t.width = box.w;
  t.height = box.h;
}

const Canvas::Transformed* Canvas::InScreenFormat(SDL_Texture* texture, const CanvasRect& src, const CanvasRect& dst,
                                                   const DrawSettings& s, bool transformed) {
  Transformed whole;
  SDL_QueryTexture(texture, nullptr, nullptr, &whole.width, &whole.height);
  whole.texture = texture;
  const TransformKey key =
      transformed ? KeyOf(texture, src, dst, s, true)
                  : TransformKey{texture, 0, 0, whole.width, whole.height, whole.width, whole.height, 0, false, false, true};
  if (const Transformed* kept = Kept(key)) return kept;
  // A transform is asked for exactly as a blended draw would ask, so it is kept from the same draw.
  const Transformed* from = transformed ? Transform(texture, src, dst, s) : &whole;
  // Without a copy: the transform, or the picture itself (nullptr).
  const Transformed* instead = transformed ? from : nullptr;
  if (!from || !SeenBefore(key) || screenFormat_ == 0) return instead;
  Transformed t = *from;
  if (BytesOf(t) > std::min(transformBudgetBytes / 4, screenCopyBudgetBytes)) return instead;
  MakeRoom(BytesOf(t), from, true);
  t.texture = SDL_CreateTexture(renderer_, screenFormat_, SDL_TEXTUREACCESS_TARGET, t.width, t.height);
  if (!t.texture) return instead;
  SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_NONE);
  SDL_SetRenderTarget(renderer_, t.texture);
  SDL_SetTextureBlendMode(from->texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(from->texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(from->texture, 255);
  SDL_RenderCopy(renderer_, from->texture, nullptr, nullptr);
  SDL_SetRenderTarget(renderer_, target_ ? target_ : screen_);
  return Keep(key, t);
}

Canvas::TransformKey Canvas::KeyOf(SDL_Texture* texture, const CanvasRect& src, const CanvasRect& dst,
                                   const DrawSettings& s, bool inScreenFormat) {
  return {texture,
          static_cast<int>(src.x),
          static_cast<int>(src.y),
          static_cast<int>(src.w),
          static_cast<int>(src.h),
          static_cast<int>(dst.w),
          static_cast<int>(dst.h),
          s.angle,
          (s.flags & DrawMirrored) != 0,
          (s.flags & DrawNoSmoothing) != 0,
          inScreenFormat};
}

const Canvas::Transformed* Canvas::Kept(const TransformKey& key) {
  auto found = transforms_.find(key);
  if (found == transforms_.end()) return nullptr;
  found->second.lastUse = ++transformUses_;
  return &found->second;
}

bool Canvas::SeenBefore(const TransformKey& key) {
  // Apart, so that the screen-format copies never change when a transform is kept.
  auto& seen = key.inScreenFormat ? seenOnceInScreenFormat_ : seenOnce_;
  if (seen.erase(key) != 0) return true;
  if (seen.size() >= seenOnceLimit) seen.clear();
  seen[key] = true;
  return false;
}

void Canvas::MakeRoom(int64_t bytes, const Transformed* spared, bool screenCopy) {
  for (;;) {
    const bool overall = transformBytes_ + bytes > transformBudgetBytes;
    if (!overall && !(screenCopy && screenCopyBytes_ + bytes > screenCopyBudgetBytes)) return;
    auto oldest = transforms_.end();
    for (auto it = transforms_.begin(); it != transforms_.end(); ++it) {
      if (&it->second == spared || (!overall && !it->first.inScreenFormat)) continue;
      if (oldest == transforms_.end() || it->second.lastUse < oldest->second.lastUse) oldest = it;
    }
    if (oldest == transforms_.end()) return;
    Drop(oldest);
  }
}

void Canvas::Drop(std::map<TransformKey, Transformed>::iterator kept) {
  transformBytes_ -= BytesOf(kept->second);
  if (kept->first.inScreenFormat) screenCopyBytes_ -= BytesOf(kept->second);
  SDL_DestroyTexture(kept->second.texture);
  transforms_.erase(kept);
}

const Canvas::Transformed* Canvas::Keep(const TransformKey& key, Transformed t) {
  t.lastUse = ++transformUses_;
  transformBytes_ += BytesOf(t);
  if (key.inScreenFormat) screenCopyBytes_ += BytesOf(t);
  return &(transforms_[key] = t);
}

void Canvas::DestroyTexture(SDL_Texture* texture) {
  if (!texture) return;
  Forget(texture);
  SDL_DestroyTexture(texture);
}

void Canvas::Forget(SDL_Texture* texture) {
  unrounded_.erase(texture);
  visible_.erase(texture);
  opaque_.erase(texture);
  DropKept(texture);
}

void Canvas::DropKept(SDL_Texture* texture) {
  for (auto* seen : {&seenOnce_, &seenOnceInScreenFormat_}) {
    for (auto it = seen->begin(); it != seen->end();) {
      it = it->first.texture == texture ? seen->erase(it) : std::next(it);
    }
  }
  for (auto it = transforms_.begin(); it != transforms_.end();) {
    if (it->first.texture == texture) {
      Drop(it++);
    } else {
      ++it;
    }
  }
}

void Canvas::DropTransforms() {
  for (auto& [key, t] : transforms_) SDL_DestroyTexture(t.texture);
  transforms_.clear();
  seenOnce_.clear();
  seenOnceInScreenFormat_.clear();
  transformBytes_ = 0;
  screenCopyBytes_ = 0;
}

void Canvas::CopyExact(SDL_Texture* texture, const CanvasRect& dst) {
  if (!renderer_ || !texture) return;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  const SDL_FRect dstRect = {dst.x, dst.y, dst.w, dst.h};
  SDL_RenderCopyF(renderer_, texture, nullptr, &dstRect);
}

void Canvas::Fill(const CanvasRect& dst, const DrawSettings& s) {
  if (!renderer_ || s.Invisible()) return;
  const SDL_BlendMode mode = BlendFor(s.flags);
  // SDL's own rectangles overflow far out.
  const bool plain = s.SameColors() && dst.w <= maxDrawnSide && dst.h <= maxDrawnSide;
  if (mode == SDL_BLENDMODE_MUL && plain) {
    // One colour over white is known at once: 1 - a + a x colour, a plain modulation.
    const SDL_Color c = ToSdl(s.colors[0]);
    const auto over = [a = c.a](Uint8 v) { return static_cast<Uint8>(255 - a + (a * v + 127) / 255); };
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_MOD);
    SDL_SetRenderDrawColor(renderer_, over(c.r), over(c.g), over(c.b), 255);
    const SDL_FRect rect = {dst.x, dst.y, dst.w, dst.h};
    SDL_RenderFillRectF(renderer_, &rect);
    return;
  }
  if (mode == SDL_BLENDMODE_MUL) {
    DrawMultiplied(dst, s, [&](const DrawSettings& over) { Fill(dst, over); });
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, mode);
  if (plain) {
    const SDL_Color c = ToSdl(s.colors[0]);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect rect = {dst.x, dst.y, dst.w, dst.h};
    SDL_RenderFillRectF(renderer_, &rect);
    return;
  }
  DrawCut(nullptr, {}, dst, 0, false, s);
}

void Canvas::DrawMultiplied(CanvasRect bounds, const DrawSettings& s,
                            const std::function<void(const DrawSettings&)>& draw) {
  int w = 0, h = 0;
  TargetSize(w, h);
  const int x0 = static_cast<int>(std::floor(std::clamp<double>(bounds.x, 0, w)));
  const int y0 = static_cast<int>(std::floor(std::clamp<double>(bounds.y, 0, h)));
  const int x1 = static_cast<int>(std::ceil(std::clamp<double>(static_cast<double>(bounds.x) + bounds.w, 0, w)));
  const int y1 = static_cast<int>(std::ceil(std::clamp<double>(static_cast<double>(bounds.y) + bounds.h, 0, h)));
  if (x1 <= x0 || y1 <= y0) return;
  if (!scratch_ || scratchW_ != w || scratchH_ != h) {
    if (scratch_) SDL_DestroyTexture(scratch_);
    scratch_ = SDL_CreateTexture(renderer_, opaqueFormat, SDL_TEXTUREACCESS_TARGET, w, h);
    scratchW_ = scratch_ ? w : 0;
    scratchH_ = scratch_ ? h : 0;
    if (!scratch_) return;
  }
  const SDL_Rect box = {x0, y0, x1 - x0, y1 - y0};
  SDL_Texture* destination = target_;
  target_ = scratch_;
  SDL_SetRenderTarget(renderer_, scratch_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
  SDL_RenderFillRect(renderer_, &box);
  DrawSettings over = s;
  over.flags &= ~DrawMultiply;
  draw(over);
  target_ = destination;
  SDL_SetRenderTarget(renderer_, target_ ? target_ : screen_);
  SDL_SetTextureBlendMode(scratch_, SDL_BLENDMODE_MOD);
  SDL_SetTextureColorMod(scratch_, 255, 255, 255);
  SDL_SetTextureAlphaMod(scratch_, 255);
  SDL_SetTextureScaleMode(scratch_, SDL_ScaleModeNearest);
  SDL_RenderCopy(renderer_, scratch_, &box, &box);
}

bool Canvas::PlainCopy(SDL_Texture* texture, const DrawSettings& s) const {
  const SDL_Color c = ToSdl(s.colors[0]);
  if (BlendFor(s.flags) != SDL_BLENDMODE_BLEND || c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255) return false;
  const auto known = opaque_.find(texture);
  return known != opaque_.end() && known->second;
}

bool Canvas::FadeOntoScreen(SDL_Texture* texture, const CanvasRect& src, const CanvasRect& dst,
                            const DrawSettings& s) {
  // SDL's blend truncates a level's fractions in every frame: a fade that blends a picture over the
  // last frame at a low alpha moves every channel by the same whole levels, off the picture's hue.
  const SDL_Color c = ToSdl(s.colors[0]);
  if (target_ || BlendFor(s.flags) != SDL_BLENDMODE_BLEND || !s.SameColors() || c.a == 0 || c.a == 255 ||
      c.r != 255 || c.g != 255 || c.b != 255 || s.angle != 0 || (s.flags & DrawMirrored) || src.w != dst.w ||
      src.h != dst.h || dst.x > 0 || dst.y > 0 || dst.x + dst.w < width_ || dst.y + dst.h < height_) {
    return false;
  }
  const auto known = opaque_.find(texture);
  if (known == opaque_.end() || !known->second) return false;
  if (!fadeSource_) fadeSource_ = CreateTarget(width_, height_, true);
  std::vector<uint32_t> screen, picture;
  if (!fadeSource_ || !ReadPixels(nullptr, width_, height_, screen)) return false;
  // The picture as it lands, copied unblended.
  SDL_SetRenderTarget(renderer_, fadeSource_);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  const SDL_Rect srcRect = {static_cast<int>(src.x), static_cast<int>(src.y), static_cast<int>(src.w),
                            static_cast<int>(src.h)};
  const SDL_FRect dstRect = {dst.x, dst.y, dst.w, dst.h};
  SDL_RenderCopyF(renderer_, texture, &srcRect, &dstRect);
  SDL_SetRenderTarget(renderer_, screen_);
  if (!ReadPixels(fadeSource_, width_, height_, picture)) return false;
  const size_t count = screen.size();
  if (fine_.size() != count * 3 || fineShown_.size() != count) {
    fine_.assign(count * 3, 0);
    fineShown_.assign(count, 0);  // what no read of an opaque screen gives
  }
  const uint32_t a = c.a;
  for (size_t i = 0; i < count; ++i) {
    uint16_t* fine = &fine_[3 * i];
    // Drawn over since the last fade: it starts from what is shown.
    if (fineShown_[i] != screen[i]) {
      for (int k = 0; k < 3; ++k) fine[k] = static_cast<uint16_t>(((screen[i] >> (16 - 8 * k)) & 0xff) << 8);
    }
    uint32_t out = 0xff000000u;
    for (int k = 0; k < 3; ++k) {
      const int32_t to = static_cast<int32_t>((picture[i] >> (16 - 8 * k)) & 0xff) << 8;
      const int32_t from = fine[k];
      const int32_t step = (to - from) * static_cast<int32_t>(a);
      fine[k] = static_cast<uint16_t>(from + (step >= 0 ? (step + 127) / 255 : -((-step + 127) / 255)));
      out |= static_cast<uint32_t>(std::min(255, (fine[k] + 128) >> 8)) << (16 - 8 * k);
    }
    screen[i] = out;
    fineShown_[i] = out;
  }
  return WritePixels(nullptr, width_, height_, screen);
}

void Canvas::Clear(SDL_Texture* target) {
  if (!renderer_) return;
  SDL_SetRenderTarget(renderer_, target ? target : screen_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderTarget(renderer_, target_ ? target_ : screen_);
}

bool Canvas::ReadPixels(SDL_Texture* texture, int width, int height, std::vector<uint32_t>& argb) {
  if (!renderer_) return false;
  argb.assign(static_cast<size_t>(width) * height, 0);
  SDL_SetRenderTarget(renderer_, texture ? texture : screen_);
  const int rc = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, argb.data(), width * 4);
  SDL_SetRenderTarget(renderer_, target_ ? target_ : screen_);
  return rc == 0;
}

bool Canvas::WritePixels(SDL_Texture* texture, int width, int height, const std::vector<uint32_t>& argb) {
  if (!renderer_) return false;
  SDL_Texture* t = texture ? texture : screen_;
  Uint32 format = 0;
  SDL_QueryTexture(t, &format, nullptr, nullptr, nullptr);
  const int bpp = SDL_BYTESPERPIXEL(format);
  std::vector<uint8_t> converted(static_cast<size_t>(width) * height * bpp);
  if (SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_ARGB8888, argb.data(), width * 4, format,
                        converted.data(), width * bpp) != 0) {
    return false;
  }
  return SDL_UpdateTexture(t, nullptr, converted.data(), width * bpp) == 0;
}

bool Canvas::MixTowardGrey(SDL_Texture* texture, int width, int height, const float share[3]) {
  std::vector<uint32_t> pixels;
  if (!ReadPixels(texture, width, height, pixels)) return false;
  Unrounded& kept = unrounded_[texture];
  // Drawn into since the last mix (or never mixed): start again from what it shows.
  if (kept.shown != pixels) {
    kept.rgb.resize(pixels.size() * 3);
    for (size_t i = 0; i < pixels.size(); ++i) {
      for (int k = 0; k < 3; ++k) kept.rgb[3 * i + k] = static_cast<float>((pixels[i] >> (16 - 8 * k)) & 0xff);
    }
  }
  for (size_t i = 0; i < pixels.size(); ++i) {
    float* c = &kept.rgb[3 * i];
    const float grey = 0.3086f * c[0] + 0.6094f * c[1] + 0.0820f * c[2];
    uint32_t out = pixels[i] & 0xff000000u;
    for (int k = 0; k < 3; ++k) {
      c[k] = std::clamp(grey + (c[k] - grey) * share[k], 0.0f, 255.0f);
      out |= static_cast<uint32_t>(std::clamp(std::lround(c[k]), 0L, 255L)) << (16 - 8 * k);
    }
    pixels[i] = out;
  }
  kept.shown = pixels;
  return WritePixels(texture, width, height, pixels);
}

void Canvas::Letterbox(int& x, int& y, int& w, int& h) const {
  int ow = width_, oh = height_;
  if (window_) SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  const double scale = std::min(static_cast<double>(ow) / width_, static_cast<double>(oh) / height_);
  w = static_cast<int>(width_ * scale);
  h = static_cast<int>(height_ * scale);
  x = (ow - w) / 2;
  y = (oh - h) / 2;
}

void Canvas::Present(bool dimmed) {
  if (!renderer_ || !window_) return;
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  int x, y, w, h;
  Letterbox(x, y, w, h);
  const SDL_Rect box = {x, y, w, h};
  SDL_SetTextureBlendMode(screen_, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(screen_, 255, 255, 255);
  SDL_SetTextureAlphaMod(screen_, 255);
  SDL_SetTextureScaleMode(screen_, SDL_ScaleModeLinear);
  SDL_RenderCopy(renderer_, screen_, nullptr, &box);
  if (dimmed) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 144);
    SDL_RenderFillRect(renderer_, &box);
  }
  SDL_RenderPresent(renderer_);
  ++presented_;
  SDL_SetRenderTarget(renderer_, target_ ? target_ : screen_);
}

Canvas::Fit Canvas::FitInWindow() const {
  int ww = width_, wh = height_;
  if (window_) SDL_GetWindowSize(window_, &ww, &wh);
  const double scale = std::min(static_cast<double>(ww) / width_, static_cast<double>(wh) / height_);
  return {scale, (ww - width_ * scale) / 2, (wh - height_ * scale) / 2};
}

// Mouse events come in window points, which may differ from the renderer's output pixels.
void Canvas::WindowToView(int wx, int wy, int& vx, int& vy) const {
  const Fit fit = FitInWindow();
  vx = std::clamp(static_cast<int>(std::floor((wx - fit.offsetX) / fit.scale)), 0, width_ - 1);
  vy = std::clamp(static_cast<int>(std::floor((wy - fit.offsetY) / fit.scale)), 0, height_ - 1);
}

void Canvas::ViewToWindow(int vx, int vy, int& wx, int& wy) const {
  const Fit fit = FitInWindow();
  wx = static_cast<int>(fit.offsetX + (vx + 0.5) * fit.scale);
  wy = static_cast<int>(fit.offsetY + (vy + 0.5) * fit.scale);
}
