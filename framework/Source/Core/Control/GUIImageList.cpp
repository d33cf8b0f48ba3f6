/*
 * A growable list of image IDs that requests each image as it is added and frees all of them in
 * Free. m_uiCount is the number of entries in use, while the quantity of m_aeImages is the
 * capacity. Streaming writes the count and then each ID between "Images" tags. Reading frees the
 * current list first.
 */
#include "GUIImageList.h"

#include "GUIControlHelper.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUIStreamingException.h"
#include "GUITrace.h"

namespace
{
const char* const cpcSourceFile = "framework/Source/Core/Control/GUIImageList";
}

void CGUIImageList::ReadFromStream()
{
    Free();
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    rkReader.DeleteCommentTag("Images");
    const Vok_Int iCount = rkReader.ReadInt("NumberOfImages");
    // A count above MAX_IMAGES is logged and aborts the read. A zero or negative count reads no
    // IDs.
    if ((iCount > 0) && (static_cast<Vok_UInt>(iCount) > MAX_IMAGES))
    {
        CGUITrace::Log("ERROR: ",
                       "CGUIImageList::ReadFromStream: Number of images " + Vok_String(iCount) + " is too large.\n",
                       cpcSourceFile, Vok_String(__LINE__));
        throw CGUIStreamingException("", rkReader.GetCurLine(), "", "");
    }
    for (Vok_Int i = 0; i < iCount; ++i)
    {
        const ImageResource_t eID = rkReader.ReadImageID("ImageID");
        // When Add fails, the read aborts; the images added before stay in the list and stay
        // requested.
        if (!Add(eID))
        {
            throw CGUIStreamingException("", rkReader.GetCurLine(), "", "");
        }
    }
    rkReader.DeleteCommentTag("/Images");
}

void CGUIImageList::WriteToStream() const
{
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteCommentTag("Images");
    rkWriter.WriteInt(static_cast<int>(m_uiCount), "NumberOfImages");
    for (Vok_UInt i = 0; i < m_uiCount; ++i)
    {
        rkWriter.WriteImageID(m_aeImages.GetArray()[i], "ImageID");
    }
    rkWriter.WriteCommentTag("/Images");
}

void CGUIImageList::Free()
{
    // Each image in use is freed, and then both the count and the storage drop to zero.
    for (Vok_UInt i = 0; i < m_uiCount; ++i)
    {
        CGUIControlHelper::FreeImage(m_aeImages.GetArray()[i]);
    }
    m_uiCount = 0;
    m_aeImages.SetQuantity(0, false);
}

bool CGUIImageList::Add(ImageResource_t eID)
{
    if (m_uiCount == m_aeImages.GetQuantity())
    {
        // The capacity starts at 4 and doubles when full: 4, 8, 16 and so on.
        const Vok_UInt uiCapacity = (m_uiCount == 0) ? 4 : m_uiCount * 2;
        if (!m_aeImages.SetQuantity(uiCapacity, true))
        {
            return false;
        }
    }
    m_aeImages.GetArray()[m_uiCount++] = eID;
    CGUIControlHelper::RequestImage(eID);
    return true;
}
