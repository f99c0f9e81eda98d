/*
 * Reads PNG files into RGBA pixels and writes such pixels back, through libpng with its own
 * callbacks. Read checks the signature, then lets Decode refuse unwanted images from the header
 * alone, expand the rest to four channels and fill the rows. Write encodes into a string and only
 * then goes to disk. A Session, owned by Read or Write, links the callbacks to the caller: it
 * carries the error text out and must outlive the libpng structs. Both directions flip the rows,
 * since pixels are held bottom row first.
 */
#include "engine/render/png_file.h"

#include <png.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/core/file_io.h"

namespace engine::png_file {
namespace {

// libpng reports errors by a jump back to the setjmp in Decode/Encode. Those functions create
// nothing with a destructor after it, and the callbacks below hold nothing when they jump, so
// no C++ object is skipped.

/// What libpng's callbacks share: why it stopped, the file, and the memory it holds.
struct Session {
    std::string error;
    bool damaged = false;  // libpng's own error, rather than a file we refuse
    std::FILE* file = nullptr;
    std::string* encoded = nullptr;
    // Counts the sizes libpng asked for, without the block headers. Only reading keeps this count,
    // as the write struct uses libpng's own allocator.
    std::size_t allocated = 0;
};

// When reading, both pointers lead to the same Session. The write struct is created with the error
// pointer alone, so `memory` may only be true in the read allocator callbacks.
Session& SessionOf(png_const_structrp png, bool memory) {
    return *static_cast<Session*>(memory ? png_get_mem_ptr(png) : png_get_error_ptr(png));
}

// libpng does not allow its error handler to return, hence the jump. The message is copied first,
// into a Session that lives outside the function jumped to.
[[noreturn]] void OnError(png_structp png, png_const_charp message) {
    Session& session = SessionOf(png, false);
    session.error = message;
    session.damaged = true;
    png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// Each block starts with its size, so that Release can give the budget back.
constexpr std::size_t kBlockHeader = alignof(std::max_align_t);

png_voidp Allocate(png_structp png, png_alloc_size_t size) {
    Session& session = SessionOf(png, true);
    // Because of this test `allocated` never exceeds the budget, so the subtraction cannot go
    // below zero. Adding `size` to the count instead could wrap for a huge request.
    if (size > kMaxDecoderBytes - session.allocated) return nullptr;  // libpng errors out
    auto* block = static_cast<unsigned char*>(std::malloc(size + kBlockHeader));
    if (!block) return nullptr;
    std::memcpy(block, &size, sizeof size);
    session.allocated += size;
    // The header is as long as the strictest alignment, so the address past it is as well aligned
    // as malloc's own.
    return block + kBlockHeader;
}

void Release(png_structp png, png_voidp memory) {
    if (!memory) return;
    // Steps back to the address malloc returned; only that one may be given to free.
    unsigned char* block = static_cast<unsigned char*>(memory) - kBlockHeader;
    png_alloc_size_t size = 0;
    std::memcpy(&size, block, sizeof size);
    SessionOf(png, true).allocated -= size;
    std::free(block);
}

void ReadFromFile(png_structp png, png_bytep data, std::size_t length) {
    auto* file = static_cast<Session*>(png_get_io_ptr(png))->file;
    // png_error does not return: it ends in OnError and jumps out of Decode.
    if (std::fread(data, 1, length, file) != length) png_error(png, "the file ends early");
}

void AppendToString(png_structp png, png_bytep data, std::size_t length) {
    static_cast<Session*>(png_get_io_ptr(png))
        ->encoded->append(reinterpret_cast<char*>(data), length);
}

void NoFlush(png_structp) {}

// Empty when the game takes this kind of PNG; otherwise why not.
std::string Refusal(png_uint_32 width, png_uint_32 height, int bitDepth, int interlace) {
    // The product is taken in 64 bits; in 32 bits, 65536 x 65536 would wrap to 0 and pass.
    if (width > static_cast<png_uint_32>(kMaxSide) || height > static_cast<png_uint_32>(kMaxSide) ||
        static_cast<long long>(width) * height > kMaxPixels)
        return std::to_string(width) + "x" + std::to_string(height) + " is larger than " +
               std::to_string(kMaxSide) + " a side or " + std::to_string(kMaxPixels) + " pixels";
    if (bitDepth > 8) return "a 16-bit PNG (the game's images have 8 bits a channel)";
    if (interlace != PNG_INTERLACE_NONE) return "an interlaced PNG (the game's images are not)";
    return {};
}

// Every colour type becomes 8-bit RGBA.
void ExpandToRgba(png_structp png, png_infop info, int colourType) {
    // Each step applies only to the kinds that need it. A 2-bit grey image becomes 8-bit grey,
    // then RGB, then gets an opaque alpha byte. Where a tRNS chunk supplies the alpha, the filler
    // is left out. 16-bit images were refused before, so nothing here narrows channels.
    if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colourType == PNG_COLOR_TYPE_GRAY) png_set_expand_gray_1_2_4_to_8(png);
    const bool transparentColour = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (transparentColour) png_set_tRNS_to_alpha(png);
    if (!(colourType & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
    if (!(colourType & PNG_COLOR_MASK_ALPHA) && !transparentColour)
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
}

bool Decode(png_structp png, png_infop info, Session& session, Image& out) {
    // setjmp returns 0 on the direct call; a libpng error lands here again with another value and
    // leaves as a plain failure.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, &session, ReadFromFile);
    // Read has already consumed the 8 signature bytes, so libpng must not expect them in the
    // stream.
    png_set_sig_bytes(png, 8);
    // Only IHDR, PLTE, tRNS, IDAT and IEND are read: the rest cannot change our pixels.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_read_info(png, info);  // stops before the first image data
    png_uint_32 width = 0, height = 0;
    int bitDepth = 0, colourType = 0, interlace = 0;
    png_get_IHDR(png, info, &width, &height, &bitDepth, &colourType, &interlace, nullptr, nullptr);
    // Done before the pixels are allocated, so a header with an enormous size costs no image
    // memory.
    session.error = Refusal(width, height, bitDepth, interlace);
    if (!session.error.empty()) return false;
    ExpandToRgba(png, info, colourType);
    // Makes libpng recompute the row layout after the expansions; without it png_get_rowbytes
    // would still describe the row as stored in the file.
    png_read_update_info(png, info);
    // png_read_row writes a full row without knowing our buffer, so the row must be exactly as
    // wide as ours: 400 bytes for 100 pixels.
    if (png_get_rowbytes(png, info) != static_cast<std::size_t>(width) * 4) {
        session.error = "damaged PNG (its rows are not RGBA after expanding)";
        return false;
    }
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    // PNG stores the top row first and Image the bottom row first, so in an image 3 rows high,
    // file row 0 goes to row 2. The buffer belongs to Read, which frees it normally if a later row
    // fails.
    out.pixels.resize(static_cast<std::size_t>(width) * height);
    // The header's rows and no more: compressed data past them is never inflated.
    for (png_uint_32 y = 0; y < height; ++y)
        png_read_row(png,
                     reinterpret_cast<png_bytep>(
                         &out.pixels[static_cast<std::size_t>(height - 1 - y) * width]),
                     nullptr);
    return true;
}

bool Encode(png_structp png, png_infop info, int width, int height,
            const std::vector<Color32>& pixels) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Counts down to undo the flip made by Decode: the last row in memory is the top one in the
    // file.
    for (int y = height - 1; y >= 0; --y)
        png_write_row(
            png, reinterpret_cast<png_const_bytep>(&pixels[static_cast<std::size_t>(y) * width]));
    png_write_end(png, nullptr);
    return true;
}

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

bool Read(const std::filesystem::path& file, Image& out, std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    std::unique_ptr<std::FILE, CloseFile> stream(std::fopen(file.c_str(), "rb"));
    if (!stream) return fail("cannot read the file");
    png_byte signature[8] = {};
    const std::size_t got = std::fread(signature, 1, sizeof signature, stream.get());
    if (std::ferror(stream.get())) return fail("cannot read the file");
    if (got != sizeof signature || png_sig_cmp(signature, 0, sizeof signature) != 0)
        return fail("not a PNG file");

    Session session;
    session.file = stream.get();
    png_structp png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, &session, OnError, OnWarning,
                                               &session, Allocate, Release);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Decoding goes into a local image, so a file that fails halfway leaves `out` as the caller
    // had it.
    Image decoded;
    const bool ok = info && Decode(png, info, session, decoded);
    // Also handles structs that were never created. It frees memory through Release, so it has to
    // run while `session` is still alive.
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) {
        // No recorded reason means that creating one of the libpng structs failed, before Decode
        // ran.
        if (session.error.empty()) return fail("out of memory for the PNG decoder");
        return fail(session.damaged ? "damaged PNG (" + session.error + ")" : session.error);
    }
    out = std::move(decoded);
    return true;
}

bool Write(const std::filesystem::path& file, int width, int height,
           const std::vector<Color32>& pixels, std::string* error) {
    // Encode indexes rows by width and height without checking, so the vector must hold exactly
    // that many pixels: 4 x 3 needs 12.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * height) {
        if (error) *error = "no pixels, or not as many as the size says";
        return false;
    }
    // The whole PNG is gathered in memory, so a failed encoding never touches the file on disk.
    std::string encoded;
    Session session;
    session.encoded = &encoded;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &session, OnError, OnWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (info) png_set_write_fn(png, &session, AppendToString, NoFlush);
    const bool ok = info && Encode(png, info, width, height, pixels);
    png_destroy_write_struct(&png, &info);
    if (!ok) {
        if (error) *error = "the PNG encoder failed (" + session.error + ")";
        return false;
    }
    // The one writer for every file we save: never through a link, never a torn file.
    return WriteFileAtomically(file, encoded, error);
}

}  // namespace engine::png_file
