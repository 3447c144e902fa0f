/*
 * Decodes picture bytes through gdk-pixbuf into ARGB pictures, keeps the embedded node pictures
 * for the program's life, and builds and checks the paths of a diagram's own picture files. Each
 * accessor range-checks its index, builds a file name from it and goes through one mutex-guarded
 * map, so each embedded file is decoded at most once. An index out of range gets a shared empty
 * picture. Folder loading rejects, before any file access, names that could leave the folder.
 */
#include "NodePictures.h"

#include "EmbeddedFiles.h"
#include "Item.h"
#include "Project.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

DiagramPicture NodePictures::decode(std::span<const unsigned char> bytes) {
    if (bytes.empty())
        return DiagramPicture();
    GdkPixbufLoader* loader = gdk_pixbuf_loader_new();
    // The whole buffer is written in one call and the loader is then closed before the pixbuf is
    // read; a failure in either step gives the empty picture.
    const bool written = gdk_pixbuf_loader_write(loader, bytes.data(), bytes.size(), nullptr);
    const bool closed = gdk_pixbuf_loader_close(loader, nullptr);
    GdkPixbuf* pixbuf = written && closed ? gdk_pixbuf_loader_get_pixbuf(loader) : nullptr;
    DiagramPicture picture;
    // Only 8-bit layouts with at least three channels are converted; any other layout leaves the
    // picture empty.
    if (pixbuf && gdk_pixbuf_get_bits_per_sample(pixbuf) == 8 && gdk_pixbuf_get_n_channels(pixbuf) >= 3) {
        const int width = gdk_pixbuf_get_width(pixbuf);
        const int height = gdk_pixbuf_get_height(pixbuf);
        const int channels = gdk_pixbuf_get_n_channels(pixbuf);
        const bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
        const int stride = gdk_pixbuf_get_rowstride(pixbuf);
        const guchar* data = gdk_pixbuf_read_pixels(pixbuf);
        std::vector<std::uint32_t> argb(static_cast<size_t>(width) * height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // Rows are addressed through rowstride, which can exceed width times channels
                // because of row padding.
                const guchar* p = data + static_cast<size_t>(y) * stride + static_cast<size_t>(x) * channels;
                // A pixbuf without alpha comes out fully opaque.
                const std::uint32_t a = alpha ? p[3] : 255;
                // Packed as alpha, red, green, blue from high byte to low; an opaque pixel (255,
                // 0, 0) becomes 0xFFFF0000.
                argb[static_cast<size_t>(y) * width + x] = (a << 24) | (p[0] << 16) | (p[1] << 8) | p[2];
            }
        picture = DiagramPicture::fromArgb(width, height, argb.data());
    }
    // The loader owns the pixbuf, so the conversion has to finish before this unref.
    g_object_unref(loader);
    return picture;
}

namespace {

// An embedded picture by file name, decoded the first time it is asked for
// and kept for the program's life (a missing name keeps a null picture).
const DiagramPicture& keptPicture(const std::string& name) {
    static std::mutex mutex;
    static std::map<std::string, DiagramPicture> kept;
    // The lock covers both lookup and decode, so simultaneous first requests decode a name only
    // once. References stay valid because std::map never moves its elements.
    std::lock_guard<std::mutex> lock(mutex);
    auto found = kept.find(name);
    if (found == kept.end())
        found = kept.emplace(name, NodePictures::decode(embeddedFile(name))).first;
    return found->second;
}

const DiagramPicture& nullPicture() {
    // A shared empty picture for requests out of range, so callers always receive a valid
    // reference.
    static const DiagramPicture none;
    return none;
}

} // namespace

const DiagramPicture& NodePictures::activityPlaque(int style) {
    if (style < 0 || style > 4)
        return nullPicture();
    return keptPicture("activityPlaque" + std::to_string(style) + ".png");
}

const DiagramPicture& NodePictures::workProductPicture(int pictureIndex) {
    // Only indexes 0-2 and 10-14 have files: index 5 returns the empty picture, and index 12 loads
    // "workProduct12.png".
    const bool drawn = (pictureIndex >= 0 && pictureIndex <= 2) || (pictureIndex >= 10 && pictureIndex <= 14);
    if (!drawn)
        return nullPicture();
    return keptPicture("workProduct" + std::to_string(pictureIndex) + ".png");
}

const DiagramPicture& NodePictures::rolePerson(int kind) {
    if (kind < 1 || kind > 3)
        return nullPicture();
    return keptPicture("rolePerson" + std::to_string(kind) + ".png");
}

CString NodePictures::itemFolder(Item* owner, Project* project) {
    if (!owner)
        return CString();
    // The given project wins; otherwise the owner's own project is used, and with neither the path
    // is just the owner's folder.
    if (!project)
        project = owner->getProject();
    return (project ? project->getProjectDirectory() : CString()) + owner->getFolder(1, 1);
}

bool NodePictures::isFolderFileName(const CString& name) {
    // Rejects empty names and any name with '/', '\\', "..", or ':'. For example "logo.png"
    // passes, while "../logo.png" and "C:logo.png" fail; "a..b.png" fails too.
    return !name.IsEmpty() && name.Find('/') < 0 && name.Find('\\') < 0 && name.Find("..") < 0 &&
           name.Find(':') < 0;
}

std::shared_ptr<const DiagramPicture> NodePictures::loadFromFolder(const CString& folder,
                                                                   const CString& name) {
    // The path is formed by plain concatenation, which relies on the folder ending in its
    // separator, as itemFolder's path does.
    if (!isFolderFileName(name) || folder.IsEmpty())
        return nullptr;
    return DiagramPicture::load(folder + name);
}
