// gamexengine_draw.cpp -- GameX's drawing: images, rotation, tiles, rectangles, text, screen copies.
#include <SDL.h>

#include <cmath>

#include "engine/enginecore.h"

namespace {

// Tiling a view with pictures this small would mean millions of draws; nothing the game draws is.
constexpr float minTileSide = 1.0f;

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
  e.x = static_cast<int>(std::floor(x));
  e.y = static_cast<int>(std::floor(y));
  e.flags = s.flags;
  e.angle = s.angle;
  e.scaleX = s.scaleX;
  e.scaleY = s.scaleY;
  for (int i = 0; i < 4; ++i) e.colors[i] = s.colors[i];
  return e;
}

// The part of the picture drawn: the source part when one is set, else the whole picture.
CanvasRect SourceOf(const DrawSettings& s, const ImageX::Impl& image) {
  if (!s.hasSource) return {0, 0, static_cast<float>(image.width), static_cast<float>(image.height)};
  return {static_cast<float>(s.srcX1), static_cast<float>(s.srcY1), static_cast<float>(s.srcX2 - s.srcX1),
          static_cast<float>(s.srcY2 - s.srcY1)};
}

// Where the part lands: at the floored point, or centred on it, at the draw scale.
CanvasRect PlaceOf(const DrawSettings& s, const CanvasRect& src, int px, int py) {
  const int w = static_cast<int>(std::lround(src.w * s.scaleX));
  const int h = static_cast<int>(std::lround(src.h * s.scaleY));
  const bool centred = (s.flags & DrawCentered) != 0;
  const int x = centred ? px - w / 2 : px;
  const int y = centred ? py - h / 2 : py;
  return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
}

void DrawPicture(EngineCore& core, const char* op, ImageX* image, float x, float y, const DrawSettings& s) {
  DrawTraceEntry e = Entry(op, s, image, x, y);
  if (!image) {
    e.op = "capture";
    if (!core.Permit(e) || !core.Destination()) return;
    const float w = static_cast<float>(core.canvas.Width()) * s.scaleX;
    const float h = static_cast<float>(core.canvas.Height()) * s.scaleY;
    core.canvas.CopyExact(core.canvas.Screen(), {static_cast<float>(e.x), static_cast<float>(e.y), w, h});
    return;
  }
  ImageX::Impl& picture = *image->impl();
  core.ReadyImage(picture);
  if (!core.Permit(e) || !picture.texture) return;
  const CanvasRect src = SourceOf(s, picture);
  if (src.w <= 0 || src.h <= 0) return;
  core.canvas.DrawTexture(picture.texture, src, PlaceOf(s, src, e.x, e.y), s);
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
  DrawTraceEntry e = Entry("fill", s, nullptr, static_cast<float>(x1), static_cast<float>(y1));
  e.image.clear();
  e.x2 = x2;
  e.y2 = y2;
  if (!core.Permit(e)) return;
  const int left = std::min(x1, x2), top = std::min(y1, y2);
  const CanvasRect rect = {static_cast<float>(left), static_cast<float>(top),
                           static_cast<float>(std::abs(x2 - x1)), static_cast<float>(std::abs(y2 - y1))};
  core.canvas.Fill(rect, s);
}

void GameXEngine::DrawOutlinedText(const char* text, float x, float y, float size) {
  EngineCore& core = Core();
  DrawSettings s = core.TakeSettings();
  DrawTraceEntry e = Entry("text", s, nullptr, x, y);
  e.image.clear();
  e.text = text ? text : "";
  e.size = size;
  if (!core.Permit(e)) return;
  const TextPainter::Rendered rendered = core.text.Render(e.text, size);
  if (!rendered.texture) return;
  // Text is neither turned, scaled nor mirrored; the colours tint the letters, the outline stays black.
  s.angle = 0;
  s.flags &= ~DrawMirrored;
  const bool centred = (s.flags & DrawCentered) != 0;
  const float top = centred ? static_cast<float>(e.y - rendered.height / 2) : static_cast<float>(e.y);
  const CanvasRect src = {0, 0, static_cast<float>(rendered.width), static_cast<float>(rendered.height)};
  const CanvasRect dst = {static_cast<float>(e.x), top, src.w, src.h};
  core.canvas.DrawTexture(rendered.texture, src, dst, s);
  core.Aim();
}

void GameXEngine::DrawTiled(ImageX* image) { DrawTiled(image, 0, 0, TILE_UNSET, TILE_UNSET); }

void GameXEngine::DrawTiled(ImageX* image, float x, float y, float centreX, float centreY) {
  EngineCore& core = Core();
  const DrawSettings s = core.TakeSettings();
  DrawTraceEntry e = Entry("tiled", s, image, x, y);
  if (!image) {
    core.Permit(e);
    return;
  }
  ImageX::Impl& picture = *image->impl();
  core.ReadyImage(picture);
  if (!core.Permit(e) || !picture.texture) return;
  const CanvasRect src = SourceOf(s, picture);
  const float tw = src.w * s.scaleX, th = src.h * s.scaleY;
  if (tw < minTileSide || th < minTileSide) return;
  // The grid through (x + offset, y + offset), from the first column and row that reach the view.
  const float ox = x + s.tileDX, oy = y + s.tileDY;
  const float startX = ox - std::ceil(ox / tw) * tw;
  const float startY = oy - std::ceil(oy / th) * th;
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
  DrawTraceEntry e = Entry("clear", s, nullptr, 0, 0);
  e.image.clear();
  e.target = "VIEWPORT";
  // Allowed in a step too, and always the screen: the title's new-game choice clears it from GameRun.
  core.Record(e);
  core.canvas.Clear(nullptr);
}

void GameXEngine::SetDrawDestination(ImageX* image) { Core().SetDestination(image); }
