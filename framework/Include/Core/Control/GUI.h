// The root of the object tree and the main loop. At most one root exists; the
// application derives its own root from it, constructs it once on the GUI task
// and calls Run, which repeats one pass of the main loop until Quit. The root
// also holds the state of the four-way focus search and offers the hooks the
// application overrides.
#ifndef GUI_H
#define GUI_H

#include "GUICompositeObject.h"
#include "Vok_String.h"

class CGUIFakeMouseCursor;

class CGUI : public CGUICompositeObject
{
    // The candidate test of the four-way search works on the search state
    // kept here.
    friend class CGUIObject;

public:
    static constexpr unsigned int ZELVARAN_VERSION_MAJOR = 2;
    static constexpr unsigned int ZELVARAN_VERSION_MINOR = 5;

    // The single instance; a fatal assertion when none exists.
    static CGUI& GetInstance();
    static bool IsCreated() { return ms_pkInstance != nullptr; }
    static bool IsRunning() { return ms_bRunning; }

    // Repeats RunOnce while the running flag stays set; returns the flag.
    bool Run();
    // One pass of the main loop; returns the running flag at its end.
    bool RunOnce();
    // The loop ends after the current pass.
    void Quit();
    // Milliseconds the next pass may wait for input.
    unsigned int GetIdleTime() const;

    // Application hooks; the base does nothing.
    virtual void NotifyOfDestruction(const CGUIObject* pDestroyedObject);
    virtual void DoCallAPI(const Vok_String& kAPI, const Vok_String& kParam);

    // Loads a dialog file into a new tree without parent, read with a reader
    // of the factory manager's default streaming mode; null (and an ERROR
    // line) when it cannot be loaded. bUseSnapshot becomes false.
    virtual CGUIObject* LoadDialog(const Vok_String& kDialogName, bool& bUseSnapshot,
                                   GUIBitmapPlaneID_t& eBitmapPlaneID);

    // The composite's FocusAny; when it fails the focus is lost.
    bool FocusAny() override;
    // Moves the focus in a direction: overridden neighbours first, then the
    // nearest candidate in the direction's sector.
    void FourWayFocusNext(CGUIObject::FourWayFocus_t eFocusDirection);
    // Draws the fake cursor when there is one.
    bool DoPostDraw() override;

    void SetFakeMouseCursor(CGUIFakeMouseCursor* pkMouseCursor) { m_pkMouseCursor = pkMouseCursor; }

    // "2.5.XXXX", built on the first call and kept.
    static const Vok_String& GetVersionString();
    // "RZ/A2M, FreeRTOS, GCC"
    static Vok_String GetPlatformString();

    // Deletes the tree, shuts the framework's components down and gives up
    // the single instance.
    ~CGUI() override;

protected:
    // The root at (vX, vY) of the given size, without parent. A second root
    // while one exists is refused with an ERROR line and a CGUIException.
    CGUI(const float& vX, const float& vY, const float& vWidth, const float& vHeight,
         const ObjectHandle_t& eID = NO_HANDLE);

    unsigned int m_uiDistance;
    CGUIObject* m_kObjectToFocus;
    unsigned int m_uiMinDistance;
    ObjectPtrList m_pSameDistanceObjects;
    unsigned int m_uiIdleTime;
    CGUIFakeMouseCursor* m_pkMouseCursor;

    static CGUI* ms_pkInstance;
    static volatile bool ms_bRunning;

private:
    CGUI(const CGUI&);
    CGUI& operator=(const CGUI&);

    void Init();
};

#endif
