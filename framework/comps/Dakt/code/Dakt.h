// The image loader: turns an image file into surfaces of the raster engine.
//
// Seven decoders sit in a fixed table, tried in slot order. Run-length, RAW and
// BLU images are attached in their stored formats (in place when the file lies
// in memory); every other image is decoded into a temporary ARGB32 surface, its
// alpha channel optionally split off into an A8 surface, and the result copied
// (or stretched) into surfaces of the formats the caller asks for.
//
// Not re-entrant: the decoders keep the header of the file they accepted in
// records of their own, so loads run one after the other.
#ifndef DAKT_H
#define DAKT_H

#include "Gorv_Bitmap.h"
#include "Vok_Types.h"

class Vok_File;
class Gorv_Screen;
class Dakt_Decoder;

// The result of a load: a colour surface and an optional separate alpha
// surface.
class Dakt_Bitmap
{
public:
    // Pixel layouts of the RAW format; the top byte is the bytes per pixel.
    enum ImageType_t : Vok_UInt
    {
        IMAGE_FORMAT = 0,
        ALPHA_8 = 0x1000000,
        RGB_565 = 0x2000000,
        BGR_565 = 0x2000001,
        ABGR_4444 = 0x2000002,
        BGRA_4444 = 0x2000003,
        RGB_888 = 0x3000000,
        BGR_888 = 0x3000001,
        ARGB_8888 = 0x4000000,
        ABGR_8888 = 0x4000001,
        RGBA_8888 = 0x4000002,
        BGRA_8888 = 0x4000003,
        RGB_8888 = 0x4000004
    };

    // With bReleaseByClass the object owns (and releases) its two surfaces.
    explicit Dakt_Bitmap(bool bReleaseByClass) :
        m_pkBitmap(nullptr), m_pkAlpha(nullptr), m_bReleaseByClass(bReleaseByClass)
    {
    }

    ~Dakt_Bitmap()
    {
        if (m_bReleaseByClass)
        {
            if (m_pkBitmap != nullptr)
                m_pkBitmap->Release();
            if (m_pkAlpha != nullptr)
                m_pkAlpha->Release();
        }
    }

    Gorv_Bitmap* GetBitmap() const { return m_pkBitmap; }
    Gorv_Bitmap* GetAlpha() const { return m_pkAlpha; }
    // The setters do not release the surface they replace.
    void SetBitmap(Gorv_Bitmap* pkBitmap) { m_pkBitmap = pkBitmap; }
    void SetAlpha(Gorv_Bitmap* pkAlpha) { m_pkAlpha = pkAlpha; }

    operator Gorv_Bitmap*() const { return m_pkBitmap; }

    Vok_UInt GetWidth() const { return (m_pkBitmap != nullptr) ? m_pkBitmap->GetWidth() : 0; }
    Vok_UInt GetHeight() const { return (m_pkBitmap != nullptr) ? m_pkBitmap->GetHeight() : 0; }

    // A separate alpha surface, else the colour surface's own alpha.
    bool HasAlpha() const
    {
        if (m_pkAlpha != nullptr)
            return true;
        if (m_pkBitmap != nullptr)
            return m_pkBitmap->HasAlpha();
        return false;
    }

private:
    Dakt_Bitmap(const Dakt_Bitmap&);
    Dakt_Bitmap& operator=(const Dakt_Bitmap&);

    Gorv_Bitmap* m_pkBitmap;
    Gorv_Bitmap* m_pkAlpha;
    bool m_bReleaseByClass;
};

class Dakt
{
public:
    // Slots of the decoder table, in the order FindDecoder tries them.
    enum DecoderType : Vok_UByte
    {
        DECODERTYPE_JPEG = 0,
        DECODERTYPE_PNG = 1,
        DECODERTYPE_BMP = 2,
        DECODERTYPE_TGA = 3,
        DECODERTYPE_RLE = 4,
        DECODERTYPE_RAW = 5,
        DECODERTYPE_BLU = 6,
        DECODERTYPE_QUANTITY = 7,
        DECODERTYPE_UNKNWON = 7
    };

    // Load flags.
    enum LoadFlags : Vok_Flag
    {
        LOAD_DITHER = 0x1,
        LOAD_TARGETSIZE = 0x2,
        LOAD_STRETCHFLAGS = 0xFFFF0000u
    };

    // The decoder table; all null before Init and after Exit.
    static Dakt_Decoder* apkDecoders[DECODERTYPE_QUANTITY];

    // Creates the decoders once (a second call changes nothing).
    static void Init();
    // Deletes the decoders and empties the table.
    static void Exit();

    // The first decoder, in slot order, that accepts the file; null when none
    // does. The caller ends the pass with the decoder's Release.
    static Dakt_Decoder* FindDecoder(Vok_File* pkFile);
    // The decoder of one slot when it accepts the file, else null.
    static Dakt_Decoder* CheckDecoder(Vok_File* pkFile, Vok_UInt CheckThisDecoderType);

    // The main entry: attaches run-length, RAW and BLU images, decodes the
    // others into eBitmapFormat (and an alpha surface when eAlphaFormat is
    // BM_ALPHA8 and the image has alpha) at uiWidth x uiHeight (0: the image's
    // own size). pkImg receives the surfaces, also null ones after a failure.
    static bool Load_Img(Vok_File* pkFile, Gorv_Screen* pkScreen, Dakt_Bitmap* pkImg, Vok_UInt eBitmapFormat,
                         Vok_UInt eAlphaFormat, Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_Flag ulFlags);
    // Attaches through the decoder of slot 4, 5 or 6 (the last three arguments are
    // not used).
    static bool Load_ImgRLE(Vok_File* pkFile, Gorv_Screen* pkScreen, Dakt_Bitmap* pkImg, Vok_UInt uiWidth,
                            Vok_UInt uiHeight, Vok_Flag ulFlags);
    static bool Load_ImgRAW(Vok_File* pkFile, Gorv_Screen* pkScreen, Dakt_Bitmap* pkImg, Vok_UInt uiWidth,
                            Vok_UInt uiHeight, Vok_Flag ulFlags);
    static bool Load_ImgBLU(Vok_File* pkFile, Gorv_Screen* pkScreen, Dakt_Bitmap* pkImg, Vok_UInt uiWidth,
                            Vok_UInt uiHeight, Vok_Flag ulFlags);
    // Decodes into new surfaces handed back through ppkBitmap and ppkAlpha
    // (either may be null, not both); the caller owns them.
    static bool Load_ImgExt(Vok_File* pkFile, Gorv_Screen* pkScreen, Gorv_Bitmap** ppkBitmap,
                            Gorv_Bitmap** ppkAlpha, Vok_UInt eBitmapFormat, Vok_UInt eAlphaFormat,
                            Vok_UInt uiWidth, Vok_UInt uiHeight, Vok_Flag ulFlags);
    // Decodes into existing surfaces (either may be null; both only with a
    // pkDecoder, which then just decodes). pkDecoder has already accepted the
    // file and stays the caller's pass; null lets this call find (and release)
    // a decoder itself.
    static bool Load_ImgExt(Vok_File* pkFile, Gorv_Screen* pkScreen, Gorv_Bitmap* pkBitmap, Gorv_Bitmap* pkAlpha,
                            Vok_Flag ulFlags, Dakt_Decoder* pkDecoder);
    // Ordered 2 x 2 dithering of a 32-bit surface to five bits per channel.
    static void Dither_Img(Gorv_Bitmap* pkBitmap, Vok_Flag ulFlags = 0);

private:
    Dakt();
};

#endif
