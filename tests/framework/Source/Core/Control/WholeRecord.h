// A control test that writes one object as a whole record (element tag and
// class ID) inside the record of a holding composite and reads it back
// through that composite, so that the standard factory makes the object as a
// dialog file would.
#ifndef WHOLERECORD_H
#define WHOLERECORD_H

#include "BuilderWriter.h"
#include "ControlFixture.h"
#include "GUICompositeObject.h"

namespace controltest
{

class WholeRecordTest : public ControlTest
{
protected:
    static void WriteHeld(zvtest::StreamBuilder& rkB, CGUIObject& rkObject)
    {
        rkB.ClassVersion(1);
        ObjectRecord(rkB, 0, 0, 800, 480);
        rkB.CommentTag("Children").Int("ChildCount", 1);
        {
            zvtest::BuilderWriter kWriter(rkB);
            rkObject.WriteToStream(true);
        }
        rkB.CommentTag("/Children");
    }

    // The object read from the bytes, given up by its holder (null when the
    // holder did not get one).
    template <typename Reader>
    static CGUIObject* ReadHeld(const std::vector<uint8_t>& aBytes)
    {
        CGUICompositeObject kHolder;
        ReadWith<Reader>(aBytes, [&kHolder] { kHolder.ReadFromStream(); });
        CGUIObject* pkObject = kHolder.GetChild(0);
        if (pkObject != nullptr)
        {
            kHolder.RemoveObject(pkObject);
        }
        return pkObject;
    }
};

} // namespace controltest

#endif
