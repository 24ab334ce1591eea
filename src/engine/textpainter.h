// textpainter.h -- outlined text in the engine's font, made into textures and kept for reuse.
#pragma once

#include <map>
#include <string>
#include <utility>

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

class TextPainter {
 public:
  struct Rendered {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };

  // `fontFile` empty or unreadable as a font: no font, and text draws nothing. False with `error`
  // set when the file is there but is no font.
  bool Open(SDL_Renderer* renderer, const std::string& fontFile, std::string& error);
  void Close();
  bool HasFont() const { return !fontFile_.empty(); }
  // White letters with a black outline, `size` pixels high; nullptr texture for empty text.
  Rendered Render(const std::string& text, float size);

 private:
  struct Fonts {
    _TTF_Font* fill = nullptr;
    _TTF_Font* outline = nullptr;
    int outlineWidth = 1;
  };
  Fonts* FontsFor(int size);

  SDL_Renderer* renderer_ = nullptr;
  std::string fontFile_;
  std::map<int, Fonts> fonts_;
  std::map<std::pair<std::string, int>, Rendered> cache_;
};
