// Shows another dialog file (a fragment) inside itself. The fragment is
// loaded through the GUI root's LoadDialog, refused when its root has the
// object ID of one of the container's ancestors, and becomes the container's
// only child, or is drawn as a snapshot in a bitmap plane when the loader says
// so. Without a fragment a placeholder is drawn.
#ifndef GUIFRAGMENTCONTAINER_H
#define GUIFRAGMENTCONTAINER_H

#include "GUICompositeObject.h"

class CGUIFragmentContainer : public CGUICompositeObject
{
public:
    static constexpr unsigned FRAGMENTCONTAINER_CLASS_VERSION = 1;
    static constexpr unsigned FRAGMENTCONTAINER_CLASS_MIN_VERSION = 0;
    static const char* const XMLTAG_FRAGMENTFILENAME;

    CGUIFragmentContainer();
    ~CGUIFragmentContainer() override;

    // Ignored while auto-size is on and a fragment is loaded.
    void SetWidth(const float& vWidth) override;
    void SetHeight(const float& vHeight) override;
    bool DoDraw() override;
    bool DoPostDraw() override;
    void ReadFromStream() override;
    void WriteToStream(bool bWriteClassID) override;
    // A contained fragment that leaves the children (deleted, or adopted by
    // another composite) is no longer the container's to delete.
    void RemoveObject(CGUIObject* pkObject) override;

    // The fragment is (re)loaded by the next LoadFragment.
    void SetFragmentName(const Vok_String& kName);
    const Vok_String& GetFragmentName() const { return m_kFragmentName; }
    void SetAutoSize(const bool& bAutoSize) { m_bAutoSize = bAutoSize; }
    bool GetAutoSize() const { return m_bAutoSize; }
    CGUIObject* GetContainedFragment() const { return m_pkContainedFragment; }
    // Loads the fragment when its name was set since the last load.
    void LoadFragment();
    // Deletes the contained fragment.
    void DeInit();

private:
    CGUIFragmentContainer(const CGUIFragmentContainer&);
    CGUIFragmentContainer& operator=(const CGUIFragmentContainer&);

    void Init();

    Vok_String m_kFragmentName;
    bool m_bAutoSize;
    CGUIObject* m_pkContainedFragment;
    bool m_bUseSnapshot;
    GUIBitmapPlaneID_t m_eBitmapPlaneID;
    bool m_bFragmentNameChanged;
};

#endif
