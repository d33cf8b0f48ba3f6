// The game's view of a loaded level dialog: ball, goal, obstacles container
// and hole sets, found by object ID.
#ifndef LEVEL_H
#define LEVEL_H

#include "GUIObjectHandleIDs.h"
#include "GUIPoint.h"
#include "SafeGUIObjectPtr.h"
#include "Vok_String.h"
#include "Vok_TList_doubleLinked.h"

class CGUIObject;
class CGUICompositeObject;

class CLevel
{
public:
    CLevel();
    ~CLevel();

    // Finds the level's objects in the dialog; 0, or -1 when the dialog is
    // not in the GUI tree.
    int GenerateLevel(ObjectHandle_t eDialogID);
    void ClearLevel();
    // Appends a hole set; its index, or -1 for null.
    int AddHoles(CGUICompositeObject* pkHoles);
    bool SetActiveHolesIndex(int iHolesIndex, bool bUpdateVisuals);
    int GetActiveHolesIndex() const { return m_iActiveHolesIndex; }
    // The hole set at the active index; null when there is none (a level
    // without holes) or when the set is gone with its dialog.
    CGUICompositeObject* GetCurrentHoles() const;
    ObjectHandle_t GetDialogID() const;
    CGUIPoint GetStartingPoint() const { return m_kStartingPoint; }
    CGUIObject* GetDialog() const { return m_pkDialog.get(); }
    CGUIObject* GetBall() const { return m_pkBall.get(); }
    CGUIObject* GetGoal() const;
    CGUICompositeObject* GetObstacles() const;
    void SetStartingPoint(const CGUIPoint& rkPoint) { m_kStartingPoint = rkPoint; }
    void SetBall(CGUIObject* pkBall) { m_pkBall = pkBall; }
    void SetGoal(CGUIObject* pkGoal) { m_pkGoal = pkGoal; }
    void SetObstacles(CGUICompositeObject* pkObstacles);
    void HandleCallAPI(const Vok_String& kAPI, Vok_String kParam);

private:
    CLevel(const CLevel&);
    CLevel& operator=(const CLevel&);

    // The level's objects are children of its dialog and go with it: every
    // pointer here, the hole sets' included, becomes null when its object is
    // destroyed. A level built through the setters has no dialog.
    CSafeGUIObjectPtr m_pkDialog;
    CSafeGUIObjectPtr m_pkBall;
    CGUIPoint m_kStartingPoint;
    CSafeGUIObjectPtr m_pkGoal;
    CSafeGUIObjectPtr m_pkObstacles;
    Vok_TListDoubleLinked<CSafeGUIObjectPtr> m_kHoles;
    int m_iActiveHolesIndex;
};

#endif
