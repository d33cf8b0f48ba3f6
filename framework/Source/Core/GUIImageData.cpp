/*
 * Holds bitmap or shape data for an image. Its buffers are freed on destruction only under the
 * managed internal memory type.
 */
#include "GUIImageData.h"

CGUIImageData::CGUIImageData()
    : m_uiWidth(0),
      m_uiHeight(0),
      m_eImageType(CGUICommonEnums::RGBA_8888),
      m_bSourceAlpha(false),
      m_ubFillerByte(255),
      m_pubData(nullptr),
      m_eDataType(DT_BITMAP),
      m_eMemoryType(MT_MANAGED_INTERNAL),
      m_pkSVGData(nullptr),
      m_uiShapeCount(0)
{
}

CGUIImageData::~CGUIImageData()
{
    // Under other memory types this destructor leaves the buffers untouched.
    if (m_eMemoryType == MT_MANAGED_INTERNAL)
    {
        DeleteData();
    }
}

void CGUIImageData::DeleteData()
{
    delete[] m_pkSVGData;
    m_pkSVGData = nullptr;
    m_uiShapeCount = 0;
    delete[] m_pubData;
    m_pubData = nullptr;
}
