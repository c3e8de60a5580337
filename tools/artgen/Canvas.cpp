/*
 * Wraps a cairo image surface and its context for flat drawing and PNG output. Circle, RoundRect
 * and Polygon only add to the current path; Fill or FillOutlined then paints everything gathered
 * and clears it. Limb adds its line and strokes at once, so it should start with an empty path.
 */
#include "Canvas.h"

#include <cmath>
#include <cstdint>

#include <fmt/core.h>

#include "ArtError.h"

namespace artgen {

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        // A destructor does not run when its constructor throws, so the surface is released here.
        cairo_surface_destroy(surface_);
        throw ArtError(fmt::format("cannot make a {}x{} picture", width, height));
    }
    cr_ = cairo_create(surface_);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::Fill(Rgb c, double alpha) {
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, alpha);
    cairo_fill(cr_);
}

void Canvas::FillOutlined(Rgb c, Rgb outline, double lineWidth, double alpha) {
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, alpha);
    // Keeps the path for the stroke below, which is centred on it: half of the line width lies
    // outside the filled shape.
    cairo_fill_preserve(cr_);
    cairo_set_source_rgba(cr_, outline.r, outline.g, outline.b, alpha);
    cairo_set_line_width(cr_, lineWidth);
    cairo_stroke(cr_);
}

// The round caps reach width / 2 past both ends: a limb from y = 0 to 10 with width 4 covers -2 to
// 12.
void Canvas::Limb(double x0, double y0, double x1, double y1, double width, Rgb c, double alpha) {
    cairo_move_to(cr_, x0, y0);
    cairo_line_to(cr_, x1, y1);
    cairo_set_line_width(cr_, width);
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, alpha);
    cairo_stroke(cr_);
}

void Canvas::Circle(double x, double y, double radius) {
    // Without a new sub-path cairo would draw a line from the last point to the start of the arc.
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x, y, radius, 0, 2 * M_PI);
    cairo_close_path(cr_);
}

void Canvas::RoundRect(double x, double y, double w, double h, double radius) {
    // A radius over half the shorter side would make the corners overlap: 40x10 with radius 8 uses
    // 5.
    const double r = std::min(radius, std::min(std::abs(w), std::abs(h)) / 2);
    cairo_new_sub_path(cr_);
    // cairo joins successive arcs with straight lines, which form the sides.
    cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr_);
}

void Canvas::Polygon(std::initializer_list<std::pair<double, double>> points) {
    bool first = true;
    for (const auto& [x, y] : points) {
        if (first) cairo_move_to(cr_, x, y);
        else cairo_line_to(cr_, x, y);
        first = false;
    }
    cairo_close_path(cr_);
}

void Canvas::WritePng(const std::filesystem::path& file) {
    cairo_surface_flush(surface_);
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) throw ArtError(fmt::format("{}: cannot make the folder: {}", file.parent_path().string(), ec.message()));
    const cairo_status_t status = cairo_surface_write_to_png(surface_, file.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        throw ArtError(fmt::format("{}: cannot be written: {}", file.string(), cairo_status_to_string(status)));
    }
}

bool Canvas::HasInk() {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y) {
        // The stride is in bytes and may exceed four per pixel, so rows are found by byte offset.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width_; ++x) {
            // ARGB32 keeps alpha in the top 8 bits of each native 32-bit pixel.
            if (row[x] >> 24) return true;
        }
    }
    return false;
}

}  // namespace artgen
