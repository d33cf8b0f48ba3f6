/*
 * A composite that switches the selection between its radio-button children. Both AddObject
 * overloads link the button to this group; the generic overload rejects any other object with an
 * exception, while the typed overload also clears an earlier selection when the new button is
 * already selected. SetSelectedRadioButton swaps the selection and notifies selection observers
 * and value observers. SetValue and DoClick both go through it. After a record is read, only the
 * first selected child stays selected.
 */
#include "GUIRadioButtonGroup.h"

#include "GUIControlClassID.h"
#include "GUIBaseRadioButton.h"
#include "GUIComponentManager.h"
#include "GUIEventHandler.h"
#include "GUIIllegalChildException.h"
#include "GUITrace.h"
#include "GUIValue.h"

CGUIRadioButtonGroup::CGUIRadioButtonGroup() : CGUICompositeObject()
{
    SetXMLTag("GUIRadioButtonGroup");
}

CGUIRadioButtonGroup::CGUIRadioButtonGroup(CGUICompositeObject* pkParent, const float& vX, const float& vY,
                                           const float& vWidth, const float& vHeight, const ObjectHandle_t& eID)
    : CGUICompositeObject(pkParent, vX, vY, vWidth, vHeight, eID)
{
    SetXMLTag("GUIRadioButtonGroup");
}

CGUIRadioButtonGroup::~CGUIRadioButtonGroup()
{
}

bool CGUIRadioButtonGroup::AddObject(CGUIObject* pkObject)
{
    // Anything other than a radio button is logged and refused with an exception, and it is not
    // added.
    CGUIBaseRadioButton* pkButton = dynamic_cast<CGUIBaseRadioButton*>(pkObject);
    if (pkButton == nullptr)
    {
        CGUITrace::Log("DEBUG: ",
                       "CGUIRadioButtonGroup::AddObject: You may only add CGUIBaseRadioButtons (and derived classes) "
                       "to a CGUIRadioButtonGroup. AddObject was canceled.\n",
                       "", "");
        throw CGUIIllegalChildException();
    }
    pkButton->SetRadioButtonGroup(this);
    return CGUICompositeObject::AddObject(pkObject);
}

bool CGUIRadioButtonGroup::AddObject(CGUIBaseRadioButton* pkButton)
{
    if (pkButton == nullptr)
    {
        return false;
    }
    pkButton->SetRadioButtonGroup(this);
    // A button that arrives already selected takes the selection from the one that held it; a null
    // button returns false without throwing.
    if (pkButton->IsSelected())
    {
        CGUIBaseRadioButton* pkSelected = GetSelectedRadioButton();
        if ((pkSelected != nullptr) && (pkSelected != pkButton))
        {
            pkSelected->SetSelected(false);
        }
    }
    return CGUICompositeObject::AddObject(static_cast<CGUIObject*>(pkButton));
}

CGUIBaseRadioButton* CGUIRadioButtonGroup::GetSelectedRadioButton() const
{
    // Returns the first selected radio-button child in list order, or nullptr if none is selected.
    for (ObjectPtrList::Iterator kIter = m_kChildObjectsList.GetBegin(); kIter.IsValid(); ++kIter)
    {
        CGUIBaseRadioButton* pkButton = dynamic_cast<CGUIBaseRadioButton*>(*kIter);
        if ((pkButton != nullptr) && pkButton->IsSelected())
        {
            return pkButton;
        }
    }
    return nullptr;
}

void CGUIRadioButtonGroup::SetSelectedRadioButton(CGUIBaseRadioButton* pkButton)
{
    // The index counts only radio-button children before the target; for children [label, button
    // A, button B], button B gets index 1.
    unsigned int uiIndex = 0;
    bool bFound = false;
    for (ObjectPtrList::Iterator kIter = m_kChildObjectsList.GetBegin(); kIter.IsValid(); ++kIter)
    {
        if (*kIter == pkButton)
        {
            bFound = true;
            break;
        }
        if (dynamic_cast<CGUIBaseRadioButton*>(*kIter) != nullptr)
        {
            ++uiIndex;
        }
    }
    // A null button or one that is not a child changes nothing and sends no notification.
    if (!bFound || (pkButton == nullptr))
    {
        return;
    }
    CGUIBaseRadioButton* pkSelected = GetSelectedRadioButton();
    // Choosing the button that is already selected sends no notification.
    if (pkSelected == pkButton)
    {
        return;
    }
    if (pkSelected != nullptr)
    {
        pkSelected->SetSelected(false);
    }
    pkButton->SetSelected(true);
    m_kSelectionSubject.NotifyObservers(this);
    NotifyValueObservers(CGUIValue(uiIndex), 0, 0);
}

bool CGUIRadioButtonGroup::SetValue(const CGUIValue& kValue)
{
    bool bResult = false;
    const Vok_Int iIndex = kValue.ToInt();
    if (iIndex >= 0)
    {
        CGUIBaseRadioButton* pkButton =
            dynamic_cast<CGUIBaseRadioButton*>(GetChild(static_cast<unsigned int>(iIndex)));
        if (pkButton != nullptr)
        {
            SetSelectedRadioButton(pkButton);
            bResult = true;
        }
    }
    // Value observers get the given value whether or not a button was selected; after a successful
    // selection they have already been notified once, with the index, from SetSelectedRadioButton.
    NotifyValueObservers(kValue, 0, 0);
    return bResult;
}

bool CGUIRadioButtonGroup::DoClick(const float&, const float&)
{
    CGUIObject* pkPressed = CGUIComponentManager::GetInstance().GetEventHandler().GetPressedObject();
    // A press on the group itself is taken as handled but selects nothing.
    if (pkPressed == this)
    {
        return true;
    }
    // A press on something that is no radio button (or on nothing) selects
    // nothing.
    CGUIBaseRadioButton* pkButton = dynamic_cast<CGUIBaseRadioButton*>(pkPressed);
    if (pkButton != nullptr)
    {
        SetSelectedRadioButton(pkButton);
    }
    return true;
}

void CGUIRadioButtonGroup::ReadFromStream()
{
    ReadStreamingHeader(RADIOBUTTONGROUP_CLASS_VERSION, RADIOBUTTONGROUP_CLASS_MIN_VERSION);
    CGUICompositeObject::ReadFromStream();
    bool bSeenSelected = false;
    // After the base has read the children, every selected button after the first is deselected;
    // if the first and third are selected, the third is cleared.
    for (ObjectPtrList::Iterator kIter = m_kChildObjectsList.GetBegin(); kIter.IsValid(); ++kIter)
    {
        CGUIBaseRadioButton* pkButton = dynamic_cast<CGUIBaseRadioButton*>(*kIter);
        if ((pkButton != nullptr) && pkButton->IsSelected())
        {
            if (bSeenSelected)
            {
                pkButton->SetSelected(false);
            }
            bSeenSelected = true;
        }
    }
}

void CGUIRadioButtonGroup::WriteToStream(bool bWriteClassID)
{
    WriteStreamingHeader(bWriteClassID, XMLTAG_CONTROLCLASSID, GUI_RADIOBUTTONGROUP, RADIOBUTTONGROUP_CLASS_VERSION);
    CGUICompositeObject::WriteToStream(false);
    WriteStreamingFooter(bWriteClassID);
}
