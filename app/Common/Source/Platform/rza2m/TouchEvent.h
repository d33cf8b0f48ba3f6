// Touch records shared by the touch task and the touch input media.
#ifndef TOUCHEVENT_H
#define TOUCHEVENT_H

#include <stdint.h>

typedef uint16_t TpEvt_EntryType;
#define TPEVT_ENTRY_NONE ((TpEvt_EntryType)0)
#define TPEVT_ENTRY_UP ((TpEvt_EntryType)1)
#define TPEVT_ENTRY_DOWN ((TpEvt_EntryType)2)
#define TPEVT_ENTRY_MOVE ((TpEvt_EntryType)4)
#define TPEVT_ENTRY_ALL ((TpEvt_EntryType)7)
#define TPEVT_ENTRY_UNKNOWN ((TpEvt_EntryType)0x8000)

#define TP_MAX_FINGERS 5

typedef struct
{
    TpEvt_EntryType eState;
    uint16_t unPosX;
    uint16_t unPosY;
} TP_TouchFinger_st;

typedef struct
{
    TP_TouchFinger_st sFinger[TP_MAX_FINGERS];
} TP_TouchEvent_st;

// Hands the first finger of an event to the input media; dropped while there is none.
void touchevent_callback(int iId, const TP_TouchEvent_st* pkEvent);

// The body of "Touch Task" and its creation (2000 words, priority 1).
void touch_task(void* pvParameters);
long touch_task_start(void);

#endif
