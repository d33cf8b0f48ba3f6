// Maps keys (with or without modifiers) to clicks of child objects of the
// associated composite and to commands.
#ifndef GUIHOTKEYSBEHAVIOUR_H
#define GUIHOTKEYSBEHAVIOUR_H

#include "GUIBehaviourDecorator.h"
#include "GUICommand.h"
#include "GUIObjectHandleIDs.h"
#include "Vok_TList_doubleLinked.h"

class CGUIHotkeysBehaviour : public CGUIBehaviourDecorator
{
public:
    struct HotKeyMap_t
    {
        // A default entry maps no key, no modifiers and no object, has no command and is not
        // activated.
        HotKeyMap_t()
            : m_eKeyID(GK_NONE), m_uiModifiers(0), m_bCheckForModifiers(false), m_eMappedObjID(NO_HANDLE),
              m_bAbstractObj(false), m_pkCommand(), m_bActivated(false)
        {
        }
        // Compares key, modifiers, mapped object and the command by raw pointer, so two equal but
        // separate commands differ; the check-modifiers, abstract and activated flags are ignored,
        // so entries that differ only in them count as equal.
        bool operator==(const HotKeyMap_t& rkOther) const
        {
            return (m_eKeyID == rkOther.m_eKeyID) && (m_uiModifiers == rkOther.m_uiModifiers) &&
                   (m_eMappedObjID == rkOther.m_eMappedObjID) && (m_pkCommand.RawPtr() == rkOther.m_pkCommand.RawPtr());
        }

        GUIKeyIdentifier_t m_eKeyID;
        unsigned int m_uiModifiers;
        bool m_bCheckForModifiers;
        ObjectHandle_t m_eMappedObjID;
        bool m_bAbstractObj;
        CGUICommandPtr m_pkCommand;
        bool m_bActivated;
    };
    typedef Vok_TListDoubleLinked<HotKeyMap_t> HotKeyMapList;

    // Tells the shared handler whether a key press or a key release called it.
    enum CallSlot : Vok_UByte
    {
        CS_KEYDOWN = 0,
        CS_KEYUP = 1
    };

    static constexpr unsigned HOTKEYS_BEHAVIOUR_CLASS_VERSION = 3;
    // "KeyID"
    static const char* const XMLTAG_KEY_ID;

    // The flag given here can be changed later through SetMarkAlwaysAsHandled.
    explicit CGUIHotkeysBehaviour(bool bMarkAlwaysAsHandled = false);

    // The arguments fill the fields of one HotKeyMap_t in their declared order.
    void AddHotKeyMap(GUIKeyIdentifier_t eKeyID, unsigned int uiModifiers, bool bCheckForModifiers,
                      ObjectHandle_t eMappedObjID, bool bAbstractObj, CGUICommandPtr pkCommand, bool bActivated);
    // Leaves this behaviour unchanged and writes into rkTarget.
    void CopyAttributes(CGUIHotkeysBehaviour& rkTarget) const;
    void SetMarkAlwaysAsHandled(bool bMark) { m_bMarkAlwaysAsHandled = bMark; }

    bool DoKeyDown(const GUIKeyIdentifier_t& eKeyIdentifier, const unsigned int& uiModifiers) override;
    bool DoKeyUp(const GUIKeyIdentifier_t& eKeyIdentifier, const unsigned int& uiModifiers) override;
    CGUIBehaviourDecorator* Clone() const override;
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;

private:
    bool HandleHotKeyContent(GUIKeyIdentifier_t eKey, unsigned int uiModifiers, CallSlot eSlot);

    HotKeyMapList m_kHotKeyMapList;
    bool m_bMarkAlwaysAsHandled;
};

#endif
