/*
 * Keeps pictures as cairo ARGB32 image surfaces with premultiplied alpha. They are made empty,
 * filled with one colour, copied from straight ARGB pixels, or decoded from files through
 * gdk-pixbuf. Every direct write to the pixels sits between cairo_surface_flush and
 * cairo_surface_mark_dirty, so that raw row access and cairo's own drawing see the same data. load
 * keeps a process-wide cache keyed by disk path under a mutex and checks each entry against the
 * file's size and modification time. Moves hand over the surface; a real copy needs clone.
 */
#include "DiagramPicture.h"

#include "AtomicFileWriter.h"
#include "FileSystem.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <utility>

namespace {

// Sides above this are refused before cairo is asked for a surface.
constexpr int kMaxSide = 32767;

// Rows are addressed through cairo's stride, which may be wider than width times four, so rows are
// never treated as one contiguous block.
inline std::uint32_t* rowOf(cairo_surface_t* surface, int y) {
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                            static_cast<size_t>(y) * cairo_image_surface_get_stride(surface));
}

// Rounds to the nearest value: 0x80FF0000 (alpha 128, red 255) gives red (255*128+127)/255 = 128,
// so 0x80800000. A fully transparent pixel becomes 0, which drops its colour.
inline std::uint32_t premultiply(std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    if (a == 255)
        return argb;
    if (a == 0)
        return 0;
    auto channel = [a](std::uint32_t v) { return (v * a + 127) / 255; };
    return (a << 24) | (channel((argb >> 16) & 0xFF) << 16) | (channel((argb >> 8) & 0xFF) << 8) |
           channel(argb & 0xFF);
}

// Null for a non-positive or oversized side. Cairo hands back an error surface rather than null,
// so that surface is destroyed here.
cairo_surface_t* newSurface(int width, int height) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return nullptr;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return surface;
}

// Counts decode attempts only; files refused from their header add to g_fileReads but not to this.
std::atomic<long> g_filesDecoded{0};

// picture may be null, so a file that failed to load is not tried again until its size or time
// changes.
struct CachedPicture {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time;
    std::shared_ptr<const DiagramPicture> picture;
};

} // namespace

DiagramPicture::DiagramPicture() = default;

// Width and height stay 0 when the surface cannot be made, so a null picture reports 0 by 0.
DiagramPicture::DiagramPicture(int width, int height) : m_surface(newSurface(width, height)) {
    if (m_surface) {
        m_width = width;
        m_height = height;
    }
}

DiagramPicture::DiagramPicture(int width, int height, COLORREF background) : DiagramPicture(width, height) {
    if (!m_surface)
        return;
    // COLORREF holds red in its low byte, so red and blue swap places: RGB(255,128,0) = 0x000080FF
    // becomes the opaque pixel 0xFFFF8000.
    const std::uint32_t pixel =
        0xFF000000u | ((background & 0xFF) << 16) | (background & 0xFF00) | ((background >> 16) & 0xFF);
    cairo_surface_flush(m_surface);
    for (int y = 0; y < m_height; ++y) {
        std::uint32_t* row = rowOf(m_surface, y);
        std::fill(row, row + m_width, pixel);
    }
    cairo_surface_mark_dirty(m_surface);
}

// A bad size returns a null picture, and null pixels return a transparent one. pixels is read as
// width times height entries, row after row, with no stride.
DiagramPicture DiagramPicture::fromArgb(int width, int height, const std::uint32_t* pixels) {
    DiagramPicture picture(width, height);
    if (picture.isNull() || !pixels)
        return picture;
    cairo_surface_flush(picture.m_surface);
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = rowOf(picture.m_surface, y);
        for (int x = 0; x < width; ++x)
            row[x] = premultiply(pixels[static_cast<size_t>(y) * width + x]);
    }
    cairo_surface_mark_dirty(picture.m_surface);
    return picture;
}

namespace {
std::atomic<long> g_fileReads{0};
}

long DiagramPicture::fileReads() {
    return g_fileReads;
}

std::shared_ptr<const DiagramPicture> DiagramPicture::load(const CString& path) {
    static std::mutex mutex;
    static std::map<std::string, CachedPicture> cache;

    // The file's size and time are read before the lock is taken; the decode below then runs under
    // the lock, so loads wait on one another.
    const std::string disk = platform::diskPath(path.str());
    std::error_code error;
    const auto size = std::filesystem::file_size(disk, error);
    if (error)
        return nullptr;
    const auto time = std::filesystem::last_write_time(disk, error);
    if (error)
        return nullptr;

    std::lock_guard<std::mutex> lock(mutex);
    auto found = cache.find(disk);
    // A hit needs both size and time to be equal; any change makes load read the file again.
    if (found != cache.end() && found->second.size == size && found->second.time == time)
        return found->second.picture;

    ++g_fileReads;
    // A picture too large to draw is refused from its header, before its
    // pixels take memory.
    int fileWidth = 0;
    int fileHeight = 0;
    GdkPixbuf* pixbuf = nullptr;
    // When the header cannot be read or is too large, pixbuf stays null and a null result is
    // cached.
    if (gdk_pixbuf_get_file_info(disk.c_str(), &fileWidth, &fileHeight) && fileWidth <= kMaxFileSide &&
        fileHeight <= kMaxFileSide) {
        GError* gerror = nullptr;
        ++g_filesDecoded;
        pixbuf = gdk_pixbuf_new_from_file(disk.c_str(), &gerror);
        // The error is only freed; whether pixbuf is null decides the outcome.
        if (gerror)
            g_error_free(gerror);
    }
    std::shared_ptr<const DiagramPicture> result;
    if (pixbuf) {
        const int width = gdk_pixbuf_get_width(pixbuf);
        const int height = gdk_pixbuf_get_height(pixbuf);
        const int channels = gdk_pixbuf_get_n_channels(pixbuf);
        const bool hasAlpha = gdk_pixbuf_get_has_alpha(pixbuf);
        const int stride = gdk_pixbuf_get_rowstride(pixbuf);
        const guchar* data = gdk_pixbuf_read_pixels(pixbuf);
        auto picture = std::make_shared<DiagramPicture>(width, height);
        // Only 8-bit samples with at least three channels are converted; any other layout caches
        // null even though the file was decoded.
        if (!picture->isNull() && gdk_pixbuf_get_bits_per_sample(pixbuf) == 8 && channels >= 3) {
            cairo_surface_flush(picture->m_surface);
            for (int y = 0; y < height; ++y) {
                const guchar* source = data + static_cast<size_t>(y) * stride;
                std::uint32_t* row = rowOf(picture->m_surface, y);
                for (int x = 0; x < width; ++x, source += channels) {
                    // gdk-pixbuf bytes come as R, G, B and an optional A, not premultiplied;
                    // without alpha a pixel is opaque.
                    const std::uint32_t a = hasAlpha ? source[3] : 255;
                    row[x] = premultiply((a << 24) | (std::uint32_t(source[0]) << 16) |
                                         (std::uint32_t(source[1]) << 8) | source[2]);
                }
            }
            cairo_surface_mark_dirty(picture->m_surface);
            result = std::move(picture);
        }
        g_object_unref(pixbuf);
    }
    cache[disk] = CachedPicture{size, time, result};
    return result;
}

long DiagramPicture::filesDecoded() {
    return g_filesDecoded;
}

// The source is left empty, so its destructor releases nothing.
DiagramPicture::DiagramPicture(DiagramPicture&& other) noexcept
    : m_surface(std::exchange(other.m_surface, nullptr)), m_width(std::exchange(other.m_width, 0)),
      m_height(std::exchange(other.m_height, 0)) {}

DiagramPicture& DiagramPicture::operator=(DiagramPicture&& other) noexcept {
    if (this != &other) {
        if (m_surface)
            cairo_surface_destroy(m_surface);
        m_surface = std::exchange(other.m_surface, nullptr);
        m_width = std::exchange(other.m_width, 0);
        m_height = std::exchange(other.m_height, 0);
    }
    return *this;
}

DiagramPicture::~DiagramPicture() {
    if (m_surface)
        cairo_surface_destroy(m_surface);
}

// Copies only width pixels of each row, skipping any stride padding; a null source gives a null
// copy, because a 0 by 0 picture cannot be made.
DiagramPicture DiagramPicture::clone() const {
    DiagramPicture copy(m_width, m_height);
    if (copy.isNull())
        return copy;
    cairo_surface_flush(m_surface);
    cairo_surface_flush(copy.m_surface);
    for (int y = 0; y < m_height; ++y)
        std::copy(rowOf(m_surface, y), rowOf(m_surface, y) + m_width, rowOf(copy.m_surface, y));
    cairo_surface_mark_dirty(copy.m_surface);
    return copy;
}

DiagramPicture DiagramPicture::withColorKey(COLORREF key) const {
    DiagramPicture copy = clone();
    if (copy.isNull())
        return copy;
    // Only opaque pixels can match, because keyPixel has alpha 255: key RGB(255,0,255) becomes
    // 0xFFFF00FF.
    const std::uint32_t keyPixel = 0xFF000000u | ((key & 0xFF) << 16) | (key & 0xFF00) | ((key >> 16) & 0xFF);
    for (int y = 0; y < m_height; ++y) {
        std::uint32_t* row = rowOf(copy.m_surface, y);
        for (int x = 0; x < m_width; ++x) {
            if (row[x] == keyPixel)
                row[x] = 0;
        }
    }
    cairo_surface_mark_dirty(copy.m_surface);
    return copy;
}

COLORREF DiagramPicture::pixel(int x, int y) const {
    if (!m_surface || x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    cairo_surface_flush(m_surface);
    const std::uint32_t argb = rowOf(m_surface, y)[x];
    const std::uint32_t a = argb >> 24;
    if (a == 0)
        return 0;
    // Takes out the premultiplication with rounding: stored 0x80800000 gives red (128*255+64)/128
    // = 255.
    auto channel = [a](std::uint32_t v) { return int((v * 255 + a / 2) / a); };
    return RGB(channel((argb >> 16) & 0xFF), channel((argb >> 8) & 0xFF), channel(argb & 0xFF));
}

int DiagramPicture::alpha(int x, int y) const {
    if (!m_surface || x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    cairo_surface_flush(m_surface);
    return int(rowOf(m_surface, y)[x] >> 24);
}

bool DiagramPicture::savePng(const std::string& diskPath) const {
    if (!m_surface)
        return false;
    std::string bytes;
    // Cairo calls this for each chunk, so the whole PNG is built in memory before the file is
    // opened.
    auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(m_surface, append, &bytes) != CAIRO_STATUS_SUCCESS)
        return false;
    AtomicFileWriter writer(diskPath);
    // Committed only after all the bytes were written; a failure at any step returns false.
    return writer.isOpen() && writer.write(bytes) && writer.commit();
}
