/*
 * Maps class IDs to newly allocated framework objects, with one method each for controls,
 * layouters, behaviours, commands, text and animations. Each method is a single switch and the
 * factory holds no state, so the calls can come in any order. The factory keeps no pointer to what
 * it returns, and the caller takes the object made with new. A known ID yields an object built
 * with its default constructor or with fixed arguments. Any other ID yields nullptr without
 * allocating.
 */
#include "GUIStandardFactory.h"

#include "GUIAnimatedImage.h"
#include "GUIBaseMessageBox.h"
#include "GUIBaseButton.h"
#include "GUIBaseCheckBox.h"
#include "GUIBaseRadioButton.h"
#include "GUIBaseSlider.h"
#include "GUIBlendButton.h"
#include "GUIButton.h"
#include "GUICalendar.h"
#include "GUIChart.h"
#include "GUICheckBox.h"
#include "GUIClock.h"
#include "GUICompositeObject.h"
#include "GUIGeometryObject.h"
#include "GUIGraph.h"
#include "GUIGroupContainer.h"
#include "GUIIconButton.h"
#include "GUIImage.h"
#include "GUIImageStack.h"
#include "GUILayerContainer.h"
#include "GUIListBox.h"
#include "GUIListItem.h"
#include "GUIObject.h"
#include "GUIPlot.h"
#include "GUIPrimitiveButton.h"
#include "GUIProgressBar.h"
#include "GUIRadioButton.h"
#include "GUIRadioButtonGroup.h"
#include "GUIRichText.h"
#include "GUIRepositionCompositeObject.h"
#include "GUIScrollBar.h"
#include "GUIScrollView.h"
#include "GUISlider.h"
#include "GUIEdit.h"
#include "GUIEditableText.h"
#include "GUIInputField.h"
#include "GUIScrollingText.h"
#include "GUIScrollingTextField.h"
#include "GUIText.h"
#include "GUITextField.h"
#include "GUIWheel.h"
#include "GUITouchScrollView.h"
#include "GUIVideo.h"
#include "GUIFragmentContainer.h"
#include "GUISplitContainer.h"
#include "GUICarousel.h"
#include "GUICenterFocusContainer.h"
#include "GUIOnscreenKeyboard.h"
#include "GUIKeyboard.h"
#include "GUIGauge.h"
#include "GUIKnob.h"
#include "GUICircularSlider.h"
#include "GUIWheelContainer.h"
#include "GUIPageContainer.h"
#include "GUITabClientArea.h"
#include "GUITabContainer.h"
#include "GUITabItem.h"
#include "GUIComboBox.h"
#include "GUIComboBoxHeader.h"
#include "GUIExpandingComposite.h"
#include "GUIRadialProgressBar.h"
#include "GUIRadialSlider.h"
#include "GUIRangeSlider.h"
#include "GUISegmentBar.h"

#include "GUICallAPICmd.h"
#include "GUIDelayCmd.h"
#include "GUILoadDialogCmd.h"
#include "GUIPlaybackSoundCmd.h"
#include "GUIQuitCmd.h"
#include "GUISetObjectStateCmd.h"
#include "GUISetObjectVisualsCmd.h"
#include "GUITransitionCmd.h"
#include "GUILoadAnimationsCmd.h"
#include "GUISetDataPoolCmd.h"
#include "GUIStartAnimationChainCmd.h"
#include "GUIStopAnimationChainCmd.h"
#include "GUISwitchResourceSetsCmd.h"

#include "GUIAnimationAttribute.h"
#include "GUIAnimationBlinking.h"
#include "GUIAnimationMove.h"
#include "GUIAnimationMoveInOut.h"
#include "GUIAnimationSize.h"
#include "GUIAnimationStdGUIObject.h"
#include "GUIAnimationTrigger.h"

#include "GUILayouterAlignToParent.h"
#include "GUILayouterAnchor.h"
#include "GUILayouterGrid.h"
#include "GUILayouterList.h"
#include "GUILayouterPercentage.h"
#include "GUILayouterReposition.h"

#include "GUIAutoRepeatBehaviour.h"
#include "GUICompositeBehaviour.h"
#include "GUIConditionalBehaviour.h"
#include "GUIHotkeysBehaviour.h"
#include "GUIKeyboardBehaviour.h"
#include "GUIMultiCmdBehaviour.h"
#include "GUIObjectStateBehaviour.h"
#include "GUISingleCmdBehaviour.h"

// The built-in classes that exist in this system are created here; an ID of a
// class this system does not have yet is unknown like any other, so the next
// factory is asked.

CGUIStandardFactory::CGUIStandardFactory()
{
}

// The factory owns nothing, so there is nothing to release, and objects it returned outlive it.
CGUIStandardFactory::~CGUIStandardFactory()
{
}

// Returns a new control for eControlID. The grouping of cases is only for reading, because each ID
// reaches exactly one return.
CGUIObject* CGUIStandardFactory::CreateControl(const ControlClassID_t& eControlID)
{
    switch (eControlID)
    {
    // Composite and text-entry controls are default-constructed, so every property is left at the
    // control's own defaults.
    case GUI_COMPOSITEOBJECT:
        return new CGUICompositeObject();
    case GUI_BASETEXTFIELD:
        return new CGUIBaseTextField();
    case GUI_TEXTFIELD:
        return new CGUITextField();
    case GUI_WHEEL:
        return new CGUIWheel();
    case GUI_EDIT:
        return new CGUIEdit();
    case GUI_BASEINPUTFIELD:
        return new CGUIBaseInputField();
    case GUI_INPUTFIELD:
        return new CGUIInputField();
    case GUI_SCROLLING_TEXTFIELD:
        return new CGUIScrollingTextField();

    // Buttons, check boxes and radio buttons.
    case GUI_BASEBUTTON:
        return new CGUIBaseButton();
    case GUI_BUTTON:
        return new CGUIButton();
    case GUI_BLENDBUTTON:
        return new CGUIBlendButton();
    case GUI_ICONBUTTON:
        return new CGUIIconButton();
    case GUI_PRIMITIVE_BUTTON:
        return new CGUIPrimitiveButton();
    // Base and derived variants have separate IDs, so a record naming the base class gets the base
    // object and not the derived one.
    case GUI_BASECHECKBOX:
        return new CGUIBaseCheckBox();
    case GUI_CHECKBOX:
        return new CGUICheckBox();
    case GUI_BASERADIOBUTTON:
        return new CGUIBaseRadioButton();
    case GUI_RADIOBUTTON:
        return new CGUIRadioButton();
    case GUI_RADIOBUTTONGROUP:
        return new CGUIRadioButtonGroup();

    // Images and shapes.
    case GUI_IMAGE:
        return new CGUIImage();
    case GUI_ANIMATEDIMAGE:
        return new CGUIAnimatedImage();
    case GUI_IMAGE_STACK:
        return new CGUIImageStack();
    case GUI_GEOMETRYOBJECT:
        return new CGUIGeometryObject();

    // Bars.
    case GUI_BASESLIDER:
        return new CGUIBaseSlider();
    case GUI_SLIDER:
        return new CGUISlider();
    case GUI_PROGRESSBAR:
        return new CGUIProgressBar();
    case GUI_SCROLLBAR:
        return new CGUIScrollBar();
    case GUI_SCROLLVIEW:
        return new CGUIScrollView();
    // Scroll views and list boxes sit under the bars heading but are created like every other
    // control, with no arguments.
    case GUI_TOUCHSCROLLVIEW:
        return new CGUITouchScrollView();
    case GUI_LISTBOX:
        return new CGUIListBox();
    case GUI_LISTITEM:
        return new CGUIListItem();

    // Containers.
    case GUI_GROUPCONTAINER:
        return new CGUIGroupContainer();
    case GUI_LAYERCONTAINER:
        return new CGUILayerContainer();
    case GUI_BASEMESSAGEBOX:
        return new CGUIBaseMessageBox();
    case GUI_REPOSITION_COMPOSITE_OBJECT:
        return new CGUIRepositionCompositeObject();

    // Calendar and clock.
    case GUI_CALENDAR:
        return new CGUICalendar();
    case GUI_CLOCK:
        return new CGUIClock();

    // Chart, graph and plot follow the same rule as the groups above: one ID, one
    // default-constructed object.
    case GUI_CHART:
        return new CGUIChart();
    case GUI_GRAPH:
        return new CGUIGraph();
    case GUI_PLOT:
        return new CGUIPlot();

    case GUI_VIDEO:
        return new CGUIVideo();
    case GUI_FRAGMENTCONTAINER:
        return new CGUIFragmentContainer();
    case GUI_SPLITCONTAINER:
        return new CGUISplitContainer();
    case GUI_CAROUSEL:
        return new CGUICarousel();
    case GUI_CENTERFOCUSCONTAINER:
        return new CGUICenterFocusContainer();
    case GUI_ONSCREEN_KEYBOARD:
        return new CGUIOnscreenKeyboard();
    case GUI_KEYBOARD:
        return new CGUIKeyboard();
    case GUI_GAUGE:
        return new CGUIGauge();
    case GUI_KNOB:
        return new CGUIKnob();
    case GUI_CIRCULARSLIDER:
        return new CGUICircularSlider();
    case GUI_WHEELCONTAINER:
        return new CGUIWheelContainer();
    case GUI_PAGECONTAINER:
        return new CGUIPageContainer();
    // A tab container, its client area and its items are separate IDs, so each part of a tab set
    // comes from its own call.
    case GUI_TABCONTAINER:
        return new CGUITabContainer();
    case GUI_TABCLIENTAREA:
        return new CGUITabClientArea();
    case GUI_TABITEM:
        return new CGUITabItem();
    // A combo box and its header are likewise created by separate calls.
    case GUI_COMBOBOX:
        return new CGUIComboBox();
    case GUI_COMBOBOXHEADER:
        return new CGUIComboBoxHeader();
    case GUI_EXPANDINGCOMPOSITE:
        return new CGUIExpandingComposite();
    case GUI_RADIALPROGRESSBAR:
        return new CGUIRadialProgressBar();
    case GUI_RADIALSLIDER:
        return new CGUIRadialSlider();
    case GUI_RANGESLIDER:
        return new CGUIRangeSlider();
    case GUI_SEGMENTBAR:
        return new CGUISegmentBar();

    // IDs of classes that this system does not have: read as plain objects,
    // so that their records still load.
    case GUI_OBJECT:
    // These IDs share one return, but each call still allocates its own CGUIObject, so no instance
    // is shared.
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

    // An ID that matches no case allocates nothing.
    default:
        return nullptr;
    }
}

// Returns a new layouter for eLayouterID. Anchor, align-to-parent and percentage layouters get
// nullptr as their first constructor argument, while grid and list use their default constructors.
CGUILayouter* CGUIStandardFactory::CreateLayouter(const LayouterClassID_t& eLayouterID)
{
    switch (eLayouterID)
    {
    case LAYOUTER_ANCHOR:
        return new CGUILayouterAnchor(nullptr);
    case LAYOUTER_REPOSITION:
        // The reposition layouter gets nullptr, the helper's REPOSITION_ALIGN_INVALID value, 0.0f
        // and false.
        return new CGUILayouterReposition(nullptr, CGUILayoutHelper::REPOSITION_ALIGN_INVALID, 0.0f, false);
    case LAYOUTER_GRID:
        return new CGUILayouterGrid();
    case LAYOUTER_LIST:
        return new CGUILayouterList();
    case LAYOUTER_ALIGN_TO_PARENT:
        return new CGUILayouterAlignToParent(nullptr);
    case LAYOUTER_PERCENTAGE:
        return new CGUILayouterPercentage(nullptr, -1.0f, -1.0f, -1.0f, -1.0f);
    default:
        return nullptr;
    }
}

// Returns a new behaviour decorator for eBehaviourID. Most kinds are default-constructed; the
// exceptions are the hotkeys behaviour, built with false, and the keyboard behaviour, built with 0
// and NO_HANDLE.
CGUIBehaviourDecorator* CGUIStandardFactory::CreateBehaviour(const BehaviourClassID_t& eBehaviourID)
{
    switch (eBehaviourID)
    {
    case BEHAVIOUR_MULTI_CMD:
        return new CGUIMultiCmdBehaviour();
    case BEHAVIOUR_SINGLE_CMD:
        return new CGUISingleCmdBehaviour();
    case BEHAVIOUR_HOTKEY:
        return new CGUIHotkeysBehaviour(false);
    case BEHAVIOUR_COMPOSITE:
        return new CGUICompositeBehaviour();
    case BEHAVIOUR_OBJECT_STATE:
        return new CGUIObjectStateBehaviour();
    case BEHAVIOUR_KEYBOARD:
        return new CGUIKeyboardBehaviour(0, NO_HANDLE);
    case BEHAVIOUR_AUTOREPEAT:
        return new CGUIAutoRepeatBehaviour();
    case BEHAVIOUR_TABSWITCH:
        return new CGUITabSwitchBehaviour();
    case BEHAVIOUR_OBJECT_VISUALS:
        return new CGUIObjectVisualsBehaviour();
    case BEHAVIOUR_CONDITIONAL:
        return new CGUIConditionalBehaviour();
    default:
        return nullptr;
    }
}

// Returns a new command for eCommandID. All thirteen kinds are default-constructed, so any data a
// command needs is not set here.
CGUICommand* CGUIStandardFactory::CreateCommand(const CommandClassID_t& eCommandID)
{
    switch (eCommandID)
    {
    case CMD_QUIT:
        return new CGUIQuitCmd();
    case CMD_LOAD_DIALOG:
        return new CGUILoadDialogCmd();
    case CMD_PLAYBACK_SOUND:
        return new CGUIPlaybackSoundCmd();
    case CMD_DIALOG_TRANSITION:
        return new CGUITransitionCmd();
    case CMD_SETOBJECTSTATE:
        return new CGUISetObjectStateCmd();
    case CMD_SETOBJECTVISUALS:
        return new CGUISetObjectVisualsCmd();
    case CMD_DELAY:
        return new CGUIDelayCmd();
    case CMD_CALLAPI:
        return new CGUICallAPICmd();
    case CMD_LOAD_ANIMATIONS:
        return new CGUILoadAnimationsCmd();
    case CMD_START_ANIMATIONCHAIN:
        return new CGUIStartAnimationChainCmd();
    case CMD_STOP_ANIMATIONCHAIN:
        return new CGUIStopAnimationChainCmd();
    case CMD_SETDATAPOOL:
        return new CGUISetDataPoolCmd();
    case CMD_SWITCH_RESOURCESETS:
        return new CGUISwitchResourceSetsCmd();
    default:
        return nullptr;
    }
}

// Returns a new text object for eTextType. Standard, rich and scrolling text take the same
// arguments: nullptr, resource 0 cast to TextResource_t, two 0.0f values and true.
CGUIText* CGUIStandardFactory::CreateText(const TextTypeID_t& eTextType)
{
    switch (eTextType)
    {
    case TT_STANDARD_TEXT:
        return new CGUIText(nullptr, static_cast<TextResource_t>(0), 0.0f, 0.0f, true);
    case TT_RICH_TEXT:
        return new CGUIRichText(nullptr, static_cast<TextResource_t>(0), 0.0f, 0.0f, true);
    case TT_EDITABLE_TEXT:
        // Editable text takes three 0.0f values and ends with false instead of true.
        return new CGUIEditableText(nullptr, static_cast<TextResource_t>(0), 0.0f, 0.0f, 0.0f, false);
    case TT_SCROLLING_TEXT:
        return new CGUIScrollingText(nullptr, static_cast<TextResource_t>(0), 0.0f, 0.0f, true);
    default:
        return nullptr;
    }
}

// Returns a new animation for eAnimation. All seven kinds are default-constructed and none is
// registered with the animation handler here, so the caller decides whether the handler ever owns
// it.
CGUIAnimation* CGUIStandardFactory::CreateAnimation(const AnimationType_t& eAnimation)
{
    switch (eAnimation)
    {
    case ANIMATION_MOVE:
        return new CGUIAnimationMove();
    case ANIMATION_SIZE:
        return new CGUIAnimationSize();
    case ANIMATION_MOVE_IN_OUT:
        return new CGUIAnimationMoveInOut();
    case ANIMATION_BLINKING:
        return new CGUIAnimationBlinking();
    case ANIMATION_STDGUIOBJECT:
        return new CGUIAnimationStdGUIObject();
    case ANIMATION_ATTRIBUTE:
        return new CGUIAnimationAttribute();
    case ANIMATION_TRIGGER:
        return new CGUIAnimationTrigger();
    default:
        return nullptr;
    }
}
