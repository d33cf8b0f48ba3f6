// Named statistics counters of the debug library.
#ifndef SOND_STATCOUNTER_H
#define SOND_STATCOUNTER_H

// Size a buffer handed to Get needs for the counter's text.
#define SOND_COUNTER_TEXT_SIZE 32

// Base of all counters: a name (cut to 63 characters) and a priority.
class Sond_StatCounter
{
public:
    Sond_StatCounter(unsigned uiPriority, const char* acName);
    virtual ~Sond_StatCounter();

    virtual void Add(float fValue) = 0;
    virtual void Set(float fValue) = 0;
    virtual void Show(unsigned uiFrames) = 0;
    // Writes the counter's value as text into acBuffer (SOND_COUNTER_TEXT_SIZE
    // bytes) and returns it, or returns null when there is nothing to show.
    virtual char* Get(char* acBuffer, unsigned ulFrames) = 0;
    virtual void Nextframe();

    const char* GetName() const { return m_acName; }
    unsigned GetPriority() const { return m_uiPriority; }

protected:
    char m_acName[64];
    unsigned m_uiPriority;

private:
    Sond_StatCounter(const Sond_StatCounter&) = delete;
    Sond_StatCounter& operator=(const Sond_StatCounter&) = delete;
};

#endif
