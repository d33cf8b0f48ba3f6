// Base of the input source: delivers input events to the main loop and lets
// any task cut the loop's wait for input short.
#ifndef GUIINPUTMEDIA_H
#define GUIINPUTMEDIA_H

#include "Vok_Types.h"

class CGUIEvent;

class CGUIInputMedia
{
    friend class CGUIComponentManager;

public:
    enum Rotation_t : Vok_UByte
    {
        ROTATION_0 = 0,
        ROTATION_90 = 1,
        ROTATION_180 = 2,
        ROTATION_270 = 3
    };

    // Logs the destruction at DEBUG level and has the component manager
    // delete the input media.
    static void DeleteInstance();

    // Waits for input at most uiIdleTime ms, returning early when an event is
    // there or StopIdle was called; clears the stop flag when the wait ends.
    // Returns a new event, which the caller owns, or null.
    virtual CGUIEvent* GetEvent(unsigned int uiIdleTime) = 0;
    // Ends the current or next wait early; from any task.
    virtual void StopIdle();
    // A size of 0 in an axis takes the graphics wrapper's physical screen size.
    virtual void SetSize(const int& iSizeX, const int& iSizeY);
    virtual void GetSize(int& riSizeX, int& riSizeY) const;
    virtual void SetOffset(const int& iOffsetX, const int& iOffsetY);
    virtual void GetOffset(int& riOffsetX, int& riOffsetY) const;

    void SetRotation(Rotation_t eRotation) { m_eRotation = eRotation; }
    Rotation_t GetRotation() const { return m_eRotation; }
    void SetDebugMode(bool bDebugMode) { m_bDebugMode = bDebugMode; }
    bool GetDebugMode() const { return m_bDebugMode; }
    void SetSleepInterval(unsigned int uiSleepInterval) { m_uiSleepInterval = uiSleepInterval; }
    unsigned int GetSleepInterval() const { return m_uiSleepInterval; }

protected:
    CGUIInputMedia();
    virtual ~CGUIInputMedia();

    volatile bool m_bStopIdle;
    Rotation_t m_eRotation;
    bool m_bDebugMode;
    int m_iSizeX;
    int m_iSizeY;
    int m_iOffsetX;
    int m_iOffsetY;
    unsigned int m_uiSleepInterval;

private:
    CGUIInputMedia(const CGUIInputMedia&);
    CGUIInputMedia& operator=(const CGUIInputMedia&);
};

#endif
