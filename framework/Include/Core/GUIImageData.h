// A raw decoded image handed from image decoders and the font renderer to the
// graphics layer: size, pixel format and the pixels, or the shapes of a vector
// image. The object frees its pixels and shapes only while its memory type is
// MT_MANAGED_INTERNAL; a caller that hands over memory that someone else keeps
// sets another memory type first.
#ifndef GUIIMAGEDATA_H
#define GUIIMAGEDATA_H

#include "GUICommonEnums.h"
#include "Vok_Types.h"

class CGUIImageData
{
public:
    enum DataType_t : Vok_UByte
    {
        DT_BITMAP = 0,
        DT_VECTOR = 1
    };

    enum MemoryType_t : Vok_UByte
    {
        // This object frees the data.
        MT_MANAGED_INTERNAL = 0,
        // Someone else owns the data.
        MT_MANAGED_EXTERNAL = 1,
        MT_ROM = 2
    };

    // One shape of a vector image: a closed outline of points (x, y pairs)
    // filled in one ARGB colour. It owns its points (array new).
    struct VectorShape_t
    {
        VectorShape_t() : m_uiColor(0), m_uiPointCount(0), m_pvPoints(nullptr) {}
        ~VectorShape_t() { delete[] m_pvPoints; }

        Vok_UInt m_uiColor;
        Vok_UInt m_uiPointCount;
        Vok_Float* m_pvPoints;

    private:
        VectorShape_t(const VectorShape_t&);
        VectorShape_t& operator=(const VectorShape_t&);
    };

    CGUIImageData();
    // Frees the data for MT_MANAGED_INTERNAL only.
    ~CGUIImageData();

    void SetWidth(const Vok_UInt& uiWidth) { m_uiWidth = uiWidth; }
    void SetHeight(const Vok_UInt& uiHeight) { m_uiHeight = uiHeight; }
    // The pixels, made with array new when this object is to free them.
    void SetData(Vok_UByte* pubData) { m_pubData = pubData; }
    void SetMemoryType(const MemoryType_t& eMemoryType) { m_eMemoryType = eMemoryType; }
    void SetImageType(const CGUICommonEnums::ImageType_t& eImageType) { m_eImageType = eImageType; }

    Vok_UInt GetWidth() const { return m_uiWidth; }
    Vok_UInt GetHeight() const { return m_uiHeight; }
    Vok_UByte* GetData() const { return m_pubData; }
    // The pixel format of the data (the blit draws ALPHA_8 data as coverage).
    CGUICommonEnums::ImageType_t GetImageType() const { return m_eImageType; }

    // The shapes of a DT_VECTOR image, made with array new when this object is
    // to free them.
    void SetSVGData(VectorShape_t* pkShapes, Vok_UInt uiShapeCount)
    {
        m_pkSVGData = pkShapes;
        m_uiShapeCount = uiShapeCount;
    }
    VectorShape_t* GetSVGData() const { return m_pkSVGData; }
    Vok_UInt GetShapeCount() const { return m_uiShapeCount; }

    // Deletes the vector shapes with their points and the pixel array (those
    // there are) and sets both to null, whoever owns them.
    void DeleteData();

private:
    // Two objects must never free the same pixels.
    CGUIImageData(const CGUIImageData&);
    CGUIImageData& operator=(const CGUIImageData&);

    Vok_UInt m_uiWidth;
    Vok_UInt m_uiHeight;
    CGUICommonEnums::ImageType_t m_eImageType;
    Vok_Bool m_bSourceAlpha;
    Vok_UByte m_ubFillerByte;
    Vok_UByte* m_pubData;
    DataType_t m_eDataType;
    MemoryType_t m_eMemoryType;
    VectorShape_t* m_pkSVGData;
    Vok_UInt m_uiShapeCount;
};

#endif
