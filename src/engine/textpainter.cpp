// textpainter.cpp -- SDL2_ttf text: the outline pass in black, the letters in white over it.
#include "engine/textpainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/libraryerror.h"

namespace {
// Text drawn each frame (times, menus) repeats; past this many the oldest go.
constexpr size_t cacheLimit = 512;
}  // namespace

bool TextPainter::Open(SDL_Renderer* renderer, const std::string& fontFile, std::string& error) {
  Close();
  renderer_ = renderer;
  if (fontFile.empty()) return true;
  // Sizes open lazily; one open now tells a damaged file apart before any text silently goes missing.
  TTF_Font* probe = TTF_OpenFont(fontFile.c_str(), 12);
  if (!probe) {
    error = LibraryError(TTF_GetError(), "not a font the library can read");
    return false;
  }
  TTF_CloseFont(probe);
  fontFile_ = fontFile;
  return true;
}

void TextPainter::Close() {
  for (auto& [key, rendered] : cache_) SDL_DestroyTexture(rendered.texture);
  cache_.clear();
  for (auto& [size, fonts] : fonts_) {
    if (fonts.fill) TTF_CloseFont(fonts.fill);
    if (fonts.outline) TTF_CloseFont(fonts.outline);
  }
  fonts_.clear();
  renderer_ = nullptr;
  fontFile_.clear();
}

TextPainter::Fonts* TextPainter::FontsFor(int size) {
  auto it = fonts_.find(size);
  if (it != fonts_.end()) return it->second.fill ? &it->second : nullptr;
  Fonts fonts;
  fonts.fill = TTF_OpenFont(fontFile_.c_str(), size);
  fonts.outline = TTF_OpenFont(fontFile_.c_str(), size);
  fonts.outlineWidth = std::max(1, static_cast<int>(std::lround(size / 12.0)));
  if (fonts.outline) TTF_SetFontOutline(fonts.outline, fonts.outlineWidth);
  if (!fonts.fill || !fonts.outline) {
    if (fonts.fill) TTF_CloseFont(fonts.fill);
    if (fonts.outline) TTF_CloseFont(fonts.outline);
    fonts = Fonts();
  }
  Fonts& stored = fonts_[size] = fonts;
  return stored.fill ? &stored : nullptr;
}

TextPainter::Rendered TextPainter::Render(const std::string& text, float size) {
  if (!renderer_ || fontFile_.empty() || text.empty()) return {};
  // Sizes are points at 96 dots per inch, so the em is three quarters of the size in pixels:
  // the game's longest lines of text, placed for that measure, then end inside the view.
  const int pixels = std::clamp(static_cast<int>(std::lround(size * 0.75f)), 1, 512);
  const auto key = std::make_pair(text, pixels);
  auto cached = cache_.find(key);
  if (cached != cache_.end()) return cached->second;

  Fonts* fonts = FontsFor(pixels);
  if (!fonts) return {};
  const SDL_Color white = {255, 255, 255, 255}, black = {0, 0, 0, 255};
  SDL_Surface* outline = TTF_RenderUTF8_Blended(fonts->outline, text.c_str(), black);
  SDL_Surface* fill = TTF_RenderUTF8_Blended(fonts->fill, text.c_str(), white);
  Rendered rendered;
  if (outline && fill) {
    SDL_Rect at = {fonts->outlineWidth, fonts->outlineWidth, fill->w, fill->h};
    SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(fill, nullptr, outline, &at);
    rendered.texture = SDL_CreateTextureFromSurface(renderer_, outline);
    rendered.width = outline->w;
    rendered.height = outline->h;
  }
  if (outline) SDL_FreeSurface(outline);
  if (fill) SDL_FreeSurface(fill);
  if (!rendered.texture) return {};
  if (cache_.size() >= cacheLimit) {
    for (auto& [k, r] : cache_) SDL_DestroyTexture(r.texture);
    cache_.clear();
  }
  cache_[key] = rendered;
  return rendered;
}
