// canvas.h -- the SDL renderer and the persistent 800 x 600 screen it draws into.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "engine/drawsettings.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Surface;
struct SDL_Rect;

// A rectangle in float pixels of the destination.
struct CanvasRect {
  float x = 0, y = 0, w = 0, h = 0;
};

class Canvas {
 public:
  // No window: the software renderer over a surface of its own; same pixels on every machine.
  bool OpenHeadless(int width, int height);
  // A window's renderer, in a fallback chain that ends with the software renderer.
  bool OpenWindow(SDL_Window* window, int width, int height, bool vsync);
  void Close();
  bool IsOpen() const { return renderer_ != nullptr; }
  SDL_Renderer* Renderer() const { return renderer_; }
  SDL_Texture* Screen() const { return screen_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Makes `target` (nullptr: the screen) the destination of the following calls.
  void UseTarget(SDL_Texture* target);
  // `opaque`: the screen's own format, 8 bits a channel and no alpha plane (the game's 16-bit
  // images); else with an alpha plane.
  SDL_Texture* CreateTarget(int width, int height, bool opaque);
  SDL_Texture* CreateStatic(SDL_Surface* argbSurface);

  // Draws texture part `src` into `dst`, turned and coloured by `s`.
  void DrawTexture(SDL_Texture* texture, const CanvasRect& src, const CanvasRect& dst,
                   const DrawSettings& s);
  // Destroys an image's texture with what was made from it, so a new texture at the same address
  // never shows an old picture.
  void DestroyTexture(SDL_Texture* texture);
  // Lets go of what is kept made from a texture, the texture itself staying: its next draws are
  // as a new picture's.
  void DropKept(SDL_Texture* texture);
  // Copies a texture unblended (a screen capture).
  void CopyExact(SDL_Texture* texture, const CanvasRect& dst);
  void Fill(const CanvasRect& dst, const DrawSettings& s);
  void Clear(SDL_Texture* target);  // black

  // Pixels as 0xAARRGGBB; a target texture of `width` x `height` (nullptr: the screen).
  bool ReadPixels(SDL_Texture* texture, int width, int height, std::vector<uint32_t>& argb);
  bool WritePixels(SDL_Texture* texture, int width, int height, const std::vector<uint32_t>& argb);
  // Mixes every pixel of a target toward its weighted grey, keeping `share` of each channel's
  // colour. Mixes that follow one another on an unchanged picture keep their fractions, so ten
  // small steps lose what ten steps should.
  bool MixTowardGrey(SDL_Texture* texture, int width, int height, const float share[3]);

  // Bytes held by kept pictures (transforms and screen-format copies), and their budget.
  int64_t KeptBytes() const { return transformBytes_; }
  static int64_t KeptBudget();
  // Of those, the copies in the screen's format, and their own budget.
  int64_t ScreenCopyBytes() const { return screenCopyBytes_; }
  static int64_t ScreenCopyBudget();

  // Window only: the screen scaled into the window, letterboxed, optionally dimmed.
  void Present(bool dimmed);
  // Frames presented since the window opened.
  uint64_t Presented() const { return presented_; }
  // Maps window pixels back to view pixels (the inverse of Present's letterbox).
  void WindowToView(int wx, int wy, int& vx, int& vy) const;
  void ViewToWindow(int vx, int vy, int& wx, int& wy) const;

 private:
  // The last step of either way of opening: the screen made ready as the destination.
  bool Opened();
  // The view scaled to the window's size, its aspect kept, and centred: the scale and the view's corner.
  struct Fit {
    double scale, offsetX, offsetY;
  };
  Fit FitInWindow() const;
  // The software renderer turns, mirrors and scales a picture anew on every draw, allocating as it
  // goes; sprites are drawn the same way frame after frame, so the result is kept and blitted.
  struct TransformKey {
    SDL_Texture* texture;
    int srcX, srcY, srcW, srcH, dstW, dstH;
    float angle;
    bool mirrored, nearest;
    bool inScreenFormat;  // an opaque picture's copy, for plain copies without a conversion
    bool operator<(const TransformKey& o) const {
      return std::tie(texture, srcX, srcY, srcW, srcH, dstW, dstH, angle, mirrored, nearest, inScreenFormat) <
             std::tie(o.texture, o.srcX, o.srcY, o.srcW, o.srcH, o.dstW, o.dstH, o.angle, o.mirrored, o.nearest,
                      o.inScreenFormat);
    }
  };
  struct Transformed {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;  // the turned picture's bounding box, cut to what shows
    int offsetX = 0, offsetY = 0;  // where the unturned rectangle lies inside the uncut box
    int cutX = 0, cutY = 0;        // where the cut lies inside the uncut box
    uint64_t lastUse = 0;
  };
  static int64_t BytesOf(const Transformed& t) { return static_cast<int64_t>(t.width) * t.height * 4; }
  const Transformed* Transform(SDL_Texture* texture, const CanvasRect& src, const CanvasRect& dst,
                               const DrawSettings& s);
  // An opaque picture, or its kept transform, in the screen's own format: SDL copies a picture
  // unconverted only when the formats match. Kept from its second draw on, within the budget;
  // until then the kept transform (or nullptr), or for an untransformed picture nullptr.
  const Transformed* InScreenFormat(SDL_Texture* texture, const CanvasRect& src, const CanvasRect& dst,
                                    const DrawSettings& s, bool transformed);
  // Cuts a transform to its pixels that are not fully clear: blended or added, a clear pixel
  // leaves the destination as it was, and a turned sprite's box is mostly corners.
  void CutToVisible(Transformed& t);
  // The part of a static picture that is not fully clear (empty: none), once known; nullptr
  // before its second draw.
  const SDL_Rect* VisiblePart(SDL_Texture* texture);
  static TransformKey KeyOf(SDL_Texture* texture, const CanvasRect& src, const CanvasRect& dst, const DrawSettings& s,
                            bool inScreenFormat);
  // What is kept under the key, now the most recently used; nullptr when nothing is.
  const Transformed* Kept(const TransformKey& key);
  // True once the key was asked for before (or is kept); the first time it is only noted.
  bool SeenBefore(const TransformKey& key);
  // Drops the least recently used kept pictures until `bytes` more fit in the budget.
  // `spared` is never dropped; a screen copy also makes room in the copies' own budget.
  void MakeRoom(int64_t bytes, const Transformed* spared, bool screenCopy);
  void Drop(std::map<TransformKey, Transformed>::iterator kept);
  // Keeps a made picture under its key.
  const Transformed* Keep(const TransformKey& key, Transformed t);
  void TargetSize(int& width, int& height) const;
  // Cuts an upright dst to the destination's bounds and src to the part that lands there; false
  // when nothing lands.
  bool CutToTarget(CanvasRect& src, CanvasRect& dst, bool mirrored) const;
  // Draws only the part of the turned rectangle that lands on the destination, as triangles;
  // texture nullptr: filled with the colours.
  void DrawCut(SDL_Texture* texture, const CanvasRect& src, const CanvasRect& dst, float degrees, bool mirrored,
               const DrawSettings& s);
  void Forget(SDL_Texture* texture);
  void DropTransforms();
  void Letterbox(int& x, int& y, int& w, int& h) const;
  // Multiplies the destination inside `bounds` by the draw as it looks over white, that is by
  // 1 - a + a x colour; `draw` makes the draw with the settings it is given.
  void DrawMultiplied(CanvasRect bounds, const DrawSettings& s, const std::function<void(const DrawSettings&)>& draw);
  // A whole-screen opaque picture faded in by its alpha: true when drawn here, with the fractions
  // SDL's blend would drop.
  bool FadeOntoScreen(SDL_Texture* texture, const CanvasRect& src, const CanvasRect& dst, const DrawSettings& s);
  // An opaque picture drawn as it is: blending would only give the picture again.
  bool PlainCopy(SDL_Texture* texture, const DrawSettings& s) const;

  std::map<TransformKey, Transformed> transforms_;
  // Seen once so far: a picture is kept from its second draw on, so a turn that changes in every
  // frame (a needle, a draining dial) never fills the store.
  std::map<TransformKey, bool> seenOnce_;
  std::map<TransformKey, bool> seenOnceInScreenFormat_;
  uint64_t transformUses_ = 0;
  int64_t transformBytes_ = 0;
  int64_t screenCopyBytes_ = 0;

  // A mixed picture's channels before rounding, and the pixels they were rounded to.
  struct Unrounded {
    std::vector<float> rgb;
    std::vector<uint32_t> shown;
  };
  std::map<SDL_Texture*, Unrounded> unrounded_;
  SDL_Texture* scratch_ = nullptr;  // a multiplied draw over white
  int scratchW_ = 0, scratchH_ = 0;
  std::map<SDL_Texture*, bool> opaque_;  // static pictures without a transparent pixel
  std::map<SDL_Texture*, SDL_Rect> visible_;  // see VisiblePart; width -1: drawn once so far
  // The screen's channels in 1/256 of a level while fades blend onto it, and what they showed.
  std::vector<uint16_t> fine_;
  std::vector<uint32_t> fineShown_;
  SDL_Texture* fadeSource_ = nullptr;

  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* backing_ = nullptr;  // headless only
  SDL_Window* window_ = nullptr;
  SDL_Texture* screen_ = nullptr;
  SDL_Texture* target_ = nullptr;
  uint32_t screenFormat_ = 0;  // 0: none known
  int width_ = 0, height_ = 0;
  uint64_t presented_ = 0;
};
