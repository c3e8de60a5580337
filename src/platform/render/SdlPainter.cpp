/*
 * Draws textured quads and triangle lists through SDL, with a faster path for the software
 * renderer. DrawQuad drops what cannot be seen, sends turned quads to SDL geometry and upright
 * ones to DrawAxisAligned. There the software renderer looks for a copy already scaled, flipped
 * and tinted, which FindOrPrepare makes within a per-frame pixel budget; without one the picture
 * is drawn directly. Copies are split into bands, so opaque rows are copied and only the rest is
 * blended, by SDL or straight into a target surface. BeginFrame must open each frame and EndFrame
 * close it, since they reset the budget and trim the cache.
 */
#include "platform/render/SdlPainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "platform/render/SdlImage.h"

namespace platform {

namespace {

// In pixels. Corners computed with floats rarely line up exactly, so edges this close to level or
// upright count as straight and keep the cheaper rectangle path.
constexpr float kAlignedTolerance = 0.01f;
// Longest side, in pixels, of a copy worth keeping; a larger destination is drawn directly
// instead.
constexpr int kLargestPrepared = 4096;

// The negated test also catches NaN, which would otherwise reach lround, so NaN gives 0. Values
// from 1 up give 255; in between it rounds, so 0.5 becomes 127.5 and then 128.
Uint8 ToByte(float channel) {
    if (!(channel > 0.0f)) return 0;
    if (channel >= 1.0f) return 255;
    return static_cast<Uint8>(std::lround(channel * 255.0f));
}

SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

bool IsWhite(SDL_Color c) { return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255; }

// Tints are kept at 6 bits a channel, so a fade prepares at most 64 copies of a picture.
Uint8 Quantize(Uint8 value) {
    // Rounds to the nearest of 64 levels and spreads them over 0..255 again, so both ends stay
    // exact. 128 gives level 32 and comes back as 130; 253 and above give level 63, which is 255,
    // so a nearly white tint counts as white.
    const int level = std::min(63, (value + 2) >> 2);
    return static_cast<Uint8>((level * 255 + 31) / 63);
}

// Packs the four levels into the low 24 bits, red highest and alpha lowest, leaving bits 24 and 25
// for the flip flags in the key. The rounding must match Quantize: if they differed, two tints
// that look different could share one prepared copy.
std::uint32_t TintBits(SDL_Color c) {
    auto level = [](Uint8 v) { return static_cast<std::uint32_t>(std::min(63, (v + 2) >> 2)); };
    return (level(c.r) << 18) | (level(c.g) << 12) | (level(c.b) << 6) | level(c.a);
}

// Works in place and expects 4 bytes a pixel. Rows are found through the pitch, which may be
// larger than the width times 4.
void Mirror(SDL_Surface* surface, bool flipX, bool flipY) {
    auto* base = static_cast<Uint8*>(surface->pixels);
    const int w = surface->w;
    const int h = surface->h;
    if (flipX) {
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(base + static_cast<std::ptrdiff_t>(y) * surface->pitch);
            std::reverse(row, row + w);
        }
    }
    if (flipY) {
        std::vector<Uint8> swap(static_cast<size_t>(surface->pitch));
        // Stops at half the height, since going on would swap the rows back again. With an odd
        // height the middle row stays where it is.
        for (int y = 0; y < h / 2; ++y) {
            Uint8* top = base + static_cast<std::ptrdiff_t>(y) * surface->pitch;
            Uint8* bottom = base + static_cast<std::ptrdiff_t>(h - 1 - y) * surface->pitch;
            std::memcpy(swap.data(), top, swap.size());
            std::memcpy(top, bottom, swap.size());
            std::memcpy(bottom, swap.data(), swap.size());
        }
    }
}

// Pixels are ARGB8888 with straight alpha, as SDL blends them.
void Tint(SDL_Surface* surface, SDL_Color tint) {
    auto* base = static_cast<Uint8*>(surface->pixels);
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(base + static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            const Uint32 p = row[x];
            // Alpha is scaled like the colours but not multiplied into them, so the result still
            // has straight alpha. A pixel alpha of 200 under a tint alpha of 130 becomes 101, as
            // the division rounds down.
            const Uint32 a = ((p >> 24) & 0xff) * tint.a / 255;
            const Uint32 r = ((p >> 16) & 0xff) * tint.r / 255;
            const Uint32 g = ((p >> 8) & 0xff) * tint.g / 255;
            const Uint32 b = (p & 0xff) * tint.b / 255;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
}

// Rounds to nearest, so a channel of 200 at alpha 128 becomes 100. A channel of 255 becomes
// exactly the alpha, so no colour ends up above it; Blend relies on that, because its sums then
// stay within 255 and never carry into the neighbouring channel.
Uint32 Premultiplied(Uint32 p) {
    const Uint32 a = p >> 24;
    auto scale = [a](Uint32 c) { return (c * a + 127) / 255; };
    return (a << 24) | (scale((p >> 16) & 0xff) << 16) | (scale((p >> 8) & 0xff) << 8) | scale(p & 0xff);
}

// Where a prepared picture has anything to draw: its clear border cut off, and the longest run
// of fully opaque rows in between (worth copying without blending) set apart.
struct Cut {
    std::array<SDL_Rect, 3> bands{};  // blended above, opaque, blended below; empty ones have no size
};

// A shorter opaque run is not worth the extra band and is blended with its surroundings, unless it
// is the whole visible height.
constexpr int kShortestOpaqueRun = 8;

// Finds the box around the pixels that are not fully clear, then the longest run of rows opaque
// across that box. With visible rows 2 to 20 and opaque rows 5 to 16, the bands are rows 2 to 4, 5
// to 16 and 17 to 20. Of two equally long runs the upper one is kept.
Cut CutOf(const SDL_Surface* surface) {
    auto pixel = [surface](int x, int y) {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                               static_cast<std::ptrdiff_t>(y) * surface->pitch)[x];
    };
    int top = surface->h, bottom = -1, left = surface->w, right = -1;
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if ((pixel(x, y) >> 24) == 0) continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    Cut cut;
    // The bands keep zero sizes here, so the caller stores a copy with no bands and later draws of
    // it cost nothing.
    if (bottom < 0) return cut;  // nothing but clear pixels
    const int width = right - left + 1;
    int bestStart = 0, bestLength = 0;
    // Runs one row past the box on purpose: that row counts as not opaque without being read,
    // which closes a run reaching down to the last row.
    for (int y = top, start = top; y <= bottom + 1; ++y) {
        bool opaque = y <= bottom;
        for (int x = left; opaque && x <= right; ++x) opaque = (pixel(x, y) >> 24) == 0xffu;
        if (opaque) continue;
        if (y - start > bestLength) {
            bestStart = start;
            bestLength = y - start;
        }
        start = y + 1;
    }
    // A thin bar that is opaque from top to bottom, say 3 rows high, keeps its opaque band,
    // because it then needs no blended bands beside it.
    if (bestLength < kShortestOpaqueRun && bestLength != bottom - top + 1) bestLength = 0;
    if (bestLength == 0) {
        cut.bands[0] = {left, top, width, bottom - top + 1};
        return cut;
    }
    cut.bands[0] = {left, top, width, bestStart - top};
    cut.bands[1] = {left, bestStart, width, bestLength};
    cut.bands[2] = {left, bestStart + bestLength, width, bottom + 1 - (bestStart + bestLength)};
    return cut;
}

// NaN, zero and negative extents give 0, which makes the caller skip the draw; 0.3 gives 1 and
// 20.4 gives 20.
int RoundedExtent(float extent) {
    if (!(extent > 0.0f)) return 0;
    // Something thinner than a pixel still shows as one, so thin bars and streaks do not vanish.
    return std::max(1, static_cast<int>(std::lround(extent)));
}

}  // namespace

// Each field is mixed into the running value, so swapped numbers, such as a width and height
// exchanged, normally hash differently. A field added to the key that affects the picture belongs
// here and in the key's comparison; the comparison is what keeps copies apart when hashes collide.
std::size_t SdlPainter::PreparedKeyHash::operator()(const PreparedKey& k) const {
    std::uint64_t h = k.image * 0x9E3779B97F4A7C15ull;
    for (int v : {k.srcX, k.srcY, k.srcW, k.srcH, k.width, k.height}) {
        h ^= static_cast<std::uint64_t>(static_cast<std::uint32_t>(v)) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    }
    h ^= static_cast<std::uint64_t>(k.flipAndTint) + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return static_cast<std::size_t>(h);
}

SdlPainter::SdlPainter(SDL_Renderer* renderer, bool software) : renderer_(renderer), software_(software) {}

// The band textures were made by the renderer, so the painter has to be destroyed before it. The
// renderer itself is not destroyed here.
SdlPainter::~SdlPainter() {
    for (auto& [key, prepared] : prepared_) Free(prepared);
}

// Releases the textures and empties each band. The count goes back to 0, so a second call does
// nothing. The entry's byte count is left alone, and removing the entry from the map is up to the
// caller.
void SdlPainter::Free(Prepared& prepared) {
    for (int i = 0; i < prepared.bandCount; ++i) {
        Band& band = prepared.bands[static_cast<size_t>(i)];
        if (band.texture) SDL_DestroyTexture(band.texture);
        band = Band{};
    }
    prepared.bandCount = 0;
}

// Chooses where prepared copies go: into the given surface by Blend, or through SDL when null. A
// wrong target throws before anything has changed. The surface is only borrowed, so it must
// outlive its use here.
void SdlPainter::SetDirectTarget(SDL_Surface* target) {
    if (target && (!software_ || target->format->format != SDL_PIXELFORMAT_ARGB8888)) {
        throw std::invalid_argument(
            "SdlPainter: only a software renderer's ARGB8888 surface can be drawn into directly");
    }
    // Bands hold premultiplied pixels for a direct target and textures otherwise, so copies made
    // for one way cannot be drawn the other way. They are dropped and prepared again when next
    // needed.
    for (auto& [key, prepared] : prepared_) Free(prepared);
    prepared_.clear();
    target_ = target;
}

void SdlPainter::BeginFrame(int outputWidth, int outputHeight) {
    outputWidth_ = outputWidth;
    outputHeight_ = outputHeight;
    // The frame number is the age mark of the cache: a copy found or made from now on carries it,
    // and EndFrame keeps those copies.
    ++frame_;
    preparedPixelsThisFrame_ = 0;
    stats_.preparedThisFrame = 0;
    stats_.directDraws = 0;
    stats_.geometryDraws = 0;
    stats_.blendedPixels = 0;
    stats_.copiedPixels = 0;
    NoteSdlDraw();
}

// Trims the cache when its copies exceed the byte budget, least recently used first. It goes down
// to three quarters of the budget, so a cache hovering around the limit is not trimmed again every
// frame: a budget of 100 MB is cut to 75 MB or less.
void SdlPainter::EndFrame() {
    std::size_t bytes = 0;
    for (const auto& [key, prepared] : prepared_) bytes += prepared.bytes;
    if (bytes > preparedBudget_) {
        std::vector<std::pair<long long, PreparedKey>> byAge;
        byAge.reserve(prepared_.size());
        for (const auto& [key, prepared] : prepared_) byAge.emplace_back(prepared.lastUsed, key);
        std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [lastUsed, key] : byAge) {
            // Entries are sorted by age, so the first one used this frame means the rest were too.
            // Those stay even if the total is still over budget, because the next frame will
            // probably want them again.
            if (bytes <= preparedBudget_ / 4 * 3 || lastUsed == frame_) break;
            auto it = prepared_.find(key);
            bytes -= it->second.bytes;
            Free(it->second);
            prepared_.erase(it);
        }
    }
    stats_.preparedCopies = prepared_.size();
    stats_.preparedBytes = bytes;
}

void SdlPainter::SetClip(const SDL_Rect* clip) {
    // Clearing a clip that is not set costs nothing, so callers may pass null freely.
    if (!clip && !clipped_) return;
    clipped_ = clip != nullptr;
    clip_ = clip ? *clip : SDL_Rect{};
    // SDL queues the clip with its draws, so what it has pending keeps the clip it was given.
    if (clipped_ && (clip_.w <= 0 || clip_.h <= 0)) return;  // nothing is drawn; SDL need not know
    SDL_RenderSetClipRect(renderer_, clip);
}

// Compares the box around the corners with the clip and the output. For a turned quad that box is
// larger than the quad, so one just outside may still be drawn, but one that shows is not dropped.
// An empty clip hides everything; this test is needed because SetClip does not pass such a clip on
// to SDL.
bool SdlPainter::Visible(const std::array<SDL_FPoint, 4>& corners) const {
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const SDL_FPoint& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    if (clipped_ && (maxX < static_cast<float>(clip_.x) || minX > static_cast<float>(clip_.x + clip_.w) ||
                     maxY < static_cast<float>(clip_.y) || minY > static_cast<float>(clip_.y + clip_.h) ||
                     clip_.w <= 0 || clip_.h <= 0)) {
        return false;
    }
    // NaN corners (a degenerate transform) fail every comparison and are dropped here too.
    return maxX >= 0.0f && minX <= static_cast<float>(outputWidth_) && maxY >= 0.0f &&
           minY <= static_cast<float>(outputHeight_);
}

void SdlPainter::DrawQuad(const SdlImage& image, const SDL_FRect& source, const std::array<SDL_FPoint, 4>& corners,
                          Color tint) {
    const SDL_Color sdlTint = ToSdl(tint);
    if (sdlTint.a == 0 || !image.texture || !Visible(corners)) return;
    const auto& [lb, rb, rt, lt] = corners;
    // Corners run left bottom, right bottom, right top, left top. A quad turned by a quarter has
    // upright edges where level ones are expected, so it fails this test and goes to DrawGeometry;
    // mirrored quads pass and are handled as flips.
    const bool aligned = std::fabs(lb.y - rb.y) < kAlignedTolerance && std::fabs(lt.y - rt.y) < kAlignedTolerance &&
                         std::fabs(lb.x - lt.x) < kAlignedTolerance && std::fabs(rb.x - rt.x) < kAlignedTolerance;
    if (!aligned) {
        DrawGeometry(image, source, corners, sdlTint);
        return;
    }
    // Mirroring shows in the order of the corners, so the rectangle takes the smaller coordinates
    // and absolute sizes. Screen y grows downwards: a top edge with the larger y means the picture
    // is upside down.
    const SDL_FRect dest{std::min(lb.x, rb.x), std::min(lb.y, lt.y), std::fabs(rb.x - lb.x), std::fabs(lt.y - lb.y)};
    DrawAxisAligned(image, source, dest, rb.x<lb.x, lt.y> lb.y, sdlTint);
}

void SdlPainter::DrawAxisAligned(const SdlImage& image, const SDL_FRect& source, SDL_FRect dest, bool flipX, bool flipY,
                                 SDL_Color tint) {
    // Position and size are rounded separately and only the size is in the key. A picture 20.4
    // wide moving from x 10.4 to 11.3 is drawn 20 wide both times and reuses its copy, where
    // rounding both edges could make its width flicker.
    const SDL_Rect destRect{static_cast<int>(std::lround(dest.x)), static_cast<int>(std::lround(dest.y)),
                            RoundedExtent(dest.w), RoundedExtent(dest.h)};
    if (destRect.w == 0 || destRect.h == 0) return;
    const int x0 = std::clamp(static_cast<int>(std::lround(source.x)), 0, image.width - 1);
    const int y0 = std::clamp(static_cast<int>(std::lround(source.y)), 0, image.height - 1);
    // The lower bound x0 + 1 keeps at least one source column. A source starting at 10.2 and 0.2
    // wide rounds to 10 at both ends and is widened to columns 10 up to 11.
    const int x1 = std::clamp(static_cast<int>(std::lround(source.x + source.w)), x0 + 1, image.width);
    const int y1 = std::clamp(static_cast<int>(std::lround(source.y + source.h)), y0 + 1, image.height);
    const SDL_Rect sourceRect{x0, y0, x1 - x0, y1 - y0};

    if (software_ && image.pixels) {
        // The copy is tinted with the rounded colour that its key stands for, so it is right for
        // every tint sharing the key. DrawDirect below gets the exact tint instead.
        const SDL_Color quantized{Quantize(tint.r), Quantize(tint.g), Quantize(tint.b), Quantize(tint.a)};
        const PreparedKey key{image.id,     sourceRect.x,
                              sourceRect.y, sourceRect.w,
                              sourceRect.h, destRect.w,
                              destRect.h,   TintBits(tint) | (flipX ? 1u << 24 : 0u) | (flipY ? 1u << 25 : 0u)};
        if (const Prepared* copy = FindOrPrepare(image, key, quantized, flipX, flipY)) {
            // SDL queues its draws, while Blend writes to the surface at once. Without the flush,
            // earlier SDL draws would land on top of this picture later and reverse the drawing
            // order.
            if (target_ && sdlPending_) {
                SDL_RenderFlush(renderer_);
                sdlPending_ = false;
            }
            for (int i = 0; i < copy->bandCount; ++i) {
                const Band& band = copy->bands[static_cast<size_t>(i)];
                if (target_) {
                    Blend(band, destRect.x + band.at.x, destRect.y + band.at.y);
                } else {
                    const SDL_Rect at{destRect.x + band.at.x, destRect.y + band.at.y, band.at.w, band.at.h};
                    SDL_RenderCopy(renderer_, band.texture, nullptr, &at);
                }
                (band.opaque ? stats_.copiedPixels : stats_.blendedPixels) +=
                    static_cast<long long>(band.at.w) * band.at.h;
            }
            return;
        }
    }
    DrawDirect(image, sourceRect, destRect, flipX, flipY, tint);
}

void SdlPainter::DrawDirect(const SdlImage& image, const SDL_Rect& source, const SDL_Rect& dest, bool flipX, bool flipY,
                            SDL_Color tint) {
    ++stats_.directDraws;
    NoteSdlDraw();
    // Colour, alpha and blend mode belong to the texture and last from draw to draw, so they are
    // set each time. Blending is skipped only when both picture and tint are fully opaque.
    SDL_SetTextureColorMod(image.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(image.texture, tint.a);
    SDL_SetTextureBlendMode(image.texture, image.opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (flipX || flipY) {
        const auto flip =
            static_cast<SDL_RendererFlip>((flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0));
        SDL_RenderCopyEx(renderer_, image.texture, &source, &dest, 0.0, nullptr, flip);
    } else {
        SDL_RenderCopy(renderer_, image.texture, &source, &dest);
    }
}

// Returns the cached copy for the key or makes one. Null means no copy is to be had now, because
// of size, budget or an SDL failure, and the caller draws directly, so the picture still appears.
// The pointer belongs to the cache and must not be kept past EndFrame or SetDirectTarget, which
// may remove the entry.
const SdlPainter::Prepared* SdlPainter::FindOrPrepare(const SdlImage& image, const PreparedKey& key, SDL_Color tint,
                                                      bool flipX, bool flipY) {
    if (auto it = prepared_.find(key); it != prepared_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    const long long pixels = static_cast<long long>(key.width) * key.height;
    // The pixel budget spreads preparation over several frames when many new pictures appear
    // together. What does not fit this frame may be prepared in a later one.
    if (key.width > kLargestPrepared || key.height > kLargestPrepared ||
        preparedPixelsThisFrame_ + pixels > preparePixelsPerFrame_) {
        return nullptr;
    }
    SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, key.width, key.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!copy) return nullptr;
    SDL_Rect source{key.srcX, key.srcY, key.srcW, key.srcH};
    // At equal size a plain blit is enough; otherwise the source part is stretched with linear
    // filtering. Doing this once here saves scaling on each later draw.
    const int copied = key.srcW == key.width && key.srcH == key.height
                           ? SDL_BlitSurface(image.pixels, &source, copy, nullptr)
                           : SDL_SoftStretchLinear(image.pixels, &source, copy, nullptr);
    if (copied != 0) {
        SDL_FreeSurface(copy);
        return nullptr;
    }
    // Flips and tint are baked in before the cut, so the bands match the final picture: a tint
    // that is not opaque leaves no opaque rows to copy.
    Mirror(copy, flipX, flipY);
    if (!IsWhite(tint)) Tint(copy, tint);
    preparedPixelsThisFrame_ += pixels;
    ++stats_.preparedThisFrame;

    Prepared prepared{};
    prepared.lastUsed = frame_;
    const Cut cut = CutOf(copy);
    for (const SDL_Rect& rows : cut.bands) {
        if (rows.w <= 0 || rows.h <= 0) continue;
        // The middle slot is the opaque one by CutOf's order, so the loop must go over the bands
        // by reference for this address test to work.
        const bool opaque = &rows == &cut.bands[1];
        Band band;
        band.at = rows;
        band.opaque = opaque;
        if (target_) {
            band.pixels.resize(static_cast<size_t>(rows.w) * static_cast<size_t>(rows.h));
            for (int y = 0; y < rows.h; ++y) {
                const auto* from =
                    reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(copy->pixels) +
                                                    static_cast<std::ptrdiff_t>(rows.y + y) * copy->pitch) +
                    rows.x;
                Uint32* to = band.pixels.data() + static_cast<std::ptrdiff_t>(y) * rows.w;
                // Blended rows are premultiplied once here to spare Blend that work per draw.
                // Opaque pixels would not change, so they are copied as they are.
                for (int x = 0; x < rows.w; ++x) to[x] = opaque ? from[x] : Premultiplied(from[x]);
            }
        } else {
            // This surface only points into the copy's pixels and uses its pitch, so the copy must
            // stay alive until the texture has been made.
            SDL_Surface* part = SDL_CreateRGBSurfaceWithFormatFrom(
                static_cast<Uint8*>(copy->pixels) + static_cast<std::ptrdiff_t>(rows.y) * copy->pitch + rows.x * 4,
                rows.w, rows.h, 32, copy->pitch, SDL_PIXELFORMAT_ARGB8888);
            band.texture = part ? SDL_CreateTextureFromSurface(renderer_, part) : nullptr;
            if (part) SDL_FreeSurface(part);
            if (!band.texture) {
                // Textures made for earlier bands are not in the cache yet, so they have to be
                // released here or they would leak.
                Free(prepared);
                SDL_FreeSurface(copy);
                return nullptr;
            }
            SDL_SetTextureBlendMode(band.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        }
        prepared.bands[static_cast<size_t>(prepared.bandCount++)] = std::move(band);
        prepared.bytes += static_cast<std::size_t>(rows.w) * static_cast<std::size_t>(rows.h) * 4u;
    }
    SDL_FreeSurface(copy);
    return &prepared_.emplace(key, prepared).first->second;
}

// Writes one band into the target with its upper left corner at x, y. The area is cut to the
// surface and the clip by hand, since SDL takes no part in this path, and nothing is written when
// no pixels remain.
void SdlPainter::Blend(const Band& band, int x, int y) {
    int x0 = std::max(0, x);
    int y0 = std::max(0, y);
    int x1 = std::min(target_->w, x + band.at.w);
    int y1 = std::min(target_->h, y + band.at.h);
    if (clipped_) {
        x0 = std::max(x0, clip_.x);
        y0 = std::max(y0, clip_.y);
        x1 = std::min(x1, clip_.x + clip_.w);
        y1 = std::min(y1, clip_.y + clip_.h);
    }
    if (x0 >= x1 || y0 >= y1) return;
    const int width = x1 - x0;
    for (int row = y0; row < y1; ++row) {
        // Skips the rows and columns that were cut off: a band at x -3 starts reading each row at
        // its fourth pixel.
        const Uint32* from = band.pixels.data() + static_cast<std::ptrdiff_t>(row - y) * band.at.w + (x0 - x);
        auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target_->pixels) +
                                             static_cast<std::ptrdiff_t>(row) * target_->pitch) +
                   x0;
        if (band.opaque) {
            std::memcpy(to, from, static_cast<size_t>(width) * sizeof(Uint32));
            continue;
        }
        // Premultiplied "over", two channels per multiply. With 256 - alpha it is exact for clear
        // and opaque pixels alike, so the loop needs no branches and the compiler vectorises it.
        for (int i = 0; i < width; ++i) {
            const Uint32 s = from[i];
            const Uint32 d = to[i];
            // With a source alpha of 128 keep is 128, so a target channel of 200 contributes 100,
            // and a premultiplied source of 100 brings it to 200. Alpha and green are shifted down
            // before the multiply and end up back in their places, so they need no shift
            // afterwards.
            const Uint32 keep = 256 - (s >> 24);
            const Uint32 rb = (((d & 0x00ff00ffu) * keep) >> 8) & 0x00ff00ffu;
            const Uint32 ag = (((d >> 8) & 0x00ff00ffu) * keep) & 0xff00ff00u;
            to[i] = s + rb + ag;
        }
    }
}

void SdlPainter::DrawGeometry(const SdlImage& image, const SDL_FRect& source, const std::array<SDL_FPoint, 4>& corners,
                              SDL_Color tint) {
    ++stats_.geometryDraws;
    const float w = static_cast<float>(image.width);
    const float h = static_cast<float>(image.height);
    // SDL wants texture positions as fractions: a part starting at 16 and 32 wide in a picture 64
    // wide runs from 0.25 to 0.75. The lower corners take v1, as picture rows count downwards.
    const float u0 = source.x / w, u1 = (source.x + source.w) / w;
    const float v0 = source.y / h, v1 = (source.y + source.h) / h;
    const SDL_Vertex vertices[4] = {{corners[0], tint, {u0, v1}},
                                    {corners[1], tint, {u1, v1}},
                                    {corners[2], tint, {u1, v0}},
                                    {corners[3], tint, {u0, v0}}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    // The tint travels in the vertices. DrawDirect may have left its own tint on this texture,
    // which would otherwise be applied as well.
    SDL_SetTextureColorMod(image.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(image.texture, 255);
    SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
    RenderGeometry(image.texture, vertices, 4, kIndices, 6);
}

void SdlPainter::RenderGeometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                                int indexCount) {
    NoteSdlDraw();
    if (!software_ || !texture) {
        SDL_RenderGeometry(renderer_, texture, vertices, vertexCount, indices, indexCount);
        return;
    }
    // SDL's software renderer turns two triangles that make a rectangle into a plain copy, and
    // gets the picture's orientation wrong when the rectangle is a quarter turn; one triangle at
    // a time never looks like a rectangle.
    for (int i = 0; i + 2 < indexCount; i += 3) {
        // Indices still refer to the full vertex array, so only the index pointer moves on. One or
        // two left over at the end are ignored.
        SDL_RenderGeometry(renderer_, texture, vertices, vertexCount, indices + i, 3);
    }
}

void SdlPainter::DrawTriangles(const SdlImage* image, const std::vector<SDL_Vertex>& vertices,
                               const std::vector<int>& indices) {
    // An empty clip must be caught here because SDL was never told about it and would draw with
    // the clip it had before. Triangles are not tested against the output edges.
    if (vertices.empty() || indices.empty() || (clipped_ && (clip_.w <= 0 || clip_.h <= 0))) return;
    ++stats_.geometryDraws;
    SDL_Texture* texture = image ? image->texture : nullptr;
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    } else {
        // Without a picture the vertex colours are drawn alone, and blending then follows the
        // renderer's draw mode instead of a texture's.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    RenderGeometry(texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                   static_cast<int>(indices.size()));
}

}  // namespace platform
