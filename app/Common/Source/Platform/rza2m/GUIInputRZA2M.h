// The touch screen as the GUI's input media: "Touch Task" queues the first
// finger's DOWN, MOVE and UP through AddEvent; the GUI task fetches them as
// left-button mouse events.
#ifndef GUIINPUTRZA2M_H
#define GUIINPUTRZA2M_H

#include "GUIInputMedia.h"
#include "TouchEvent.h"
#include "Vok_Semaphore.h"
#include "Vok_TList_doubleLinked.h"

inline bool operator==(const TP_TouchFinger_st& a, const TP_TouchFinger_st& b)
{
    return a.eState == b.eState && a.unPosX == b.unPosX && a.unPosY == b.unPosY;
}

class CGUIInputRZA2M : public CGUIInputMedia
{
public:
    static void CreateInstance(const int& iTouchScreenX, const int& iTouchScreenY, const int& iTouchScreenWidth,
                               const int& iTouchScreenHeight, const int& iTouchFilterDelta,
                               const unsigned int& uiIntPriority, const int& iTaskPriority);

    CGUIInputRZA2M(const int& iTouchScreenX, const int& iTouchScreenY, const int& iTouchScreenWidth,
                   const int& iTouchScreenHeight, const int& iTouchFilterDelta, const unsigned int& uiIntPriority,
                   const int& iTaskPriority);
    ~CGUIInputRZA2M() override;

    // From "Touch Task": drops a repeat within the filter distance, queues the
    // event and ends the main loop's wait.
    void AddEvent(TP_TouchFinger_st kFinger);

    CGUIEvent* GetEvent(unsigned int uiIdleTime) override;

    // The input media the touch task hands its events to; null while none exists.
    static CGUIInputRZA2M* GetTouchTarget();

private:
    Vok_Semaphore m_kSemaphore;
    Vok_TListDoubleLinked<TP_TouchFinger_st> m_kEventQueue;
    [[maybe_unused]] TP_TouchFinger_st m_kLastEvent;
    [[maybe_unused]] bool m_bEventReady;
    [[maybe_unused]] int m_iTouchScreenX;
    [[maybe_unused]] int m_iTouchScreenY;
    [[maybe_unused]] int m_iTouchScreenWidth;
    [[maybe_unused]] int m_iTouchScreenHeight;
    int m_iTouchFilterDelta;
    TpEvt_EntryType m_eLastTouchEvent;
    int m_iLastPositionX;
    int m_iLastPositionY;
    int m_iLastDraggedX;
    int m_iLastDraggedY;
    [[maybe_unused]] unsigned int m_uiIntPriority;
    [[maybe_unused]] int m_iTaskPriority;
};

#endif
