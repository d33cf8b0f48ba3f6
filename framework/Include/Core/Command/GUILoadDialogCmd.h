// Loads a dialog file and attaches it to a parent object, and/or deletes an
// object: with a file name and a deletion ID it replaces a dialog, with only a
// deletion ID it unloads one.
#ifndef GUILOADDIALOGCMD_H
#define GUILOADDIALOGCMD_H

#include "GUICommand.h"
#include "GUIObjectHandleIDs.h"
#include "SafeGUIObjectPtr.h"

class CGUIObject;

class CGUILoadDialogCmd : public CGUICommand
{
public:
    static constexpr unsigned LOADDIALOG_CMD_CLASS_VERSION = 1;

    CGUILoadDialogCmd();
    CGUILoadDialogCmd(const Vok_String& rkFileName, ObjectHandle_t eParent, ObjectHandle_t eDelete);

    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    void Do() override;

    const Vok_String& GetFileName() const { return m_kFileName; }
    ObjectHandle_t GetParentID() const { return m_eParent; }
    ObjectHandle_t GetDeleteID() const { return m_eDelete; }
    // The dialog the last run loaded; null once that dialog is destroyed.
    CGUIObject* GetLoadedDialog() const { return m_pkLoadedDialog.get(); }

private:
    void Attach(CGUIObject* pkDialog) const;
    void DeleteObject() const;

    Vok_String m_kFileName;
    ObjectHandle_t m_eParent;
    ObjectHandle_t m_eDelete;
    // Not owned; the safe pointer forgets a dialog that was destroyed since.
    CSafeGUIObjectPtr m_pkLoadedDialog;
};

#endif
