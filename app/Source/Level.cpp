// The game's view of a level dialog.
#include "Level.h"

#include "GUI.h"
#include "GUICompositeObject.h"
#include "GUIObject.h"
#include "GUITrace.h"
#include "GameIDs.h"

static const char* const kpcSource = "app/Source/Level";

// Index 0 with no hole sets: GetCurrentHoles returns null until a set is added.
CLevel::CLevel() : m_iActiveHolesIndex(0)
{
}

CLevel::~CLevel()
{
    ClearLevel();
    m_kHoles.RemoveAll();
}

void CLevel::ClearLevel()
{
    // The ball and its pointer are kept here while its starting point is reset; CMyGUI clears the
    // ball separately with SetBall.
    m_pkDialog = nullptr;
    m_pkGoal = nullptr;
    m_pkObstacles = nullptr;
    m_kStartingPoint = CGUIPoint();
    m_kHoles.RemoveAll();
    m_iActiveHolesIndex = 0;
}

int CLevel::GenerateLevel(ObjectHandle_t eDialogID)
{
    // Clearing first means a lookup that fails leaves an empty level behind the -1.
    ClearLevel();
    if (!CGUI::IsCreated())
    {
        return -1;
    }
    CGUIObject* pkDialog = CGUI::GetInstance().GetObjectByID(eDialogID, false);
    if (pkDialog == nullptr)
    {
        return -1;
    }
    m_pkDialog = pkDialog;
    m_pkBall = pkDialog->GetObjectByID(BALL, false);
    if (m_pkBall.get() != nullptr)
    {
        // The starting point is the ball's relative position as loaded, which Reset later puts the
        // ball back to.
        m_kStartingPoint = CGUIPoint(m_pkBall->GetRelXPos(), m_pkBall->GetRelYPos());
    }
    m_pkGoal = pkDialog->GetObjectByID(GOAL, false);
    // A HOLES object that is not composite is dropped by the cast, leaving the level with no hole
    // sets.
    CGUICompositeObject* pkHoles = dynamic_cast<CGUICompositeObject*>(pkDialog->GetObjectByID(HOLES, false));
    if (pkHoles != nullptr)
    {
        m_kHoles.AddAtEnd(CSafeGUIObjectPtr(pkHoles));
    }
    m_iActiveHolesIndex = 0;
    m_pkObstacles = dynamic_cast<CGUICompositeObject*>(pkDialog->GetObjectByID(OBSTACLES, false));
    return 0;
}

int CLevel::AddHoles(CGUICompositeObject* pkHoles)
{
    if (pkHoles == nullptr)
    {
        return -1;
    }
    m_kHoles.AddAtEnd(CSafeGUIObjectPtr(pkHoles));
    // After a dialog with HOLES, the first added set gets index 1; without HOLES it gets 0.
    return static_cast<int>(m_kHoles.GetQuantity()) - 1;
}

bool CLevel::SetActiveHolesIndex(int iHolesIndex, bool bUpdateVisuals)
{
    if (iHolesIndex < 0 || iHolesIndex >= static_cast<int>(m_kHoles.GetQuantity()))
    {
        CGUITrace::Log("INFO: ", "CLevel.SetActiveHolesIndex: tried to activate invalid holes", kpcSource,
                       Vok_String(__LINE__));
        return false;
    }
    // The current set is hidden before the next one is shown, so asking for the active index again
    // leaves it visible.
    if (bUpdateVisuals)
    {
        CGUICompositeObject* pkCurrent = GetCurrentHoles();
        if (pkCurrent != nullptr)
        {
            pkCurrent->SetInvisible(true);
            pkCurrent->InvalidateArea();
        }
        CGUIObject* pkNext = (*m_kHoles.GetAt(static_cast<Vok_UInt>(iHolesIndex))).get();
        if (pkNext != nullptr)
        {
            pkNext->SetInvisible(false);
            pkNext->InvalidateArea();
        }
    }
    m_iActiveHolesIndex = iHolesIndex;
    return true;
}

CGUICompositeObject* CLevel::GetCurrentHoles() const
{
    // The index is checked again here, and a set destroyed with its dialog reads null.
    if (m_iActiveHolesIndex < 0 || m_iActiveHolesIndex >= static_cast<int>(m_kHoles.GetQuantity()))
    {
        return nullptr;
    }
    // The static cast holds because only composite objects are ever added to m_kHoles.
    return static_cast<CGUICompositeObject*>((*m_kHoles.GetAt(static_cast<Vok_UInt>(m_iActiveHolesIndex))).get());
}

ObjectHandle_t CLevel::GetDialogID() const
{
    // NO_HANDLE when there is no dialog or it has been destroyed; CMyGUI uses this to tell a level
    // from the menu.
    return m_pkDialog.get() != nullptr ? m_pkDialog->GetID() : NO_HANDLE;
}

CGUIObject* CLevel::GetGoal() const
{
    return m_pkGoal.get();
}

CGUICompositeObject* CLevel::GetObstacles() const
{
    return static_cast<CGUICompositeObject*>(m_pkObstacles.get());
}

void CLevel::SetObstacles(CGUICompositeObject* pkObstacles)
{
    m_pkObstacles = pkObstacles;
}

// Every call is ignored, whatever its API and parameter.
void CLevel::HandleCallAPI(const Vok_String&, Vok_String)
{
}
