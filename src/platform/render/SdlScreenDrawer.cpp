/*
 * Turns UI rects, given in screen pixels with y running up, into textured quads and triangles in
 * output pixels with y running down, and hands them to the painter in the order of the calls.
 * Begin stores the scale and output height that the later conversions read, so it has to come
 * before the SetClip and Draw calls of a frame whose output changed. Draw settles the tint, takes
 * a picture or line image from a cache, finds the output rect and passes it to the helper for that
 * kind of image. The vertex and index vectors are members, cleared for each radial fill but
 * keeping their storage.
 */
#include "platform/render/SdlScreenDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Rect.h"
#include "platform/render/SdlImage.h"
#include "platform/render/SdlPainter.h"
#include "platform/render/SdlTextCache.h"
#include "platform/render/SdlTextureCache.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

// Clamping comes before scaling, so a component outside 0 to 1 cannot wrap round when narrowed to
// a byte: 1.2 gives 255, and 0.5 gives 127.5, rounded to 128.
SDL_Color ToSdl(Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

SDL_FRect Whole(const SdlImage& picture) {
    return {0.0f, 0.0f, static_cast<float>(picture.width), static_cast<float>(picture.height)};
}

// Where a direction (degrees, counter-clockwise from the right, y up) leaves the square [-1, 1]².
SDL_FPoint OnSquare(double degrees) {
    const double r = degrees * static_cast<double>(Mathf::Deg2Rad);
    const double c = std::cos(r);
    const double s = std::sin(r);
    // Dividing by the larger of the two puts that coordinate on the square's edge: 45 degrees
    // gives (1, 1), 30 degrees about (1, 0.58). The larger one is never below about 0.7, so the
    // division holds for every angle.
    const double m = std::max(std::fabs(c), std::fabs(s));
    return {static_cast<float>(c / m), static_cast<float>(s / m)};
}

// Whether a rect's lower or left edge leans, or it stands on its head (half a turn); a turn left
// over from a spin that came back round to upright, less than a thousandth of a pixel, is upright.
bool Turned(const std::array<Vector3, 4>& corners) {
    constexpr float kLean = 1e-3f;
    const bool leans = std::fabs(corners[1].y - corners[0].y) > kLean || std::fabs(corners[3].x - corners[0].x) > kLean;
    // Both edges must run backwards to count as half a turn. A rect mirrored along one axis
    // reverses only one of them and still counts as upright.
    return leans || (corners[1].x < corners[0].x && corners[3].y < corners[0].y);
}

}  // namespace

SdlScreenDrawer::SdlScreenDrawer(SdlPainter& painter, SdlTextureCache& pictures, SdlTextCache& texts)
    : painter_(painter), pictures_(pictures), texts_(texts) {}

// Leaves the clip state alone: a clip set under the old scale stays in force until the next
// SetClip.
void SdlScreenDrawer::Begin(float scaleX, float scaleY, float outputHeight) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    outputHeight_ = outputHeight;
}

void SdlScreenDrawer::SetClip(const Rect* screenRect) {
    if (!screenRect) {
        if (clipped_) painter_.SetClip(nullptr);
        clipped_ = false;
        return;
    }
    // Whole output pixels whose centres lie inside the rect.
    const int left = static_cast<int>(std::lround(screenRect->x * scaleX_));
    // Each edge is rounded by itself instead of rounding a width, so two rects that share an edge
    // also share its pixel boundary. Edges at 10.4 and 20.6 become 10 and 21.
    const int right = static_cast<int>(std::lround((screenRect->x + screenRect->width) * scaleX_));
    // The flip of y makes the rect's upper edge the clip's top: at scale 1 and output height 100,
    // a rect with y 10 and height 20 gives top 70 and bottom 90.
    const int top = static_cast<int>(std::lround(outputHeight_ - (screenRect->y + screenRect->height) * scaleY_));
    const int bottom = static_cast<int>(std::lround(outputHeight_ - screenRect->y * scaleY_));
    const SDL_Rect clip{left, top, std::max(0, right - left), std::max(0, bottom - top)};
    // An unchanged clip is not sent to the painter again. clipped_ has to be part of the test
    // because clip_ keeps its old value after the clip is lifted.
    if (clipped_ && clip.x == clip_.x && clip.y == clip_.y && clip.w == clip_.w && clip.h == clip_.h) return;
    clipped_ = true;
    clip_ = clip;
    painter_.SetClip(&clip_);
}

// An SDL rect starts at its top left, so y is taken from the upper edge, y + height, before
// flipping.
SDL_FRect SdlScreenDrawer::OutputRectOf(const Rect& r) const {
    return {r.x * scaleX_, outputHeight_ - (r.y + r.height) * scaleY_, r.width * scaleX_, r.height * scaleY_};
}

SDL_FPoint SdlScreenDrawer::OutputPointOf(const Vector3& world) const {
    return {world.x * scaleX_, outputHeight_ - world.y * scaleY_};
}

void SdlScreenDrawer::Quad(const SdlImage& picture, const SDL_FRect& source, const SDL_FRect& rect, Color tint) {
    const float x0 = rect.x, x1 = rect.x + rect.w, y0 = rect.y, y1 = rect.y + rect.h;
    // Corners go lower left, lower right, upper right, upper left as seen on screen, the same
    // order DrawTurned passes. y1 is the lower edge, as output y grows downwards.
    painter_.DrawQuad(picture, source, {SDL_FPoint{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}}, tint);
}

void SdlScreenDrawer::Draw(const Image& image, float groupAlpha) {
    const auto* rectTransform = image.GetComponent<RectTransform>();
    if (!rectTransform) return;
    Color tint = image.drawnColor();
    tint.a *= groupAlpha;
    // Written as a negated comparison so that a NaN alpha is dropped too; the size test below
    // works the same way.
    if (!(tint.a > 0.0f)) return;
    const std::string& sprite = image.drawnSprite();
    const SdlImage& picture = sprite.empty() ? pictures_.white() : pictures_.Picture(sprite);
    const std::array<Vector3, 4> corners = rectTransform->GetWorldCorners();
    // For a turned rect this is the larger upright box around it, which Sliced and Filled images
    // then use as their rect.
    SDL_FRect rect = OutputRectOf(RectTransform::BoxAround(corners));
    if (!(rect.w > 0.0f && rect.h > 0.0f)) return;
    // Has to come before the aspect fit below, which works on the upright box; DrawTurned does its
    // own fit along the turned edges.
    if (image.type() == ImageType::Simple && Turned(corners)) {
        DrawTurned(picture, corners, image.preserveAspect() && !sprite.empty(), tint);
        return;
    }

    if (image.preserveAspect() && image.type() != ImageType::Sliced && !sprite.empty()) {
        const float aspect = static_cast<float>(picture.width) / static_cast<float>(picture.height);
        // The largest width that fits both ways: a 64 x 32 picture in a 100 x 100 rect has aspect
        // 2, so it becomes min(100, 200) = 100 wide and 50 high, moved down 25 to stay centred.
        const float fitted = std::min(rect.w, rect.h * aspect);
        const SDL_FRect fit{rect.x + (rect.w - fitted) * 0.5f, rect.y + (rect.h - fitted / aspect) * 0.5f, fitted,
                            fitted / aspect};
        rect = fit;
    }
    switch (image.type()) {
        case ImageType::Simple:
            Quad(picture, Whole(picture), rect, tint);
            break;
        case ImageType::Sliced:
            // The scale turns canvas units into output pixels for the borders; its absolute value
            // keeps them positive when the image is mirrored.
            DrawSliced(picture, rect, std::fabs(image.transform().lossyScale().x) * scaleX_, tint);
            break;
        case ImageType::Filled:
            DrawFilled(image, picture, rect, tint);
            break;
    }
}

void SdlScreenDrawer::DrawTurned(const SdlImage& picture, const std::array<Vector3, 4>& corners, bool preserveAspect,
                                 Color tint) {
    std::array<SDL_FPoint, 4> at{};
    for (std::size_t i = 0; i < at.size(); ++i) at[i] = OutputPointOf(corners[i]);
    if (preserveAspect) {
        // Fitted inside the turned rect round its centre, along its own edges.
        const SDL_FPoint across{at[1].x - at[0].x, at[1].y - at[0].y};
        const SDL_FPoint up{at[3].x - at[0].x, at[3].y - at[0].y};
        const float width = std::hypot(across.x, across.y);
        const float height = std::hypot(up.x, up.y);
        // A rect can have a collapsed edge and still a box with area; stopping here avoids
        // dividing by that zero length.
        if (!(width > 0.0f && height > 0.0f)) return;
        const float aspect = static_cast<float>(picture.width) / static_cast<float>(picture.height);
        const float fitted = std::min(width, height * aspect);
        // Both factors are shares of the rect's own edges. For a picture of aspect 2 in a 100 x
        // 100 rect, fitted is 100, keepAcross 1 and keepUp 0.5.
        const float keepAcross = fitted / width;
        const float keepUp = fitted / aspect / height;
        // The midpoint of a diagonal is the centre at any angle. It is taken before the loop,
        // which overwrites the corners it is made from.
        const SDL_FPoint centre{(at[0].x + at[2].x) * 0.5f, (at[0].y + at[2].y) * 0.5f};
        static constexpr std::array<std::array<float, 2>, 4> kSides{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
        for (std::size_t i = 0; i < at.size(); ++i) {
            const float a = kSides[i][0] * 0.5f * keepAcross;
            const float u = kSides[i][1] * 0.5f * keepUp;
            at[i] = {centre.x + a * across.x + u * up.x, centre.y + a * across.y + u * up.y};
        }
    }
    painter_.DrawQuad(picture, Whole(picture), at, tint);
}

void SdlScreenDrawer::DrawSliced(const SdlImage& picture, const SDL_FRect& rect, float pictureScale, Color tint) {
    const float w = static_cast<float>(picture.width);
    const float h = static_cast<float>(picture.height);
    // Rounded down so the cuts fall between whole picture pixels: a 30 x 50 picture gets borders
    // of 7. A picture under 4 pixels on its shorter side gets 0 and is simply stretched.
    const float border = std::floor(std::min(w, h) / 4.0f);
    // In a rect too small for both borders they shrink to meet in the middle: a border of 16 at
    // scale 1 in a rect 20 wide becomes 10, leaving no middle column.
    const float bx = std::min(border * pictureScale, rect.w * 0.5f);
    const float by = std::min(border * pictureScale, rect.h * 0.5f);
    const std::array<float, 4> xs{rect.x, rect.x + bx, rect.x + rect.w - bx, rect.x + rect.w};
    const std::array<float, 4> us{0.0f, border, w - border, w};
    const std::array<float, 4> ys{rect.y, rect.y + by, rect.y + rect.h - by, rect.y + rect.h};
    const std::array<float, 4> vs{0.0f, border, h - border, h};
    for (size_t j = 0; j < 3; ++j) {
        // Pieces without area, in the rect or in the picture, are skipped: the middle of a tiny
        // rect, or the edges when the border is 0.
        if (!(ys[j + 1] > ys[j]) || !(vs[j + 1] > vs[j])) continue;
        for (size_t i = 0; i < 3; ++i) {
            if (!(xs[i + 1] > xs[i]) || !(us[i + 1] > us[i])) continue;
            Quad(picture, {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]},
                 {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, tint);
        }
    }
}

void SdlScreenDrawer::DrawFilled(const Image& image, const SdlImage& picture, const SDL_FRect& rect, Color tint) {
    const float amount = image.fillAmount();
    if (!(amount > 0.0f)) return;
    const float w = static_cast<float>(picture.width);
    const float h = static_cast<float>(picture.height);
    if (amount >= 1.0f) {
        Quad(picture, Whole(picture), rect, tint);
        return;
    }
    // Only the two straight fills use this parity; the radial one takes the origin as one of four
    // sides.
    const bool fromStart = image.fillOrigin() % 2 == 0;  // left or bottom
    switch (image.fillMethod()) {
        case FillMethod::Horizontal: {
            const float shown = rect.w * amount;
            const float x = fromStart ? rect.x : rect.x + rect.w - shown;
            // The source is cut by the same share as the rect, so the picture is uncovered and not
            // squeezed. A quarter from the right of a 100 pixel wide picture starts at u = 75 and
            // is 25 wide.
            const float u = fromStart ? 0.0f : w * (1.0f - amount);
            Quad(picture, {u, 0.0f, w * amount, h}, {x, rect.y, shown, rect.h}, tint);
            break;
        }
        case FillMethod::Vertical: {
            const float shown = rect.h * amount;
            // With y running down, filling from the bottom moves the top edge: a rect at y 10, 40
            // high and a quarter full, shows 10 pixels starting at y 40.
            const float y = fromStart ? rect.y + rect.h - shown : rect.y;
            const float v = fromStart ? h * (1.0f - amount) : 0.0f;
            Quad(picture, {0.0f, v, w, h * amount}, {rect.x, y, rect.w, shown}, tint);
            break;
        }
        case FillMethod::Radial:
            DrawRadial(picture, rect, amount, image.fillOrigin(), image.fillClockwise(), tint);
            break;
    }
}

void SdlScreenDrawer::DrawRadial(const SdlImage& picture, const SDL_FRect& rect, float amount, int origin,
                                 bool clockwise, Color tint) {
    static constexpr std::array<double, 4> kStart{-90.0, 0.0, 90.0, 180.0};  // bottom, right, top, left
    const double direction = clockwise ? -1.0 : 1.0;
    const float halfW = rect.w * 0.5f;
    const float halfH = rect.h * 0.5f;
    const float cx = rect.x + halfW;
    const float cy = rect.y + halfH;
    const float w = static_cast<float>(picture.width);
    const float h = static_cast<float>(picture.height);
    const SDL_Color color = ToSdl(tint);
    auto vertex = [&](SDL_FPoint square) {
        // The square has y up, so y is subtracted for the position and flipped for the texture
        // coordinate. Texture coordinates here run from 0 to 1, whereas Quad takes its source in
        // picture pixels.
        return SDL_Vertex{{cx + square.x * halfW, cy - square.y * halfH},
                          color,
                          {(square.x + 1.0f) * 0.5f, (1.0f - square.y) * 0.5f}};
    };
    vertices_.clear();
    indices_.clear();
    // Quarter by quarter from the start: a whole quarter is an upright rect (cheap to draw), the
    // last, partial one a fan of at most two triangles through the corner it has passed.
    double from = kStart[static_cast<size_t>(std::clamp(origin, 0, 3))];
    // An amount of 0.6 is 216 degrees: two whole quarters, then a fan of 36. The small tolerance
    // keeps a rounding remainder from becoming a sliver of its own.
    for (double left = 360.0 * static_cast<double>(amount); left > 1e-6; left -= 90.0) {
        const double span = std::min(90.0, left);
        if (span > 90.0 - 1e-6) {
            // Starts are multiples of 90, so the middle of a quarter points at a corner of the
            // square, and the quarter is the rect between the centre and that corner. Clockwise
            // from the top, 90 - 45 = 45 gives (1, 1), the upper right quarter.
            const SDL_FPoint corner = OnSquare(from + direction * 45.0);
            const float u0 = std::min(0.0f, corner.x), u1 = std::max(0.0f, corner.x);
            const float v0 = std::min(0.0f, corner.y), v1 = std::max(0.0f, corner.y);
            Quad(picture, {(u0 + 1.0f) * 0.5f * w, (1.0f - v1) * 0.5f * h, (u1 - u0) * 0.5f * w, (v1 - v0) * 0.5f * h},
                 {cx + u0 * halfW, cy - v1 * halfH, (u1 - u0) * halfW, (v1 - v0) * halfH}, tint);
        } else {
            vertices_.push_back(vertex({0.0f, 0.0f}));
            vertices_.push_back(vertex(OnSquare(from)));
            // Past 45 degrees the outline bends round the square's corner; without this vertex the
            // fan would cut that corner off.
            if (span > 45.0) vertices_.push_back(vertex(OnSquare(from + direction * 45.0)));
            vertices_.push_back(vertex(OnSquare(from + direction * span)));
            // Every triangle starts at vertex 0, the centre. Counting from 0 is right because only
            // the last step can be partial, so the vectors hold one fan at most.
            for (int i = 1; i + 1 < static_cast<int>(vertices_.size()); ++i) {
                indices_.insert(indices_.end(), {0, i, i + 1});
            }
        }
        from += direction * 90.0;
    }
    if (!indices_.empty()) painter_.DrawTriangles(&picture, vertices_, indices_);
}

void SdlScreenDrawer::Draw(const Text& text, float groupAlpha) {
    const std::string& content = text.text();
    const auto* rectTransform = text.GetComponent<RectTransform>();
    if (content.empty() || !rectTransform) return;
    Color tint = text.color();
    tint.a *= groupAlpha;
    if (!(tint.a > 0.0f)) return;
    const SDL_FRect rect = OutputRectOf(rectTransform->worldRect());
    const float scale = std::fabs(text.transform().lossyScale().y) * scaleY_;
    // Lines are rendered at their final output size and drawn unscaled: font size 24 at a vertical
    // scale of 1.5 is asked for at 36 pixels.
    const int pixelSize = static_cast<int>(std::lround(static_cast<float>(text.fontSize()) * scale));
    if (pixelSize < 1) return;
    const int lineHeight = texts_.LineHeight(text.font(), pixelSize);
    if (lineHeight <= 0) return;

    // Lines beyond the 64th are not drawn, and do not count towards the height used for alignment.
    std::array<const SdlImage*, 64> lines{};
    size_t count = 0;
    if (text.horizontalOverflow() == HorizontalWrapMode::Wrap) {
        // Wrapped where the canvas-unit layout breaks, so what is drawn is what FitsRect measured.
        for (const std::string& line : text.Lines()) {
            if (count == lines.size()) break;
            lines[count++] = texts_.Line(text.font(), pixelSize, line);
        }
    } else {
        // The <= lets text ending in a newline produce a last, empty line, which counts in the
        // layout. When no newline is left, min turns npos into the text's end, and start then
        // passes it and ends the loop.
        for (size_t start = 0; start <= content.size() && count < lines.size();) {
            const size_t end = std::min(content.find('\n', start), content.size());
            lines[count++] = texts_.Line(text.font(), pixelSize, std::string_view(content).substr(start, end - start));
            start = end + 1;
        }
    }
    const int alignment = static_cast<int>(text.alignment());
    // Relies on the alignment values running row by row in threes: 5 gives column 1.0 (right) and
    // row 0.5 (middle).
    const float column = static_cast<float>(alignment % 3) * 0.5f;
    const float row = static_cast<float>(alignment / 3) * 0.5f;
    // A block taller than the rect makes the free space negative, so middle alignment spills over
    // both ends and bottom alignment over the top.
    const float top = rect.y + row * (rect.h - static_cast<float>(count) * static_cast<float>(lineHeight));
    for (size_t i = 0; i < count; ++i) {
        const SdlImage* line = lines[i];
        // An empty line has no image but keeps its place, as the position comes from i.
        if (!line) continue;
        const float w = static_cast<float>(line->width);
        const float h = static_cast<float>(line->height);
        Quad(*line, Whole(*line),
             {rect.x + column * (rect.w - w), top + static_cast<float>(i) * static_cast<float>(lineHeight), w, h},
             tint);
    }
}

}  // namespace platform
