// The few operations that controls need of the text object they own as a
// label: made, placed, resized, printed and deleted in one place, so that each
// control reads the same and a null label (a control without one) is always
// harmless.
#ifndef GUICONTROLLABEL_H
#define GUICONTROLLABEL_H

#include "GUIRect.h"
#include "Vok_String.h"

class CGUIObject;
class CGUIText;

class CGUIControlLabel
{
public:
    // A single-line text of the string on the owner at relative position 0, 0;
    // centred both ways when bCentred is set, else in the text's default
    // alignment. Throws CGUIException when the heap cannot hold it, so that a
    // control's constructor or setter that makes its label fails with it.
    static CGUIText* Create(const CGUIObject* pkOwner, const Vok_String& kString, bool bCentred);
    // Deletes the label and clears the pointer.
    static void Delete(CGUIText*& rpkLabel);
    // Makes the owner the containing object of a label read from a stream.
    static void Adopt(CGUIText* pkLabel, const CGUIObject* pkOwner);
    // Sets the string; false when it is the one shown already.
    static bool SetString(CGUIText* pkLabel, const Vok_String& kString);
    static Vok_String GetString(const CGUIText* pkLabel);
    // Changes the text area by the amounts the owner's size changed.
    static void Grow(CGUIText* pkLabel, float vDeltaWidth, float vDeltaHeight);
    // The label's text area relative to its owner.
    static CGUIRect GetRect(const CGUIText* pkLabel);
    // Moves and sizes the text area, each value only when it differs.
    static void Place(CGUIText* pkLabel, const CGUIRect& kRelRect);
    static void Print(CGUIText* pkLabel);

private:
    CGUIControlLabel();
};

#endif
