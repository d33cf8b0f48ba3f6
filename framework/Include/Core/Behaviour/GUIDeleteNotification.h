// Lets a caller learn that the object it calls into was deleted meanwhile: the
// caller points the flag at a local bool first, and the owner's destructor
// sets that bool.
#ifndef GUIDELETENOTIFICATION_H
#define GUIDELETENOTIFICATION_H

class CGUIDeleteNotification
{
public:
    CGUIDeleteNotification() : m_pbDeletedFlag(nullptr) {}
    virtual ~CGUIDeleteNotification() { NotifyDeleted(); }

    void InitDeletedFlag(bool* pbDeletedFlag) { m_pbDeletedFlag = pbDeletedFlag; }
    void ResetDeletedFlag() { m_pbDeletedFlag = nullptr; }

protected:
    // Sets the watched flag, once.
    void NotifyDeleted()
    {
        if (m_pbDeletedFlag != nullptr)
        {
            *m_pbDeletedFlag = true;
            m_pbDeletedFlag = nullptr;
        }
    }

    bool* m_pbDeletedFlag;

private:
    CGUIDeleteNotification(const CGUIDeleteNotification&);
    CGUIDeleteNotification& operator=(const CGUIDeleteNotification&);
};

#endif
