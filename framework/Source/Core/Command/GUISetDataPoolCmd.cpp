/*
 * Command that writes one value into a data pool entry when Do runs, addressed by the pool ID plus
 * m_uiX and m_uiY. Reading accepts two stream layouts, chosen by the header version. Writing
 * always produces the newer layout, so an old stream is stored in the new form once it is written
 * again.
 */
#include "GUISetDataPoolCmd.h"

#include "GUICommandClassID.h"
#include "GUIDataPool.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"

CGUISetDataPoolCmd::CGUISetDataPoolCmd()
    : CGUICommand(0, 0, true), m_eDataPoolID(DUMMY_DATAPOOLRESOURCE), m_kValue(), m_uiX(0), m_uiY(0)
{
    m_kXMLTag = "GUISetDataPoolCmd";
}

void CGUISetDataPoolCmd::ReadFromStream()
{
    const unsigned uiVersion = ReadStreamingHeader(SETDATAPOOL_CMD_CLASS_VERSION, 0);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    m_eDataPoolID = rkReader.ReadDataPoolID("DataPoolID");
    // Version 2 and later store X, Y, the value's type as an integer and the value as text; for
    // example, the text "42" becomes a value of the stored type through ConvertTo.
    if (uiVersion >= 2)
    {
        m_uiX = rkReader.ReadUInt("X");
        m_uiY = rkReader.ReadUInt("Y");
        const CGUIValue::GUIValue_t eType = static_cast<CGUIValue::GUIValue_t>(rkReader.ReadInt("PropertyType"));
        CGUIValue kValue(rkReader.ReadString("PropertyValue"), CGUIValue::VOK_STRING);
        kValue.ConvertTo(eType);
        m_kValue = kValue;
    }
    else
    {
        // In the older layout the value streams itself first, and X and Y follow it.
        m_kValue.ReadFromStream();
        m_uiX = rkReader.ReadUInt("X");
        m_uiY = rkReader.ReadUInt("Y");
    }
    CGUICommand::ReadFromStream();
}

void CGUISetDataPoolCmd::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_COMMANDCLASSID, CMD_SETDATAPOOL, SETDATAPOOL_CMD_CLASS_VERSION);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteDataPoolID(m_eDataPoolID, "DataPoolID");
    rkWriter.WriteUInt(m_uiX, "X");
    rkWriter.WriteUInt(m_uiY, "Y");
    rkWriter.WriteInt(m_kValue.GetType(), "PropertyType");
    rkWriter.WriteString(m_kValue.ToString(), "PropertyValue");
    CGUICommand::WriteToStream(false);
    WriteStreamingFooter(bWriteClassID);
}

void CGUISetDataPoolCmd::Do()
{
    CGUIDataPool::Set(m_eDataPoolID, m_kValue, m_uiX, m_uiY);
}
