/*
 * On a click, reads one cell of a data pool entry at (m_uiX, m_uiY) and converts it to the stored
 * value's type. It queues m_pkCommandTrue when the two are equal and m_pkCommandFalse otherwise.
 * All other event tags are ignored. The stream holds the pool ID, the cell coordinates, the
 * comparison value as a type and a string, and the two commands inside True and False comment
 * tags.
 */
#include "GUIConditionalBehaviour.h"

#include "GUIBehaviourClassID.h"
#include "GUIComponentManager.h"
#include "GUIDataPool.h"
#include "GUIFactoryManager.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"

CGUIConditionalBehaviour::CGUIConditionalBehaviour()
    : CGUICmdBehaviour(), m_eDataPoolID(static_cast<DataPoolResource_t>(0)), m_uiX(0), m_uiY(0)
{
    m_kXMLTag = "GUIConditionalBehaviour";
}

void CGUIConditionalBehaviour::ExecuteCommand(const BehaviourType_t& eFromBehaviour)
{
    // Only clicks are handled. A pool ID of 0, the constructor's default, turns the behaviour off.
    if ((eFromBehaviour != BT_CLICK) || (m_eDataPoolID == 0))
    {
        return;
    }
    CGUIValue kCell;
    CGUIDataPool::Get(m_eDataPoolID, kCell, m_uiX, m_uiY);
    // The cell is converted to the comparison value's type, so the equality test compares like
    // with like.
    kCell.ConvertTo(m_kValue.GetType());
    // Either command may be empty, and Queue then drops it.
    Queue((kCell == m_kValue) ? m_pkCommandTrue : m_pkCommandFalse);
}

void CGUIConditionalBehaviour::ReadFromStream()
{
    ReadStreamingHeader(CONDITIONAL_BEHAVIOUR_CLASS_VERSION, 0);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    CGUIFactoryManager& rkFactories = CGUIComponentManager::GetInstance().GetFactoryManager();
    m_eDataPoolID = rkReader.ReadDataPoolID("DataPoolID");
    m_uiX = rkReader.ReadUInt("X");
    m_uiY = rkReader.ReadUInt("Y");
    const CGUIValue::GUIValue_t eType = static_cast<CGUIValue::GUIValue_t>(rkReader.ReadInt("PropertyType"));
    // The value is stored as text and converted back to its saved type, which mirrors the ToString
    // and GetType pair that WriteToStream writes.
    CGUIValue kValue(rkReader.ReadString("PropertyValue"), CGUIValue::VOK_STRING);
    kValue.ConvertTo(eType);
    m_kValue = kValue;
    rkReader.DeleteCommentTag("True");
    m_pkCommandTrue = rkFactories.LoadCommandFromStream();
    rkReader.DeleteCommentTag("/True");
    rkReader.DeleteCommentTag("False");
    m_pkCommandFalse = rkFactories.LoadCommandFromStream();
    rkReader.DeleteCommentTag("/False");
}

void CGUIConditionalBehaviour::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_BEHAVIOURCLASSID, BEHAVIOUR_CONDITIONAL,
                         CONDITIONAL_BEHAVIOUR_CLASS_VERSION);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteDataPoolID(m_eDataPoolID, "DataPoolID");
    rkWriter.WriteUInt(m_uiX, "X");
    rkWriter.WriteUInt(m_uiY, "Y");
    rkWriter.WriteInt(m_kValue.GetType(), "PropertyType");
    rkWriter.WriteString(m_kValue.ToString(), "PropertyValue");
    rkWriter.WriteCommentTag("True");
    rkWriter.WriteCommandToFile(m_pkCommandTrue);
    rkWriter.WriteCommentTag("/True");
    rkWriter.WriteCommentTag("False");
    rkWriter.WriteCommandToFile(m_pkCommandFalse);
    rkWriter.WriteCommentTag("/False");
    WriteStreamingFooter(bWriteClassID);
}
