#pragma once

#include <filesystem>
#include <initializer_list>
#include <utility>

#include <cairo.h>

#include "Palette.h"

namespace artgen {

// One picture being drawn: an ARGB cairo surface plus the few flat-vector shapes every picture
// is made of. Coordinates are whatever transform the caller set on context().
class Canvas final {
public:
    // Throws ArtError when cairo cannot make a surface of this size.
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* context() { return cr_; }
    int width() const { return width_; }
    int height() const { return height_; }

    void Fill(Rgb colour, double alpha = 1.0);
    // Fills the current path and strokes it with a thin darker edge, the style's outline.
    void FillOutlined(Rgb colour, Rgb outline, double lineWidth, double alpha = 1.0);
    // A thick round-capped line: arms, legs, shafts.
    void Limb(double x0, double y0, double x1, double y1, double width, Rgb colour, double alpha = 1.0);
    void Circle(double x, double y, double radius);
    void RoundRect(double x, double y, double w, double h, double radius);
    void Polygon(std::initializer_list<std::pair<double, double>> points);

    // Creates the folders; throws ArtError naming the file when it cannot be written.
    void WritePng(const std::filesystem::path& file);
    // True when some pixel is not fully transparent.
    bool HasInk();

private:
    int width_ = 0;
    int height_ = 0;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
};

}  // namespace artgen
