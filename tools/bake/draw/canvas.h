// canvas.h -- a picture being drawn: a Cairo image surface with the shape, gradient, path and
// outlined-text calls every baked picture is made of.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "draw/color.h"
#include "draw/paint.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

struct Point {
  double x = 0, y = 0;
};

enum class Align { Left, Center, Right };

struct TextStyle {
  double sizePx = 24;  // the font's absolute size in pixels
  bool bold = true;
  Color fill = Color(1, 1, 1);
  Color outline = Color(0, 0, 0);
  double outlineWidth = 2;  // pixels outside the glyphs; 0 for none
  Align align = Align::Left;
  int wrapWidth = -1;  // pixels; -1 keeps each line whole
  std::string family = "DejaVu Sans";
};

class Canvas {
 public:
  // A fully transparent picture: every pixel is set, none is left uninitialised.
  Canvas(int width, int height);
  // Wraps premultiplied 8-bit RGBA rows (what libtiff's RGBA reader gives).
  static Canvas fromPremultipliedRGBA(int width, int height, const std::vector<uint8_t>& rgba);
  Canvas(Canvas&& other) noexcept;
  Canvas& operator=(Canvas&& other) noexcept;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas();

  int width() const { return width_; }
  int height() const { return height_; }
  // For drawing that the calls below do not cover.
  cairo_t* cr() const { return cr_; }

  // Transform and clip state, kept on a stack.
  void save();
  void restore();
  void translate(double x, double y);
  void rotate(double degrees);  // clockwise on the picture, y pointing down
  void scale(double sx, double sy);
  void clipRect(double x, double y, double w, double h);
  void clipPath();  // clips to the current path and clears it

  // Paths. Each shape call adds to the current path; fill/stroke consume it.
  void newPath();
  void moveTo(double x, double y);
  void lineTo(double x, double y);
  void curveTo(double x1, double y1, double x2, double y2, double x3, double y3);
  void closePath();
  void rect(double x, double y, double w, double h);
  // The bottom corners take `bottomRadius` when it is given.
  void roundedRect(double x, double y, double w, double h, double radius, double bottomRadius = -1);
  void circle(double cx, double cy, double r);
  void ellipse(double cx, double cy, double rx, double ry);
  void arc(double cx, double cy, double r, double fromDegrees, double toDegrees);
  void polygon(const std::vector<Point>& points);
  // Starts a new path of one curve from `from` to `to`, closed by its chord when `closed`.
  void curvePath(Point from, Point c1, Point c2, Point to, bool closed);
  // A smooth curve through every point (Catmull-Rom), closed or open.
  void smoothPath(const std::vector<Point>& points, bool closed);

  void fill(const Paint& paint);
  void fillPreserve(const Paint& paint);
  void stroke(const Color& color, double width);
  void strokePreserve(const Color& color, double width);
  // Fills the path and inks its outline: the look of every sprite part.
  void fillAndOutline(const Paint& paint, const Color& outline, double outlineWidth);
  void fillAll(const Paint& paint);
  // Erases the path to transparent.
  void erase();

  // A thick line with round ends, inked: arms, legs, handles.
  void limb(Point a, Point b, double width, const Paint& paint, const Color& outline,
            double outlineWidth);
  void line(Point a, Point b, const Color& color, double width);

  // Outlined text; (x, y) is the top of the first line at the alignment point.
  void text(const std::string& utf8, const TextStyle& style, double x, double y);
  // Width and height of the text's ink box, outline included.
  Point measureText(const std::string& utf8, const TextStyle& style) const;

  // Draws another picture with its top-left corner at (x, y), scaled about that corner.
  void drawCanvas(const Canvas& source, double x, double y, double scale = 1.0,
                  double opacity = 1.0);

  // A picture of `colour` covering every pixel within `radius` of an inked pixel of this one: an
  // outline around the whole figure, drawn under it.
  Canvas silhouetteOutline(double radius, const Color& colour) const;
  // Straight (not premultiplied) 8-bit RGBA, row after row.
  std::vector<uint8_t> straightRGBA() const;
  // One pixel's straight RGBA, for tests and checks.
  Color pixel(int x, int y) const;

 private:
  int width_ = 0, height_ = 0;
  cairo_surface_t* surface_ = nullptr;
  cairo_t* cr_ = nullptr;
};
