/*
 * Command that loads a dialog from a file, attaches it under a parent found by handle, and can
 * delete another object found by handle. Do runs these steps in that order, so the new dialog is
 * in the tree before the other object is removed. Attach falls back to the root when the parent
 * handle is unknown, and to the found object's parent when that object is not a composite.
 * DeleteObject logs and returns when its handle finds nothing. The loaded dialog is kept in
 * m_pkLoadedDialog, and any exception in Do is caught.
 */
#include "GUILoadDialogCmd.h"

#include "GUI.h"
#include "GUICommandClassID.h"
#include "GUIComponentManager.h"
#include "GUIFactoryManager.h"
#include "GUIStreamReader.h"
#include "GUIStreamWriter.h"
#include "GUITrace.h"

namespace
{
const char* const ckSourceFile = "Source/Core/Command/GUILoadDialogCmd";
} // namespace

// No parent and nothing to delete: a loaded dialog goes under the root and no object is removed.
CGUILoadDialogCmd::CGUILoadDialogCmd() : CGUICommand(0, 0, true), m_eParent(NO_HANDLE), m_eDelete(NO_HANDLE)
{
    m_kXMLTag = "GUILoadDialogCommand";
}

CGUILoadDialogCmd::CGUILoadDialogCmd(const Vok_String& rkFileName, ObjectHandle_t eParent, ObjectHandle_t eDelete)
    : CGUICommand(0, 0, true), m_kFileName(rkFileName), m_eParent(eParent), m_eDelete(eDelete)
{
    m_kXMLTag = "GUILoadDialogCommand";
}

void CGUILoadDialogCmd::ReadFromStream()
{
    ReadStreamingHeader(LOADDIALOG_CMD_CLASS_VERSION, 0);
    CGUIStreamReader& rkReader = CGUIStreamReader::GetInstance();
    m_kFileName = rkReader.ReadString("DialogFileName");
    m_eParent = rkReader.ReadObjectID("ParentObjectID");
    m_eDelete = rkReader.ReadObjectID("DeleteObjectID");
    CGUICommand::ReadFromStream();
}

void CGUILoadDialogCmd::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_COMMANDCLASSID, CMD_LOAD_DIALOG, LOADDIALOG_CMD_CLASS_VERSION);
    CGUIStreamWriter& rkWriter = CGUIStreamWriter::GetInstance();
    rkWriter.WriteString(m_kFileName, "DialogFileName");
    rkWriter.WriteObjectID(m_eParent, "ParentObjectID");
    rkWriter.WriteObjectID(m_eDelete, "DeleteObjectID");
    CGUICommand::WriteToStream(false);
    WriteStreamingFooter(bWriteClassID);
}

void CGUILoadDialogCmd::Do()
{
    try
    {
        // With an empty name nothing is loaded, but a deletion may still run.
        if (!m_kFileName.IsEmpty())
        {
            m_pkLoadedDialog = CGUIComponentManager::GetInstance().GetFactoryManager().LoadDialogFromFile(m_kFileName);
        }
        if (m_pkLoadedDialog.get() != nullptr)
        {
            Attach(m_pkLoadedDialog.get());
        }
        // Only a set handle triggers the deletion.
        if (m_eDelete != NO_HANDLE)
        {
            DeleteObject();
        }
    }
    catch (...)
    {
        // A dialog that cannot be loaded was reported where it failed.
    }
}

void CGUILoadDialogCmd::Attach(CGUIObject* pkDialog) const
{
    CGUI& rkRoot = CGUI::GetInstance();
    // The root is the default parent and also the fallback when the lookup fails.
    CGUICompositeObject* pkParent = &rkRoot;
    if (m_eParent != NO_HANDLE)
    {
        CGUIObject* pkFound = rkRoot.GetObjectByID(m_eParent, false);
        if (pkFound == nullptr)
        {
            CGUITrace::Log("ERROR: ",
                           Vok_String("CGUILoadDialogCmd::Do: Designated parent object with ID ") +
                               Vok_String(static_cast<int>(m_eParent)) + " not found. Using root object.\n",
                           ckSourceFile, Vok_String(90));
        }
        else if (!pkFound->IsCompositeObject())
        {
            CGUITrace::Log("ERROR: ",
                           Vok_String("CGUILoadDialogCmd::Do: Designated parent object with ID ") +
                               Vok_String(static_cast<int>(m_eParent)) +
                               " is no composite object. Using its parent instead.\n",
                           ckSourceFile, Vok_String(100));
            // A non-composite object with no parent leaves the root as the parent.
            if (pkFound->GetParent() != nullptr)
            {
                pkParent = pkFound->GetParent();
            }
        }
        else
        {
            pkParent = static_cast<CGUICompositeObject*>(pkFound);
        }
    }
    // A dialog its parent cannot take (the heap refused the parent's records
    // of it) would be held by no one: it goes, and says so.
    if (!pkParent->AddObject(pkDialog))
    {
        CGUITrace::Log("ERROR: ", Vok_String("CGUILoadDialogCmd::Do: Could not attach dialog '") + m_kFileName + "'.\n",
                       ckSourceFile, Vok_String(__LINE__));
        delete pkDialog;
    }
}

void CGUILoadDialogCmd::DeleteObject() const
{
    // The lookup starts at the root, so the object may sit anywhere in the tree.
    CGUIObject* pkFound = CGUI::GetInstance().GetObjectByID(m_eDelete, false);
    if (pkFound == nullptr)
    {
        CGUITrace::Log("ERROR: ",
                       Vok_String("CGUILoadDialogCmd::Do: Object for deletion not found. ID ") +
                           Vok_String(static_cast<int>(m_eDelete)) + ".\n",
                       ckSourceFile, Vok_String(123));
        return;
    }
    delete pkFound;
}
