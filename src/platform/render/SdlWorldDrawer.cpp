/*
 * Draws the things that live in the world (sprites, trails, particle effects and text meshes) by
 * projecting them to output pixels and handing quads or triangles to the painter. Begin must come
 * first in a frame: it stores the projection all Draw overloads use and the time trails age by.
 * Sprites go through a Basis, their local axes in pixels, and Patch, which the sliced and tiled
 * modes call once per piece. Particles are not simulated; each frame their puffs are worked out
 * afresh from the effect's clock and a seeded scatter.
 */
#include "platform/render/SdlWorldDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/render/ParticleStyles.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SdlImage.h"
#include "platform/render/SdlPainter.h"
#include "platform/render/SdlTextCache.h"
#include "platform/render/SdlTextureCache.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"

namespace platform {

namespace {

// Limit on the quads one tiled sprite may take, for example 64 columns by 64 rows.
constexpr int kMostTiles = 4096;
// At 45% of its life a puff is drawn with the look of step 10 (0.45 * 24 = 10.8, rounded down),
// that is at 10/24.
constexpr float kLifeSteps = 24.0f;
// Trail points closer than this on screen add nothing one can see.
constexpr float kTrailStepPixels = 4.0f;

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

SDL_Color ToSdl(Color c) {
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(v) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// A fixed scatter per puff: the same effect draws the same puffs whatever else happens.
struct Scatter {
    std::uint64_t state;
    // Advances the state by a fixed step and scrambles a copy of it. The top 24 bits are kept
    // because a float holds them exactly, so the result is at least 0 and always below 1.
    float Next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
    }
};

}  // namespace

SdlWorldDrawer::SdlWorldDrawer(SdlPainter& painter, SdlTextureCache& pictures, SdlTextCache& texts,
                               ParticleStyles& styles)
    : painter_(painter), pictures_(pictures), texts_(texts), styles_(styles) {}

// The projection is copied, so later changes to the caller's object have no effect until the next
// Begin.
void SdlWorldDrawer::Begin(const WorldProjection& projection, double now) {
    projection_ = projection;
    now_ = now;
}

// Projects the local origin and the ends of both unit axes, then keeps the axes as differences
// from the origin. Rotation, scale and projection are thus worked out once per sprite, however
// many patches it is cut into.
SdlWorldDrawer::Basis SdlWorldDrawer::BasisOf(const Transform& transform) const {
    const SDL_FPoint origin = projection_(transform.TransformPoint({0.0f, 0.0f, 0.0f}));
    const SDL_FPoint x = projection_(transform.TransformPoint({1.0f, 0.0f, 0.0f}));
    const SDL_FPoint y = projection_(transform.TransformPoint({0.0f, 1.0f, 0.0f}));
    return {origin, {x.x - origin.x, x.y - origin.y}, {y.x - origin.x, y.y - origin.y}};
}

// Corners go to the painter as bottom left, bottom right, top right, top left. A flip negates
// local coordinates and leaves the source alone, so a patch from x 0 to 2 lands at 0 to -2 with
// its picture mirrored. As the mirror line is the pivot, all slices or tiles of a sprite flip
// together as one picture.
void SdlWorldDrawer::Patch(const SdlImage& image, const SDL_FRect& source, const Basis& basis, float x0, float y0,
                           float x1, float y1, bool flipX, bool flipY, Color tint) {
    if (flipX) {
        x0 = -x0;
        x1 = -x1;
    }
    if (flipY) {
        y0 = -y0;
        y1 = -y1;
    }
    painter_.DrawQuad(image, source, {basis.At(x0, y0), basis.At(x1, y0), basis.At(x1, y1), basis.At(x0, y1)}, tint);
}

void SdlWorldDrawer::Draw(SpriteRenderer& sprite) {
    const SdlImage& image = pictures_.Picture(sprite.picture());
    const bool placeholder = pictures_.IsPlaceholder(image);
    // The sprite learns its picture's real size here, before size() is read below. The
    // placeholder's own size is withheld, because it says nothing about the missing picture.
    if (!placeholder) {
        const Vector2 pixels{static_cast<float>(image.width), static_cast<float>(image.height)};
        if (sprite.pictureSize() != pixels) sprite.SetPictureSize(pixels);
    }
    Vector2 size = sprite.size();
    const float ppu = sprite.pixelsPerUnit();
    // A sprite with no size of its own still has to show that its picture is missing: at 100
    // pixels per unit it gets a square of 0.32 units.
    if (placeholder && sprite.drawMode() == SpriteDrawMode::Simple && (size.x <= 0.0f || size.y <= 0.0f)) {
        const float side = static_cast<float>(SdlTextureCache::kPlaceholderPixels) / ppu;
        size = {side, side};
    }
    // Written as a negation so that a NaN size is turned away along with zero and negative ones.
    if (!(size.x > 0.0f && size.y > 0.0f)) return;
    // The pivot is the local origin: with pivot (0.5, 0) and size 2 x 4, left is -1 and bottom is
    // 0.
    const float left = -sprite.pivot().x * size.x;
    const float bottom = -sprite.pivot().y * size.y;
    const Basis basis = BasisOf(sprite.transform());
    const bool flipX = sprite.flipX();
    const bool flipY = sprite.flipY();
    const Color tint = sprite.color();
    // A placeholder is stretched whole over the sprite's size, as its pixels have no borders or
    // repeats that suit the other modes.
    switch (placeholder ? SpriteDrawMode::Simple : sprite.drawMode()) {
        case SpriteDrawMode::Simple:
            Patch(image, {0.0f, 0.0f, static_cast<float>(image.width), static_cast<float>(image.height)}, basis, left,
                  bottom, left + size.x, bottom + size.y, flipX, flipY, tint);
            break;
        case SpriteDrawMode::Sliced:
            DrawSliced(image, basis, left, bottom, size.x, size.y, ppu, flipX, flipY, tint);
            break;
        case SpriteDrawMode::Tiled:
            DrawTiled(image, basis, left, bottom, size.x, size.y, ppu, flipX, flipY, tint);
            break;
    }
}

void SdlWorldDrawer::DrawSliced(const SdlImage& image, const Basis& basis, float left, float bottom, float width,
                                float height, float pixelsPerUnit, bool flipX, bool flipY, Color tint) {
    const float w = static_cast<float>(image.width);
    const float h = static_cast<float>(image.height);
    const float border = std::floor(std::min(w, h) / 4.0f);
    const float bx = std::min(border / pixelsPerUnit, width * 0.5f);
    const float by = std::min(border / pixelsPerUnit, height * 0.5f);
    const std::array<float, 4> xs{left, left + bx, left + width - bx, left + width};
    const std::array<float, 4> us{0.0f, border, w - border, w};
    const std::array<float, 4> ys{bottom, bottom + by, bottom + height - by, bottom + height};
    // Runs from h down to 0 because ys climbs from the bottom, while picture rows count from the
    // top.
    const std::array<float, 4> vs{h, h - border, border, 0.0f};
    for (size_t j = 0; j < 3; ++j) {
        // Skips strips with no extent. With a shorter side under 4 pixels the border is 0, and
        // only the middle piece is left to draw.
        if (!(ys[j + 1] > ys[j]) || !(vs[j] > vs[j + 1])) continue;
        for (size_t i = 0; i < 3; ++i) {
            if (!(xs[i + 1] > xs[i]) || !(us[i + 1] > us[i])) continue;
            Patch(image, {us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]}, basis, xs[i], ys[j], xs[i + 1],
                  ys[j + 1], flipX, flipY, tint);
        }
    }
}

void SdlWorldDrawer::DrawTiled(const SdlImage& image, const Basis& basis, float left, float bottom, float width,
                               float height, float pixelsPerUnit, bool flipX, bool flipY, Color tint) {
    const float w = static_cast<float>(image.width);
    const float h = static_cast<float>(image.height);
    const float tileW = w / pixelsPerUnit;
    const float tileH = h / pixelsPerUnit;
    // The small slack keeps rounding noise from adding an empty column: 3.00001 tiles count as 3.
    // With tiles of 2 units and a width of 5, 2.5 tiles give 3 columns.
    const double columns = std::ceil(width / tileW - 1e-4);
    const double rows = std::ceil(height / tileH - 1e-4);
    // Counts are still doubles here, so a huge sprite cannot overflow the product, and the casts
    // to int below see small values only.
    if (columns * rows > kMostTiles) {
        // Far too many repeats to draw one by one; a stretched picture is the honest rest.
        Patch(image, {0.0f, 0.0f, w, h}, basis, left, bottom, left + width, bottom + height, flipX, flipY, tint);
        return;
    }
    for (int row = 0; row < static_cast<int>(rows); ++row) {
        const float y0 = bottom + static_cast<float>(row) * tileH;
        const float shownY = std::min(1.0f, (height - static_cast<float>(row) * tileH) / tileH);
        for (int column = 0; column < static_cast<int>(columns); ++column) {
            const float x0 = left + static_cast<float>(column) * tileW;
            const float shownX = std::min(1.0f, (width - static_cast<float>(column) * tileW) / tileW);
            // Tiles start at the left and bottom, so a cut tile keeps the picture's left and
            // bottom parts. With 2 unit tiles over a width of 5, the third column shows half the
            // picture's width; a row showing a quarter of a 32 pixel high picture reads from y 24,
            // 8 pixels high.
            Patch(image, {0.0f, h * (1.0f - shownY), w * shownX, h * shownY}, basis, x0, y0, x0 + tileW * shownX,
                  y0 + tileH * shownY, flipX, flipY, tint);
        }
    }
}

// Builds one ribbon from the trail's points: it thins them in screen space, puts two vertices at
// each point left, one on either side of the path, and joins neighbouring pairs with triangles.
void SdlWorldDrawer::Draw(const TrailRenderer& trail) {
    const auto& points = trail.points();
    if (points.size() < 2) return;
    screenPoints_.clear();
    for (size_t i = 0; i < points.size(); ++i) {
        const SDL_FPoint here = projection_(points[i].position);
        // The newest point is exempt from thinning, so the ribbon always reaches the trail's head.
        const bool newest = i + 1 == points.size();
        if (!screenPoints_.empty() && !newest) {
            const SDL_FPoint last = screenPoints_.back().at;
            // Distance is |dx| + |dy| from the last point kept, not the last one seen, so slow
            // movement adds up until it counts. After (10, 10), the point (12, 11) is dropped at 3
            // and (13, 12) is kept at 5.
            if (std::fabs(here.x - last.x) + std::fabs(here.y - last.y) < kTrailStepPixels) continue;
        }
        screenPoints_.push_back({here, points[i].time});
    }
    const size_t n = screenPoints_.size();
    if (n < 2) return;
    const float pixelsPerUnit = (projection_.pixelsPerUnitX + projection_.pixelsPerUnitY) * 0.5f;
    const float lifetime = trail.time();
    vertices_.clear();
    indices_.clear();
    float minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
    // Used as it stands only if the first points coincide; later a point without a direction takes
    // over the normal before it.
    SDL_FPoint normal{0.0f, -1.0f};
    for (size_t i = 0; i < n; ++i) {
        const SDL_FPoint here = screenPoints_[i].at;
        // The direction at a point runs from its previous to its next neighbour, which smooths the
        // bends. The two ends have one neighbour and use themselves for the other.
        const SDL_FPoint before = screenPoints_[i == 0 ? 0 : i - 1].at;
        const SDL_FPoint after = screenPoints_[std::min(i + 1, n - 1)].at;
        const float dx = after.x - before.x;
        const float dy = after.y - before.y;
        if (const float length = std::sqrt(dx * dx + dy * dy); length > 1e-4f) normal = {-dy / length, dx / length};
        // Newest point (last) is the head: it takes the start width and colour.
        const float age = lifetime > 0.0f ? static_cast<float>((now_ - screenPoints_[i].time) / lifetime) : 0.0f;
        const float t = Mathf::Clamp01(age);
        const float width = (trail.startWidth() + (trail.endWidth() - trail.startWidth()) * t) * pixelsPerUnit;
        // Never less than half a pixel to a side, so a trail that narrows to nothing is still a
        // line one pixel wide.
        const float half = std::max(0.5f, width * 0.5f);
        const SDL_Color color = ToSdl(Mix(trail.startColor(), trail.endColor(), t));
        vertices_.push_back({{here.x + normal.x * half, here.y + normal.y * half}, color, {0.0f, 0.0f}});
        vertices_.push_back({{here.x - normal.x * half, here.y - normal.y * half}, color, {0.0f, 0.0f}});
        // Padding by the half width on both axes covers the ribbon edge whichever way the normal
        // points.
        minX = std::min(minX, here.x - half);
        maxX = std::max(maxX, here.x + half);
        minY = std::min(minY, here.y - half);
        maxY = std::max(maxY, here.y + half);
        if (i > 0) {
            const int b = static_cast<int>(2 * i);
            // Each point owns two vertices, so point 1 starts at b = 2 and its segment is the
            // triangles 0, 1, 2 and 1, 3, 2.
            indices_.insert(indices_.end(), {b - 2, b - 1, b, b - 1, b + 1, b});
        }
    }
    if (maxX < 0.0f || maxY < 0.0f || minX > projection_.outputWidth || minY > projection_.outputHeight) return;
    painter_.DrawTriangles(nullptr, vertices_, indices_);
}

void SdlWorldDrawer::Draw(const ParticleSystem& effect) {
    const ParticleStyle& style = styles_.Find(effect.effect());
    const float lifetime = effect.startLifetime();
    if (!(lifetime > 0.0f) || style.count <= 0) return;
    // Spacing emissions this way keeps about style.count puffs alive at once: 8 puffs living 2
    // seconds leave 0.25 seconds apart.
    const float period = lifetime / static_cast<float>(style.count);

    struct Puff {
        long long key;
        float age;
    };
    std::array<Puff, 256> puffs{};
    size_t count = 0;
    auto add = [&](long long key, float age) {
        // The one gate for all three cases below: it drops puffs not yet born or already dead, and
        // ignores those beyond the array's 256.
        if (count < puffs.size() && age >= 0.0f && age < lifetime) puffs[count++] = {key, age};
    };
    if (effect.isPlaying()) {
        const float now = effect.time();
        const float duration = effect.duration();
        if (effect.loop()) {
            // Emission times line up with the cycle, so a puff keeps its scatter as the cycle wraps.
            const long long perCycle = std::max(1LL, std::llround(duration / period));
            const float step = duration / static_cast<float>(perCycle);
            const auto last = static_cast<long long>(std::floor(now / step));
            // A cycle much shorter than a puff's life would emit more puffs than are ever drawn.
            const auto first = std::max(last - static_cast<long long>(puffs.size()),
                                        static_cast<long long>(std::floor((now - lifetime) / step)) + 1);
            for (long long k = first; k <= last; ++k) {
                // Early in the effect k can be negative, standing for puffs of a cycle before the
                // start, so a loop appears already full. The double remainder maps -1 of 17 to key
                // 16.
                add(((k % perCycle) + perCycle) % perCycle, now - static_cast<float>(k) * step);
            }
        } else {
            // Without a loop nothing is emitted before time 0 or from duration onwards: a duration
            // of 1 with a period of 0.25 ends at emission 3, at time 0.75.
            const auto first = std::max(0LL, static_cast<long long>(std::floor((now - lifetime) / period)) + 1);
            const auto last = std::min(static_cast<long long>(std::floor(now / period)),
                                       static_cast<long long>(std::ceil(duration / period)) - 1);
            for (long long k = first; k <= last; ++k) add(k, now - static_cast<float>(k) * period);
        }
    } else if (effect.isAlive()) {
        // Out of emission, the last puffs age away over the time left to them.
        const float since = lifetime - effect.remainingLifetime();
        for (int j = 0; j < style.count; ++j) add(j, static_cast<float>(j) * period + since);
    }
    if (count == 0) return;

    const Transform& t = effect.transform();
    const Vector3 origin = t.position();
    const Vector3 lossy = t.lossyScale();
    // Absolute values keep a mirrored parent from turning the puffs inside out. Rotation is not
    // applied: puffs move and stand along the world axes.
    const Vector2 scale{std::fabs(lossy.x), std::fabs(lossy.y)};
    const SdlImage& puff = pictures_.puff();
    const SDL_FRect source{0.0f, 0.0f, static_cast<float>(puff.width), static_cast<float>(puff.height)};
    for (size_t i = 0; i < count; ++i) {
        // Seeded by effect and puff key, so a puff gets the same numbers each frame and two
        // effects differ. The order of the Next calls below is part of the look: swapping them
        // moves every puff.
        Scatter scatter{effect.instanceId() * 0x100000001B3ull + static_cast<std::uint64_t>(puffs[i].key)};
        const float angle = scatter.Next() * 2.0f * Mathf::PI;
        // The square root spreads velocities evenly over a disc; without it they would crowd the
        // centre. A draw of 0.25 gives half the spread, and half the radius holds a quarter of the
        // area.
        const float speed = std::sqrt(scatter.Next()) * style.spread;
        const float offsetX = (scatter.Next() * 2.0f - 1.0f) * style.startOffset.x;
        const float offsetY = (scatter.Next() * 2.0f - 1.0f) * style.startOffset.y;
        const float age = puffs[i].age;
        // Motion uses the exact age, so puffs glide smoothly although their size and colour change
        // in steps.
        const float x = offsetX + (style.velocity.x + std::cos(angle) * speed) * age;
        const float y = offsetY + (style.velocity.y + std::sin(angle) * speed) * age - 0.5f * style.gravity * age * age;
        // Looks change in steps of life, so a puff's look repeats and its prepared copy is reused.
        const float life = std::floor(age / lifetime * kLifeSteps) / kLifeSteps;
        const Vector2 size = Vector2::Lerp(style.startSize, style.endSize, life);
        const float cx = origin.x + x * scale.x;
        const float cy = origin.y + y * scale.y;
        const float hw = size.x * scale.x * 0.5f;
        const float hh = size.y * scale.y * 0.5f;
        painter_.DrawQuad(puff, source,
                          {projection_({cx - hw, cy - hh, 0.0f}), projection_({cx + hw, cy - hh, 0.0f}),
                           projection_({cx + hw, cy + hh, 0.0f}), projection_({cx - hw, cy + hh, 0.0f})},
                          Mix(style.startColor, style.endColor, life));
    }
}

void SdlWorldDrawer::Draw(const TextMesh& text) {
    const std::string& content = text.text();
    if (content.empty()) return;
    const Transform& t = text.transform();
    // A font pixel is characterSize / 10 world units. Font size 40 with character size 1, scale 1
    // and 50 output pixels per unit gives 5 output pixels per font pixel, so glyphs are rendered
    // at size 200.
    const float screenPixelsPerFontPixel =
        text.characterSize() / 10.0f * std::fabs(t.lossyScale().y) * projection_.pixelsPerUnitY;
    const int pixelSize = static_cast<int>(std::lround(static_cast<float>(text.fontSize()) * screenPixelsPerFontPixel));
    if (pixelSize < 1) return;
    const int lineHeight = texts_.LineHeight(text.font(), pixelSize);
    if (lineHeight <= 0) return;

    std::array<const SdlImage*, 32> lines{};
    size_t count = 0;
    float blockWidth = 0.0f;
    // Stops after 32 lines. As start may equal the content's size, a trailing newline yields one
    // more, empty line. Empty lines come back null but are counted, so they keep their height in
    // the block.
    for (size_t start = 0; start <= content.size() && count < lines.size();) {
        const size_t end = std::min(content.find('\n', start), content.size());
        const SdlImage* line =
            texts_.Line(text.font(), pixelSize, std::string_view(content).substr(start, end - start));
        // Holding these pointers across further Line calls works because Line only adds to the
        // cache; lines are dropped in EndFrame.
        lines[count++] = line;
        if (line) blockWidth = std::max(blockWidth, static_cast<float>(line->width));
        start = end + 1;
    }
    const float blockHeight = static_cast<float>(count) * static_cast<float>(lineHeight);
    const int anchor = static_cast<int>(text.anchor());
    // The anchor counts three columns by three rows. Value 5 gives column 1 and row 0.5, which
    // puts the middle of the block's right edge at the object's position.
    const float column = static_cast<float>(anchor % 3) * 0.5f;
    const float row = static_cast<float>(anchor / 3) * 0.5f;
    const SDL_FPoint at = projection_(t.position());
    const float left = at.x - column * blockWidth;
    const float top = at.y - row * blockHeight;
    for (size_t i = 0; i < count; ++i) {
        const SdlImage* line = lines[i];
        if (!line) continue;
        const float w = static_cast<float>(line->width);
        const float h = static_cast<float>(line->height);
        // Lines are aligned within the block by the same fraction: centred, a 60 pixel line in a
        // 100 pixel block moves right by 20.
        const float x = left + column * (blockWidth - w);
        const float y = top + static_cast<float>(i) * static_cast<float>(lineHeight);
        // Drawn at the image's own size, one picture pixel per output pixel, and upright, since
        // the glyphs were already rendered at their final size.
        painter_.DrawQuad(*line, {0.0f, 0.0f, w, h}, {SDL_FPoint{x, y + h}, {x + w, y + h}, {x + w, y}, {x, y}},
                          text.color());
    }
}

}  // namespace platform
