#include "GUIStandardFactory.h"

#include "GUICompositeObject.h"
#include "GUIObject.h"
#include "GUIText.h"
#include "GUITextField.h"

// The built-in classes that exist in this system are created here; an ID of a
// class this system does not have yet is unknown like any other, so the next
// factory is asked.

CGUIStandardFactory::CGUIStandardFactory()
{
}

CGUIStandardFactory::~CGUIStandardFactory()
{
}

CGUIObject* CGUIStandardFactory::CreateControl(const ControlClassID_t& eControlID)
{
    switch (eControlID)
    {
    case GUI_COMPOSITEOBJECT:
        return new CGUICompositeObject();
    case GUI_BASETEXTFIELD:
        return new CGUIBaseTextField();
    case GUI_TEXTFIELD:
        return new CGUITextField();

    // IDs of classes that this system does not have: read as plain objects,
    // so that their records still load.
    case GUI_OBJECT:
    case GUI_MULTITOGGLEBUTTON:
    case GUI_TABLEVIEW:
    case GUI_MENU_BAR:
    case GUI_MENU:
    case GUI_MENUITEMSEPARATOR:
    case GUI_MENUITEM:
    case GUI_MULTILINEEDIT:
    case GUI_EDITABLE_TEXT_CONTAINER:
    case GUI_UNUSED1:
    case GUI_UNUSED2:
    case GUI_UNUSED3:
    case GUI_UNUSED4:
    case GUI_UNUSED5:
    case GUI_UNUSED6:
    case GUI_UNUSED7:
    case GUI_UNUSED8:
    case GUI_UNUSED9:
    case GUI_UNUSED10:
    case GUI_UNUSED11:
    case GUI_UNUSED12:
    case GUI_UNUSED13:
    case GUI_UNUSED14:
    case GUI_UNUSED15:
    case GUI_UNUSED16:
        return new CGUIObject();

    default:
        return nullptr;
    }
}

CGUILayouter* CGUIStandardFactory::CreateLayouter(const LayouterClassID_t&)
{
    return nullptr;
}

CGUIBehaviourDecorator* CGUIStandardFactory::CreateBehaviour(const BehaviourClassID_t&)
{
    return nullptr;
}

CGUICommand* CGUIStandardFactory::CreateCommand(const CommandClassID_t&)
{
    return nullptr;
}

CGUIText* CGUIStandardFactory::CreateText(const TextTypeID_t& eTextType)
{
    switch (eTextType)
    {
    case TT_STANDARD_TEXT:
        return new CGUIText(nullptr, static_cast<TextResource_t>(0), 0.0f, 0.0f, true);
    default:
        return nullptr;
    }
}

CGUIAnimation* CGUIStandardFactory::CreateAnimation(const AnimationType_t&)
{
    return nullptr;
}
