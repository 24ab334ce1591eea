// gamexengine_draw.cpp -- GameX's drawing: images, rotation, tiles, rectangles, text, screen copies.
#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/enginecore.h"

namespace {

// Positions come from level files, which may hold any number: conversions to int saturate far
// outside the view (and leave room for the arithmetic that follows) instead of overflowing.
constexpr double placeLimit = 1 << 28;

int Saturate(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp(v, -placeLimit, placeLimit));
}

int Floor(float v) { return Saturate(std::floor(static_cast<double>(v))); }


// Tiling a view with pictures this small would mean millions of draws; nothing the game draws is.
constexpr float minTileSide = 1.0f;

// The trace's record of a draw, made only while tracing: the draws themselves stay cheap.
DrawTraceEntry Entry(const char* op, const DrawSettings& s, ImageX* image, float x, float y) {
  DrawTraceEntry e;
  e.op = op;
  e.image = image ? image->Name() : "VIEWPORT";
  e.hasSource = s.hasSource;
  e.srcX1 = s.srcX1;
  e.srcY1 = s.srcY1;
  e.srcX2 = s.srcX2;
  e.srcY2 = s.srcY2;
  e.fx = x;
  e.fy = y;
  e.x = Floor(x);
  e.y = Floor(y);
  e.flags = s.flags;
  e.angle = s.angle;
  e.scaleX = s.scaleX;
  e.scaleY = s.scaleY;
  for (int i = 0; i < 4; ++i) e.colors[i] = s.colors[i];
  return e;
}

// Records the draw when tracing and says whether it goes ahead; `complete` adds what the entry
// of this kind of draw holds beyond the settings.
template <typename Complete>
bool Begin(EngineCore& core, const char* op, const DrawSettings& s, ImageX* image, float x, float y,
           Complete complete) {
  const bool refused = core.Refuses();
  if (core.Tracing()) {
    DrawTraceEntry e = Entry(op, s, image, x, y);
    complete(e);
    e.target = core.TargetName();
    e.refused = refused;
    core.Record(e);
  }
  return !refused && core.ReadyToDraw();
}

bool Begin(EngineCore& core, const char* op, const DrawSettings& s, ImageX* image, float x, float y) {
  return Begin(core, op, s, image, x, y, [](DrawTraceEntry&) {});
}


// The part of the picture drawn: the source part when one is set, else the whole picture.
CanvasRect SourceOf(const DrawSettings& s, const ImageX::Impl& image) {
  if (!s.hasSource) return {0, 0, static_cast<float>(image.width), static_cast<float>(image.height)};
  return {static_cast<float>(s.srcX1), static_cast<float>(s.srcY1), static_cast<float>(s.srcX2 - s.srcX1),
          static_cast<float>(s.srcY2 - s.srcY1)};
}

// Where the part lands: at the floored point, or centred on it, at the draw scale.
CanvasRect PlaceOf(const DrawSettings& s, const CanvasRect& src, int px, int py) {
  const int w = Saturate(std::round(static_cast<double>(src.w) * s.scaleX));
  const int h = Saturate(std::round(static_cast<double>(src.h) * s.scaleY));
  const bool centred = (s.flags & DrawCentered) != 0;
  const int x = centred ? px - w / 2 : px;
  const int y = centred ? py - h / 2 : py;
  return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
}

void DrawPicture(EngineCore& core, const char* op, ImageX* image, float x, float y, const DrawSettings& s) {
  if (!image) {
    // The screen drawn into an image: a capture. Into the screen itself it has nothing to do.
    if (!Begin(core, "capture", s, image, x, y) || !core.Destination()) return;
    const float w = static_cast<float>(core.canvas.Width()) * s.scaleX;
    const float h = static_cast<float>(core.canvas.Height()) * s.scaleY;
    core.canvas.CopyExact(core.canvas.Screen(), {static_cast<float>(Floor(x)), static_cast<float>(Floor(y)), w, h});
    return;
  }
  ImageX::Impl& picture = *image->impl();
  // An invisible draw shows nothing: a parked picture need not be decoded for it.
  core.ReadyImage(picture, !s.Invisible());
  if (!Begin(core, op, s, image, x, y) || !picture.texture) return;
  const CanvasRect src = SourceOf(s, picture);
  if (src.w <= 0 || src.h <= 0) return;
  core.canvas.DrawTexture(picture.texture, src, PlaceOf(s, src, Floor(x), Floor(y)), s);
}

}  // namespace

void GameXEngine::DrawImage(ImageX* image, float x, float y) {
  EngineCore& core = Core();
  DrawPicture(core, "image", image, x, y, core.TakeSettings());
}

void GameXEngine::DrawImageRotated(ImageX* image, float x, float y, float degrees, float scale) {
  EngineCore& core = Core();
  DrawSettings s = core.TakeSettings();
  s.angle = degrees;
  s.scaleX = s.scaleY = scale;
  DrawPicture(core, "rotated", image, x, y, s);
}

void GameXEngine::FillRect(int x1, int y1, int x2, int y2) {
  EngineCore& core = Core();
  const DrawSettings s = core.TakeSettings();
  auto corners = [x2, y2](DrawTraceEntry& e) {
    e.image.clear();
    e.x2 = x2;
    e.y2 = y2;
  };
  if (!Begin(core, "fill", s, nullptr, static_cast<float>(x1), static_cast<float>(y1), corners)) return;
  const int left = std::min(x1, x2), top = std::min(y1, y2);
  // Corners from opposite ends of the int range are further apart than an int reaches.
  const double width = std::fabs(static_cast<double>(x2) - x1), height = std::fabs(static_cast<double>(y2) - y1);
  const CanvasRect rect = {static_cast<float>(left), static_cast<float>(top), static_cast<float>(width),
                           static_cast<float>(height)};
  core.canvas.Fill(rect, s);
}

void GameXEngine::DrawOutlinedText(const char* text, float x, float y, float size) {
  EngineCore& core = Core();
  DrawSettings s = core.TakeSettings();
  const std::string line = text ? text : "";
  auto words = [&line, size](DrawTraceEntry& e) {
    e.image.clear();
    e.text = line;
    e.size = size;
  };
  if (!Begin(core, "text", s, nullptr, x, y, words)) return;
  const TextPainter::Rendered rendered = core.text.Render(line, size);
  if (!rendered.texture) return;
  // Text is neither turned, scaled nor mirrored; the colours tint the letters, the outline stays black.
  s.angle = 0;
  s.flags &= ~DrawMirrored;
  const bool centred = (s.flags & DrawCentered) != 0;
  const float top = static_cast<float>(centred ? Floor(y) - rendered.height / 2 : Floor(y));
  const CanvasRect src = {0, 0, static_cast<float>(rendered.width), static_cast<float>(rendered.height)};
  const CanvasRect dst = {static_cast<float>(Floor(x)), top, src.w, src.h};
  core.canvas.DrawTexture(rendered.texture, src, dst, s);
  core.Aim();
}

void GameXEngine::DrawTiled(ImageX* image) { DrawTiled(image, 0, 0, TILE_UNSET, TILE_UNSET); }

void GameXEngine::DrawTiled(ImageX* image, float x, float y, float centreX, float centreY) {
  EngineCore& core = Core();
  const DrawSettings s = core.TakeSettings();
  if (!image) {
    Begin(core, "tiled", s, image, x, y);
    return;
  }
  ImageX::Impl& picture = *image->impl();
  core.ReadyImage(picture);
  if (!Begin(core, "tiled", s, image, x, y) || !picture.texture) return;
  const CanvasRect src = SourceOf(s, picture);
  const float tw = src.w * s.scaleX, th = src.h * s.scaleY;
  if (tw < minTileSide || th < minTileSide) return;
  // The grid through (x + offset, y + offset), from the first column and row that reach the view.
  const double ox = static_cast<double>(x) + s.tileDX, oy = static_cast<double>(y) + s.tileDY;
  if (!std::isfinite(ox) || !std::isfinite(oy)) return;
  // fmod is exact, so a far-off offset still starts the grid just left of and above the view.
  const float startX = static_cast<float>(std::fmod(ox, tw) - (std::fmod(ox, tw) > 0 ? tw : 0));
  const float startY = static_cast<float>(std::fmod(oy, th) - (std::fmod(oy, th) > 0 ? th : 0));
  DrawSettings tile = s;
  tile.flags &= ~DrawCentered;
  tile.angle = 0;
  const float viewW = static_cast<float>(core.canvas.Width()), viewH = static_cast<float>(core.canvas.Height());
  for (float ty = startY; ty < viewH; ty += th) {
    for (float tx = startX; tx < viewW; tx += tw) {
      const CanvasRect dst = {std::floor(tx), std::floor(ty), std::floor(tx + tw) - std::floor(tx),
                              std::floor(ty + th) - std::floor(ty)};
      core.canvas.DrawTexture(picture.texture, src, dst, tile);
    }
  }
}

void GameXEngine::ClearScreen() {
  EngineCore& core = Core();
  const DrawSettings s = core.TakeSettings();
  // Allowed in a step too, and always the screen: the title's new-game choice clears it from GameRun.
  if (core.Tracing()) {
    DrawTraceEntry e = Entry("clear", s, nullptr, 0, 0);
    e.image.clear();
    e.target = "VIEWPORT";
    core.Record(e);
  }
  core.canvas.Clear(nullptr);
}

void GameXEngine::SetDrawDestination(ImageX* image) { Core().SetDestination(image); }
