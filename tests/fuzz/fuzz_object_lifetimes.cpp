// Random sequences of valid calls on the object tree and on what lives beside
// it: animations of every kind, animation chains, queued commands and timers,
// on the board's screen, in the board's 1 MiB heap. The input is a list of
// operations, each a byte followed by its arguments:
// - build the tree: composites and controls (button, text field, progress
//   bar, check box, plain objects) under a composite of the tree, with object
//   IDs from a small set so that lookups by ID meet several objects;
// - animations of every kind (move, size, move in and out, blinking, standard
//   object, attribute, trigger), naming their object by pointer or by ID (the
//   ID perhaps not in the tree yet), started, stopped and deleted;
// - chains, chained or parallel, cyclic or not, of animations that exist,
//   started, stopped and deleted, and an animations file read with chains
//   over the objects of the dialogs;
// - commands queued, at once or delayed: start and stop chain, object state
//   and visuals, load dialog (attaching and deleting by ID), transitions (which
//   delete their source), a call to the application, a delay with an
//   additional command;
// - dialog files loaded into the tree; objects and subtrees deleted; the focus
//   moved; objects hidden and shown; the handler's deletion policy switched;
// - the clock moved on by one main-loop pass;
// - the pointer pressed, moved and released over an object, so that dialogs
//   are being dragged while transitions start over them;
// - transitions started directly, of every kind, over dialogs, objects or the
//   dialog of the object being dragged (one object may be both ends);
// - handlers armed: an object's behaviour that, told of a drag end, a click
//   or a show, and an observer that, told of an animation's status change,
//   deletes its own object or its dialog, starts a transition or starts or
//   stops a chain (a behaviour acts on whatever object it is told of, as a
//   program's would; an observer leaves alone an object the target knows to
//   be going);
// - chains, chained or parallel, cyclic or not, of new moves, triggers, moves
//   in and out and blinks that name objects by pointer or by ID (perhaps of
//   a dialog not read yet);
// - the modal dialogs: a composite below the root shown modal over the
//   current one (perhaps after the composites that hold it), with a tool bar
//   beside it kept usable (a modal exception: a new one, or the composite
//   that holds an object beside the dialog) whose button or object is then
//   asked for the focus; a modal dialog released (it, or the current one); a
//   tool bar kept usable as well, or a composite no longer. Deleting a
//   composite (or the root at the end) may so release several modal dialogs
//   while the focus lies in an exception, in the dying composite or in a
//   dialog beneath.
// The operation byte takes the first twenty operations by its value modulo 20
// below 180; from 180 on it takes the five last ones by the value above 180
// modulo 5 (the seeds made before the last of those was added hold 180 to
// 183 there, and those made before the first the equivalent value below 20).
//
// The oracle, besides the sanitizers (the board heap is poisoned where it is
// not handed out):
// - after every operation no animation of the handler holds a destroyed
//   object, no timer callback is registered for a destroyed object, no
//   load-dialog command the target queued holds a dialog that is gone, and no
//   destroyed composite is on the modal stack. The
//   objects of the tree (the root too) are of the target's own classes, whose
//   destructors, which run before any of the framework's, mark the object and
//   everything in it as gone when its destruction begins; the harness learns
//   of other destructions from the root's hook, and forgets a destroyed
//   address once the heap hands it out again. Commands name their
//   objects by ID or through safe pointers, and the transition command keeps a
//   pointer to the transition it made last that the transition itself deletes
//   when it ends (as described; it is never followed): they are checked by
//   running them;
// - nothing an object's destruction sets off shows, hides or moves that
//   object or, when a subtree is deleted, an object of the subtree: the objects
//   the target makes carry a behaviour and a layouter that fail when they hear
//   of a show, a hide or a geometry change of an object being destroyed;
// - no handler call reaches an object whose destruction has begun: neither
//   the object nor its behaviour is offered a pointer or user event or told of
//   a focus change once the object, or a composite it lies in, has begun to
//   be destroyed (each fails when it hears of one);
// - a transition the target started ends and is destroyed once: a second
//   destruction fails at once, and once everything is deleted each was
//   destroyed;
// - a chain that is started and not stopped reaches every entry: whenever it
//   has come to rest (no timer callback of its own, no entry animating), each
//   of its entries has told its observers a status since the chain's last
//   start; a chain stopped by its caller counts as not started (its start
//   time is 0);
// - a trigger the target made that such a chain reached has its command run
//   once the clock has run on for three seconds after the last operation
//   (queued commands may wait their turn; the clock runs on only for inputs
//   that made triggers);
// - when everything is deleted, the board heap is back where it started (the
//   heap scope's own check).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "BoardHeap.h"
#include "FuzzHarness.h"
#include "FuzzScreen.h"
#include "GUIAnimation.h"
#include "GUIAnimationAttribute.h"
#include "GUIAnimationBlinking.h"
#include "GUIAnimationChain.h"
#include "GUIAnimationHandler.h"
#include "GUIAnimationMove.h"
#include "GUIAnimationMoveInOut.h"
#include "GUIAnimationSize.h"
#include "GUIAnimationStdGUIObject.h"
#include "GUIAnimationTrigger.h"
#include "GUIBehaviourDecorator.h"
#include "GUIButton.h"
#include "GUICallAPICmd.h"
#include "GUIEvent.h"
#include "GUICheckBox.h"
#include "GUICommandHandler.h"
#include "GUIControlClassID.h"
#include "GUIComponentManager.h"
#include "GUIDelayCmd.h"
#include "GUIEventHandler.h"
#include "GUIFactory.h"
#include "GUIFactoryManager.h"
#include "GUILayouter.h"
#include "GUILoadAnimationsCmd.h"
#include "GUILoadDialogCmd.h"
#include "GUIProgressBar.h"
#include "GUISetObjectStateCmd.h"
#include "GUISetObjectVisualsCmd.h"
#include "GUIStandardFactory.h"
#include "GUIStartAnimationChainCmd.h"
#include "GUIStopAnimationChainCmd.h"
#include "GUITextField.h"
#include "GUITimer.h"
#include "GUITransitionBlend.h"
#include "GUITransitionCmd.h"
#include "GUITransitionDissolve.h"
#include "GUITransitionEnterLeave.h"
#include "GUITransitionPush.h"
#include "GUITransitionRotation.h"
#include "ResourceImageBuilder.h"
#include "StreamBuilder.h"

namespace
{

// The harness's own books live in the C library's heap, so that they neither
// take the firmware's heap nor show in its balance.
template <typename T>
struct HostAllocator
{
    typedef T value_type;
    HostAllocator() = default;
    template <typename U>
    HostAllocator(const HostAllocator<U>&)
    {
    }
    T* allocate(size_t n)
    {
        void* pvBlock = std::malloc(n * sizeof(T));
        if (pvBlock == nullptr)
        {
            throw std::bad_alloc();
        }
        return static_cast<T*>(pvBlock);
    }
    void deallocate(T* p, size_t) { std::free(p); }
    template <typename U>
    bool operator==(const HostAllocator<U>&) const
    {
        return true;
    }
    template <typename U>
    bool operator!=(const HostAllocator<U>&) const
    {
        return false;
    }
};

template <typename T>
using HostVector = std::vector<T, HostAllocator<T>>;
typedef std::set<const void*, std::less<const void*>, HostAllocator<const void*>> AddressSet;

// Objects destroyed or being destroyed, as CGUIObject and as the timer's
// animatable, until the heap hands the address out again.
AddressSet g_kGone;
AddressSet g_kGoneAnimatables;

// With ZV_FUZZ_TRACE set in the environment, each operation is named on the
// standard output as it begins, with the counts of objects, animations and
// chains after it.
const bool g_bTrace = std::getenv("ZV_FUZZ_TRACE") != nullptr;

void Fail(const char* pcWhat, const void* pvWhere)
{
    std::fprintf(stderr, "fuzz_object_lifetimes: %s (%p)\n", pcWhat, pvWhere);
    std::abort();
}

void Forget(AddressSet& rkSet, const void* pvBlock, size_t tSize)
{
    const char* pcBegin = static_cast<const char*>(pvBlock);
    auto kIter = rkSet.lower_bound(pvBlock);
    while ((kIter != rkSet.end()) && (static_cast<const char*>(*kIter) < pcBegin + tSize))
    {
        kIter = rkSet.erase(kIter);
    }
}

void OnAllocation(const void* pvBlock, size_t tSize)
{
    Forget(g_kGone, pvBlock, tSize);
    Forget(g_kGoneAnimatables, pvBlock, tSize);
}

void MarkGone(const CGUIObject* pkObject)
{
    g_kGone.insert(pkObject);
    g_kGoneAnimatables.insert(static_cast<const CGUIAnimatable*>(pkObject));
}

bool IsGone(const CGUIObject* pkObject)
{
    return (pkObject != nullptr) && (g_kGone.count(pkObject) != 0);
}

void Touched(const CGUIObject* pkObject, const char* pcWhat)
{
    if (IsGone(pkObject))
    {
        Fail(pcWhat, pkObject);
    }
}

// An event or focus handler of the object, or of its behaviour, is called.
void Reached(const CGUIObject* pkObject)
{
    Touched(pkObject, "a handler call reached an object whose destruction has begun");
}

// Marks the object and everything in it as gone (defined below).
void MarkSubtreeGone(const CGUIObject* pkObject);

// The operation under way, counted from the input's start.
unsigned int g_uiOperation = 0;

// True while the warm-up runs.
bool g_bWarmUp = false;

// Destructions of the transitions the target started, by the serial each got.
HostVector<unsigned int> g_auiTransitionDeaths;
// Runs of the commands of the triggers the target made, by the trigger's
// serial (the command's parameter).
HostVector<unsigned int> g_auiTriggerRuns;
// The serial of each trigger the target made, while it lives.
typedef std::map<const void*, unsigned int, std::less<const void*>,
                 HostAllocator<std::pair<const void* const, unsigned int>>>
    AddressMap;
AddressMap g_kTriggerSerials;
// The operation in which each animation last told a status.
AddressMap g_kLastReport;

// What an armed handler does when it is told of its event.
enum HandlerAction : uint8_t
{
    DELETE_OWN_OBJECT,
    DELETE_ITS_DIALOG,
    START_TRANSITION,
    START_CHAIN,
    STOP_CHAIN,
    HANDLER_ACTIONS
};
// Carried out by the run (defined with it); the second only when the object
// is one of the tree.
void Act(uint8_t ubAction, uint8_t ubParam, CGUIObject* pkObject);
void ActInTree(uint8_t ubAction, uint8_t ubParam, const CGUIObject* pkObject);

// Hears what is done to its object. The dialog files give their objects one
// too, as behaviour class 1 with an empty record. Armed, it acts when it is
// told of its event.
class ProbeBehaviour : public CGUIBehaviourDecorator
{
public:
    enum Event : uint8_t
    {
        NO_EVENT,
        DRAG_END,
        CLICK,
        SHOW
    };

    ProbeBehaviour() : CGUIBehaviourDecorator(nullptr) {}
    CGUIBehaviourDecorator* Clone() const override { return new ProbeBehaviour(); }
    void ReadFromStream() override {}
    void OnShow() override
    {
        Touched(m_pkObject, "an object being destroyed was shown");
        Told(SHOW);
    }
    void OnHide() override { Touched(m_pkObject, "an object being destroyed was hidden"); }
    bool DoDragEnd(const float&, const float&) override
    {
        Reached(m_pkObject);
        Told(DRAG_END);
        return false;
    }
    bool DoClick(const float&, const float&) override
    {
        Reached(m_pkObject);
        Told(CLICK);
        return false;
    }
    bool DoUserEvent(CGUIEvent*) override { return Unhandled(); }
    bool DoButtonDown(const float&, const float&) override { return Unhandled(); }
    bool DoButtonUp(const float&, const float&) override { return Unhandled(); }
    bool DoDoubleClick(const float&, const float&) override { return Unhandled(); }
    bool DoLongClick(const float&, const float&) override { return Unhandled(); }
    bool DoDrag(const float&, const float&, const float&, const float&) override { return Unhandled(); }
    bool DoMouseEnter(const float&, const float&) override { return Unhandled(); }
    bool DoMouseLeave(const float&, const float&) override { return Unhandled(); }
    bool DoMouseMove(const float&, const float&) override { return Unhandled(); }
    void GetFocus() override { Reached(m_pkObject); }
    void LoseFocus() override { Reached(m_pkObject); }

    void Arm(uint8_t ubEvent, uint8_t ubAction, uint8_t ubParam)
    {
        m_ubEvent = ubEvent;
        m_ubAction = ubAction;
        m_ubParam = ubParam;
    }

private:
    bool Unhandled()
    {
        Reached(m_pkObject);
        return false;
    }

    // Nothing of the behaviour is touched after the action: it may delete the
    // object, and the behaviour with it.
    void Told(uint8_t ubEvent)
    {
        if ((ubEvent == m_ubEvent) && (m_pkObject != nullptr))
        {
            Act(m_ubAction, m_ubParam, m_pkObject);
        }
    }

    uint8_t m_ubEvent = NO_EVENT;
    uint8_t m_ubAction = 0;
    uint8_t m_ubParam = 0;
};

// Hears every status change of the animations it is given: it notes when
// each last told one, and acts for the animations armed with a status.
class StatusProbe : public CGUIAnimationObserver
{
public:
    struct Armed
    {
        CGUIAnimation::AnimationStatus_t eStatus;
        uint8_t ubAction;
        uint8_t ubParam;
        bool bAnimatedObject;
        const CGUIObject* pkObject;
    };
    typedef std::map<const void*, Armed, std::less<const void*>, HostAllocator<std::pair<const void* const, Armed>>>
        ArmedMap;

    void OnStatusChanged(CGUIAnimation::AnimationStatus_t eStatus, CGUIAnimation* pkAnimation) override
    {
        g_kLastReport[pkAnimation] = g_uiOperation;
        if (g_bTrace)
        {
            std::fprintf(stdout, "  animation %p (ID %u) tells status %d\n", static_cast<void*>(pkAnimation),
                         pkAnimation->GetID(), static_cast<int>(eStatus));
        }
        if (eStatus == CGUIAnimation::ANIMATION_DELETED)
        {
            g_kLastReport.erase(pkAnimation);
            g_kTriggerSerials.erase(pkAnimation);
            m_kArmed.erase(pkAnimation);
            return;
        }
        ArmedMap::iterator kArmed = m_kArmed.find(pkAnimation);
        if ((kArmed == m_kArmed.end()) || (kArmed->second.eStatus != eStatus))
        {
            return;
        }
        const Armed kWhat = kArmed->second;
        const CGUIObject* pkObject = kWhat.bAnimatedObject ? pkAnimation->GetAnimatedObject() : kWhat.pkObject;
        // The object is compared with those of the tree, never followed: it
        // may be gone, and its place taken.
        ActInTree(kWhat.ubAction, kWhat.ubParam, pkObject);
    }

    ArmedMap m_kArmed;
};

// A transition that counts its destructions.
template <typename T>
class Counted : public T
{
public:
    template <typename... Args>
    explicit Counted(unsigned int uiSerial, Args... args) : T(args...), m_uiSerial(uiSerial)
    {
    }
    ~Counted() override
    {
        if (++g_auiTransitionDeaths[m_uiSerial] > 1)
        {
            Fail("a transition was destroyed twice", this);
        }
    }

private:
    unsigned int m_uiSerial;
};

// The same for geometry changes; layouter class 1 in the dialog files.
class ProbeLayouter : public CGUILayouter
{
public:
    ProbeLayouter() : CGUILayouter(nullptr) {}
    bool IsDependentOnParentSize() override { return false; }
    void DoLayout(const eMovedEdges_t) override {}
    void InitLayouter(const eMovedEdges_t) override
    {
        Touched(m_pkObject, "an object being destroyed was moved or resized");
    }
    void ReadFromStream() override {}
};

// An object of the tree, of a framework class T: its destruction begins in
// this destructor, before any of the framework's runs, and from there on the
// object and everything in it count as gone. Its event and focus handlers
// fail when they are called on it then.
template <typename T>
class Probed : public T
{
public:
    ~Probed() override { MarkSubtreeGone(this); }

    bool DoUserEvent(CGUIEvent* pkEvent) override
    {
        Reached(this);
        return T::DoUserEvent(pkEvent);
    }
    bool DoButtonDown(const float& vX, const float& vY) override
    {
        Reached(this);
        return T::DoButtonDown(vX, vY);
    }
    bool DoButtonUp(const float& vX, const float& vY) override
    {
        Reached(this);
        return T::DoButtonUp(vX, vY);
    }
    bool DoClick(const float& vX, const float& vY) override
    {
        Reached(this);
        return T::DoClick(vX, vY);
    }
    bool DoDoubleClick(const float& vX, const float& vY) override
    {
        Reached(this);
        return T::DoDoubleClick(vX, vY);
    }
    bool DoLongClick(const float& vX, const float& vY) override
    {
        Reached(this);
        return T::DoLongClick(vX, vY);
    }
    bool DoDrag(const float& vDX, const float& vDY, const float& vX, const float& vY) override
    {
        Reached(this);
        return T::DoDrag(vDX, vDY, vX, vY);
    }
    bool DoDragEnd(const float& vX, const float& vY) override
    {
        Reached(this);
        return T::DoDragEnd(vX, vY);
    }
    bool DoMouseEnter(const float& vX, const float& vY) override
    {
        Reached(this);
        return T::DoMouseEnter(vX, vY);
    }
    bool DoMouseLeave(const float& vX, const float& vY) override
    {
        Reached(this);
        return T::DoMouseLeave(vX, vY);
    }
    bool DoMouseMove(const float& vX, const float& vY) override
    {
        Reached(this);
        return T::DoMouseMove(vX, vY);
    }
    void GetFocus() override
    {
        Reached(this);
        T::GetFocus();
    }
    void LoseFocus() override
    {
        Reached(this);
        T::LoseFocus();
    }
};

// Asked before the standard factory: the dialog files' composites and plain
// objects are the target's own, and so are behaviour and layouter class 1.
class ProbeFactory : public CGUIFactory
{
protected:
    CGUIObject* CreateControl(const ControlClassID_t& eControlID) override
    {
        switch (eControlID)
        {
        case GUI_COMPOSITEOBJECT:
            return new Probed<CGUICompositeObject>();
        case GUI_OBJECT:
            return new Probed<CGUIObject>();
        default:
            return nullptr;
        }
    }
    CGUIBehaviourDecorator* CreateBehaviour(const BehaviourClassID_t& eBehaviourID) override
    {
        return (static_cast<int>(eBehaviourID) == 1) ? new ProbeBehaviour() : nullptr;
    }
    CGUILayouter* CreateLayouter(const LayouterClassID_t& eLayouterID) override
    {
        return (static_cast<int>(eLayouterID) == 1) ? new ProbeLayouter() : nullptr;
    }
};

// The root learns of every object's destruction, and the tree's from the
// start of its own.
class LifetimeRoot : public zvfuzz::Root
{
public:
    ~LifetimeRoot() override { MarkSubtreeGone(this); }
    void NotifyOfDestruction(const CGUIObject* pDestroyedObject) override { MarkGone(pDestroyedObject); }
    // The triggers' commands call "Trigger" with their serial.
    void DoCallAPI(const Vok_String& kAPI, const Vok_String& kParam) override
    {
        int iSerial = -1;
        if ((kAPI == Vok_String("Trigger")) && kParam.ToInt(iSerial) && (iSerial >= 0) &&
            (static_cast<size_t>(iSerial) < g_auiTriggerRuns.size()))
        {
            ++g_auiTriggerRuns[static_cast<size_t>(iSerial)];
            if (g_bTrace)
            {
                std::fprintf(stdout, "  trigger %d ran its command\n", iSerial);
            }
        }
    }
};

// The object and everything below it count as gone from the moment the target
// deletes it.
void MarkSubtreeGone(const CGUIObject* pkObject)
{
    MarkGone(pkObject);
    if (pkObject->IsCompositeObject())
    {
        const CGUICompositeObject* pkComposite = static_cast<const CGUICompositeObject*>(pkObject);
        for (unsigned int i = 0; i < pkComposite->GetNumberOfChildren(); ++i)
        {
            MarkSubtreeGone(pkComposite->GetChild(i));
        }
    }
}

void Collect(CGUIObject* pkObject, HostVector<CGUIObject*>& rkAll, HostVector<CGUICompositeObject*>& rkComposites)
{
    rkAll.push_back(pkObject);
    if (pkObject->IsCompositeObject())
    {
        CGUICompositeObject* pkComposite = static_cast<CGUICompositeObject*>(pkObject);
        rkComposites.push_back(pkComposite);
        for (unsigned int i = 0; i < pkComposite->GetNumberOfChildren(); ++i)
        {
            Collect(pkComposite->GetChild(i), rkAll, rkComposites);
        }
    }
}

// The files the target's dialogs and animations come from: dialogs whose IDs
// meet those of the objects the input makes, and an animations file whose
// animations and chains name objects of the dialogs by ID.
void ObjectRecord(zvtest::StreamBuilder& rkB, bool bComposite, int iID, float vX, float vY, float vWidth,
                  float vHeight, const std::function<void(zvtest::StreamBuilder&)>& fnChildren = nullptr,
                  int iChildCount = 0)
{
    const std::string kTag = bComposite ? "GUICompositeObject" : "GUIObject";
    rkB.CommentTag(kTag).Int("ControlClassID", bComposite ? -21 : -22);
    if (bComposite)
    {
        rkB.ClassVersion(1);
    }
    rkB.ClassVersion(6).CommentTag("GUIObject");
    rkB.Float("XPos", vX).Float("YPos", vY).Float("Width", vWidth).Float("Height", vHeight);
    rkB.Int("ObjectID", iID).Bool("Focussable", true).Bool("Invisible", false);
    rkB.Bool("GrayedOut", false).Bool("Disabled", false).Bool("ClickThrough", false);
    rkB.UByte("Alpha", 255).Bool("OverriddenNeighbors", false);
    rkB.CommentTag("GUIBehaviour").Int("BehaviourClassID", 1).CommentTag("/GUIBehaviour");
    rkB.CommentTag("GUILayouter").Int("LayouterClassID", 1).CommentTag("/GUILayouter");
    rkB.CommentTag("/GUIObject");
    if (bComposite)
    {
        rkB.CommentTag("Children").Int("ChildCount", iChildCount);
        if (fnChildren)
        {
            fnChildren(rkB);
        }
        rkB.CommentTag("/Children");
    }
    rkB.CommentTag("/" + kTag);
}

std::vector<uint8_t> DialogA()
{
    zvtest::XmlStreamBuilder kB;
    kB.FileHeader("Dialog", 1);
    ObjectRecord(kB, true, 8, 0, 0, 400, 300, [](zvtest::StreamBuilder& rkC) {
        ObjectRecord(rkC, false, 9, 10, 10, 100, 40);
        ObjectRecord(rkC, true, 10, 10, 60, 300, 200, [](zvtest::StreamBuilder& rkD) {
            ObjectRecord(rkD, false, 11, 0, 0, 50, 50);
            ObjectRecord(rkD, false, 5, 60, 0, 50, 50);
        }, 2);
    }, 2);
    return kB.Bytes();
}

std::vector<uint8_t> DialogB()
{
    zvtest::XmlStreamBuilder kB;
    kB.FileHeader("Dialog", 1);
    ObjectRecord(kB, true, 8, 400, 0, 300, 300, [](zvtest::StreamBuilder& rkC) {
        ObjectRecord(rkC, false, 3, 0, 0, 80, 80);
        ObjectRecord(rkC, true, 12, 0, 100, 200, 100, [](zvtest::StreamBuilder& rkD) {
            ObjectRecord(rkD, false, 9, 0, 0, 50, 50);
        }, 1);
    }, 2);
    return kB.Bytes();
}

std::vector<uint8_t> DialogC()
{
    zvtest::XmlStreamBuilder kB;
    kB.FileHeader("Dialog", 1);
    ObjectRecord(kB, false, 11, 200, 300, 60, 60);
    return kB.Bytes();
}

void AnimationBase(zvtest::StreamBuilder& rkB, int iID, int iStepTime, int iDuration, int iObject)
{
    rkB.ClassVersion(2).CommentTag("GUIAnimation").Int("AnimationID", iID).Int("StepTime", iStepTime);
    rkB.Int("Duration", iDuration).Int("AnimatedObject", iObject).Bool("DeleteAfterFinish", false);
    rkB.CommentTag("/GUIAnimation");
}

void MoveRecord(zvtest::StreamBuilder& rkB, int iID, int iObject, int iDuration)
{
    rkB.CommentTag("GUIAnimationMove").Int("AnimationClassID", -1).ClassVersion(3);
    AnimationBase(rkB, iID, 10, iDuration, iObject);
    rkB.CommentTag("GUIAnimationMove");
    rkB.CommentTag("XPosition").Int("EasingType", CGUIEasing::EASE_LINEAR).Float("StartPos", 0);
    rkB.Float("TargetPos", 120).CommentTag("/XPosition");
    rkB.CommentTag("YPosition").Int("EasingType", CGUIEasing::EASE_OUT_QUAD).Float("StartPos", 10);
    rkB.Float("TargetPos", 90).CommentTag("/YPosition");
    rkB.CommentTag("/GUIAnimationMove").CommentTag("/GUIAnimationMove");
}

void MoveInOutRecord(zvtest::StreamBuilder& rkB, int iID, int iObject, int iDuration, bool bOut)
{
    rkB.CommentTag("GUIAnimationMoveInOut").Int("AnimationClassID", -3).ClassVersion(3);
    AnimationBase(rkB, iID, 10, iDuration, iObject);
    rkB.CommentTag("GUIAnimationMoveInOut");
    rkB.CommentTag("EasingX").Int("EasingType", CGUIEasing::EASE_LINEAR).CommentTag("/EasingX");
    rkB.CommentTag("EasingY").Int("EasingType", CGUIEasing::EASE_NONE).CommentTag("/EasingY");
    rkB.Int("Direction", 2).Bool("MoveOutOfScreen", bOut).CommentTag("/GUIAnimationMoveInOut");
    rkB.CommentTag("/GUIAnimationMoveInOut");
}

void BlinkingRecord(zvtest::StreamBuilder& rkB, int iID, int iObject, int iDuration)
{
    rkB.CommentTag("GUIAnimationBlinking").Int("AnimationClassID", -4).ClassVersion(2);
    AnimationBase(rkB, iID, 10, iDuration, iObject);
    rkB.CommentTag("GUIAnimationBlinking").Int("OnTime", 30).Int("OffTime", 20);
    rkB.CommentTag("/GUIAnimationBlinking").CommentTag("/GUIAnimationBlinking");
}

void ChainRecord(zvtest::StreamBuilder& rkB, int iID, int iType, bool bCyclic,
                 const std::vector<std::pair<int, int>>& rkEntries)
{
    rkB.CommentTag("AnimationChain").ClassVersion(2).Int("ChainType", iType).Int("AnimationChainID", iID);
    rkB.Bool("CyclicAnimation", bCyclic).Int("NofAnimations", static_cast<int>(rkEntries.size()));
    for (const auto& rkEntry : rkEntries)
    {
        rkB.CommentTag("Animation").Int("AnimationID", rkEntry.first).Int("AnimationOffset", rkEntry.second);
        rkB.CommentTag("/Animation");
    }
    rkB.CommentTag("/AnimationChain");
}

// Chain 7 runs a move of object 9 and then a move in of the same object, which
// the file holds first (as animations read before their dialog was loaded,
// their pointers are null until they start); chain 8 a move of object 11 and
// then a move in of it, which the file holds later; chain 9 is parallel and
// cyclic.
std::vector<uint8_t> AnimationsFile()
{
    zvtest::XmlStreamBuilder kB;
    kB.FileHeader("Animations", 1).Int("AnimationCount", 6);
    MoveInOutRecord(kB, 41, 9, 80, false);
    MoveRecord(kB, 42, 9, 60);
    BlinkingRecord(kB, 43, 5, 200);
    MoveRecord(kB, 44, 11, 100);
    MoveInOutRecord(kB, 45, 11, 50, false);
    MoveInOutRecord(kB, 46, 3, 50, true);
    kB.Int("AnimationChainCount", 3);
    ChainRecord(kB, 7, 1, false, {{42, 0}, {41, 0}, {43, 10}});
    ChainRecord(kB, 8, 1, true, {{44, 0}, {45, 0}, {46, 20}});
    ChainRecord(kB, 9, 0, true, {{43, 0}, {42, 30}, {46, 30}});
    kB.CommentTag("/Animations");
    return kB.Bytes();
}

const char* const apcDialogs[] = {"LtA", "LtB", "LtC", "LtMissing"};
const char* const pcAnimationsFile = "LtAnims.xml";

const std::vector<uint8_t>& Files()
{
    static const std::vector<uint8_t> s_aImage = [] {
        zvtest::ResourceImageBuilder kBuilder(2, 1);
        kBuilder.Add("LtA.xml", DialogA());
        kBuilder.Add("LtB.xml", DialogB());
        kBuilder.Add("LtC.xml", DialogC());
        kBuilder.Add(pcAnimationsFile, AnimationsFile());
        return kBuilder.Build();
    }();
    return s_aImage;
}

// The input, read a byte at a time; zeros once it has run out.
class Input
{
public:
    Input(const uint8_t* pubData, size_t uiSize) : m_pubData(pubData), m_uiLeft(uiSize) {}
    bool Empty() const { return m_uiLeft == 0; }
    size_t Left() const { return m_uiLeft; }
    uint8_t Byte()
    {
        if (m_uiLeft == 0)
        {
            return 0;
        }
        --m_uiLeft;
        return *m_pubData++;
    }
    bool Bit() { return (Byte() & 1) != 0; }
    template <typename T, size_t N>
    T From(const T (&akValues)[N])
    {
        return akValues[Byte() % N];
    }
    float Coordinate() { return static_cast<float>(static_cast<int>(Byte()) * 3 - 100); }
    ObjectHandle_t ID() { return static_cast<ObjectHandle_t>(Byte() % 13); }
    CGUIEasing::EasingType_t Easing() { return static_cast<CGUIEasing::EasingType_t>(Byte() % 42); }

private:
    const uint8_t* m_pubData;
    size_t m_uiLeft;
};

const unsigned int auiDurations[] = {0, 10, 20, 50, 100, 250, 600, 2000};
const unsigned int auiStepTimes[] = {0, 1, 5, 10, 25, 40};
const unsigned int auiOffsets[] = {0, 0, 10, 50, 200};
const unsigned int auiPasses[] = {0, 1, 5, 10, 16, 20, 25, 50, 100, 300, 1000, 4000};
const unsigned int auiDelays[] = {0, 0, 10, 50, 200};
const unsigned int auiTransitionTimes[] = {0, 48, 100, 500};
const unsigned int auiChainDurations[] = {0, 10, 20, 50, 100};

class Lifetimes
{
public:
    Lifetimes(Input& rkInput, LifetimeRoot* pkRoot, zvfuzz::Screen& rkScreen)
        : m_rkIn(rkInput), m_pkRoot(pkRoot), m_rkScreen(rkScreen)
    {
        ms_pkRun = this;
    }
    ~Lifetimes()
    {
        m_kLoadCommands.clear();
        ms_pkRun = nullptr;
    }

    // The run that armed handlers act in (none outside a run).
    static Lifetimes* Current() { return ms_pkRun; }

    void Run()
    {
        unsigned int uiStep = 0;
        for (; (uiStep < 300) && !m_rkIn.Empty(); ++uiStep)
        {
            g_uiOperation = uiStep;
            Step();
            Check();
            if (g_bTrace)
            {
                Tree();
                std::fprintf(stdout, "  %zu objects, %u animations, %u chains\n", m_kAll.size(),
                             Handler().GetAnimations().GetQuantity(), Handler().GetAnimationChains().GetQuantity());
            }
        }
        // When the input made triggers, the clock runs on, so that queued
        // commands get their turn, and the triggers that chains reached are
        // checked. (Without, the input ends where it ends, as before there
        // were triggers of the target's own.)
        const unsigned int uiDrained = uiStep;
        for (unsigned int uiPass = 0; (uiPass < 12) && !g_auiTriggerRuns.empty(); ++uiPass, ++uiStep)
        {
            g_uiOperation = uiStep;
            m_rkScreen.Pass(250);
            Check();
        }
        CheckTriggers(uiDrained);
    }

private:
    CGUIComponentManager& Manager() { return CGUIComponentManager::GetInstance(); }
    CGUIAnimationHandler& Handler() { return Manager().GetAnimationHandler(); }

    void Tree()
    {
        m_kAll.clear();
        m_kComposites.clear();
        Collect(m_pkRoot, m_kAll, m_kComposites);
    }
    CGUIObject* AnyObject()
    {
        Tree();
        return m_kAll[m_rkIn.Byte() % m_kAll.size()];
    }
    CGUICompositeObject* AnyComposite()
    {
        Tree();
        return m_kComposites[m_rkIn.Byte() % m_kComposites.size()];
    }
    CGUIAnimation* AnyAnimation()
    {
        const CGUIAnimationHandler::AnimationList& rkList = Handler().GetAnimations();
        const uint8_t ubPick = m_rkIn.Byte();
        if (rkList.IsEmpty())
        {
            return nullptr;
        }
        return *rkList.GetAt(ubPick % rkList.GetQuantity());
    }
    CGUIAnimationChain* AnyChain()
    {
        const CGUIAnimationHandler::AnimationChainList& rkList = Handler().GetAnimationChains();
        const uint8_t ubPick = m_rkIn.Byte();
        if (rkList.IsEmpty())
        {
            return nullptr;
        }
        return *rkList.GetAt(ubPick % rkList.GetQuantity());
    }

    void Step()
    {
        const size_t uiLeft = m_rkIn.Left();
        const uint8_t ubByte = m_rkIn.Byte();
        const uint8_t ubOperation = (ubByte < 180) ? (ubByte % 20) : (20 + (ubByte - 180) % 5);
        if (g_bTrace)
        {
            std::fprintf(stdout, "operation %u (byte %u, %zu bytes left)\n", ubOperation, ubByte, uiLeft);
            std::fflush(stdout);
        }
        switch (ubOperation)
        {
        case 0:
        case 1:
            m_rkScreen.Pass(m_rkIn.From(auiPasses));
            break;
        case 2:
        case 3:
            MakeObject();
            break;
        case 4:
            DeleteObject();
            break;
        case 5:
        case 6:
            MakeAnimation();
            break;
        case 7:
            StartOrStopAnimation();
            break;
        case 8:
            Handler().RemoveAnimation(AnyAnimation());
            break;
        case 9:
            MakeChain();
            break;
        case 10:
            StartOrStopChain();
            break;
        case 11:
            Handler().RemoveAnimationChain(AnyChain());
            break;
        case 12:
        case 13:
            QueueCommand();
            break;
        case 14:
            LoadDialog();
            break;
        case 15:
            MoveFocus();
            break;
        case 16:
            ShowOrHide();
            break;
        case 17:
            ReadAnimations();
            break;
        case 18:
            Handler().SetDeletionPolicy(m_rkIn.Bit() ? CGUIAnimationHandler::DP_STOP
                                                     : CGUIAnimationHandler::DP_REMOVE);
            break;
        case 19:
            ByObject();
            break;
        case 20:
            Pointer();
            break;
        case 21:
            ArmHandler();
            break;
        case 22:
            Transition(m_rkIn.Byte(), ChooseEnd(m_rkIn.Byte()), ChooseEnd(m_rkIn.Byte()));
            break;
        case 23:
            MakeChainOverObjects();
            break;
        default:
            Modal();
            break;
        }
    }

public:
    // What an armed handler does, on the object it belongs to. A behaviour
    // acts as a program's handler would, whatever the object's state (the
    // oracle has failed already when it was called on an object whose
    // destruction has begun); an observer's object is chosen before.
    void Act(uint8_t ubAction, uint8_t ubParam, CGUIObject* pkObject)
    {
        switch (ubAction % HANDLER_ACTIONS)
        {
        case DELETE_OWN_OBJECT:
            if (pkObject != m_pkRoot)
            {
                MarkSubtreeGone(pkObject);
                delete pkObject;
            }
            break;
        case DELETE_ITS_DIALOG:
        {
            CGUIObject* pkDialog = DialogOf(pkObject);
            if (pkDialog != nullptr)
            {
                MarkSubtreeGone(pkDialog);
                delete pkDialog;
            }
            break;
        }
        case START_TRANSITION:
        {
            CGUIObject* pkDialog = DialogOf(pkObject);
            CGUIObject* pkOther = (m_pkRoot->GetNumberOfChildren() > 0)
                                      ? m_pkRoot->GetChild(ubParam % m_pkRoot->GetNumberOfChildren())
                                      : nullptr;
            Transition(ubParam, (pkDialog != nullptr) ? pkDialog : pkObject, ((ubParam & 0x40) != 0) ? pkOther : nullptr);
            break;
        }
        default:
        {
            const CGUIAnimationHandler::AnimationChainList& rkChains = Handler().GetAnimationChains();
            if (rkChains.IsEmpty())
            {
                break;
            }
            const Vok_UInt uiID = (*rkChains.GetAt(ubParam % rkChains.GetQuantity()))->GetID();
            if ((ubAction % HANDLER_ACTIONS) == START_CHAIN)
            {
                Handler().StartAnimationChain(uiID);
                m_kStartedChains.push_back(Handler().GetAnimationChain(uiID));
            }
            else
            {
                Handler().StopAnimationChain(uiID);
            }
            break;
        }
        }
    }

    // The object when it is one of the tree, else none.
    CGUIObject* InTree(const CGUIObject* pkObject)
    {
        HostVector<CGUIObject*> kAll;
        HostVector<CGUICompositeObject*> kComposites;
        Collect(m_pkRoot, kAll, kComposites);
        const HostVector<CGUIObject*>::const_iterator kFound = std::find(kAll.begin(), kAll.end(), pkObject);
        return (kFound != kAll.end()) ? *kFound : nullptr;
    }

private:
    // The composite below the root that holds the object (the object itself
    // when it is one); none for the root.
    CGUIObject* DialogOf(CGUIObject* pkObject)
    {
        CGUIObject* pkDialog = pkObject;
        while ((pkDialog != nullptr) && (pkDialog->GetParent() != m_pkRoot))
        {
            pkDialog = pkDialog->GetParent();
        }
        return pkDialog;
    }

    // One end of a transition: the dialog of the object being dragged (or
    // pressed), a dialog, any object, or none. Never the root: a transition
    // may delete its source.
    CGUIObject* ChooseEnd(uint8_t ubHow)
    {
        CGUIEventHandler& rkEvents = Manager().GetEventHandler();
        CGUIObject* pkObject = nullptr;
        switch (ubHow % 4)
        {
        case 0:
            pkObject = rkEvents.GetDraggedObject();
            if (pkObject == nullptr)
            {
                pkObject = rkEvents.GetPressedObject();
            }
            pkObject = (pkObject != nullptr) ? DialogOf(pkObject) : nullptr;
            break;
        case 1:
            pkObject = (m_pkRoot->GetNumberOfChildren() > 0)
                           ? m_pkRoot->GetChild((ubHow >> 2) % m_pkRoot->GetNumberOfChildren())
                           : nullptr;
            break;
        case 2:
            Tree();
            pkObject = m_kAll[(ubHow >> 2) % m_kAll.size()];
            break;
        default:
            break;
        }
        return (pkObject == m_pkRoot) ? nullptr : pkObject;
    }

    // A transition of a kind the byte chooses, with auto-delete, over the two
    // ends (one may be both; none when both are missing).
    void Transition(uint8_t ubKind, CGUIObject* pkSource, CGUIObject* pkDest)
    {
        pkSource = (pkSource == m_pkRoot) ? nullptr : pkSource;
        pkDest = (pkDest == m_pkRoot) ? nullptr : pkDest;
        if (((pkSource == nullptr) && (pkDest == nullptr)) || IsGone(pkSource) || IsGone(pkDest))
        {
            return;
        }
        const unsigned int uiSerial = static_cast<unsigned int>(g_auiTransitionDeaths.size());
        g_auiTransitionDeaths.push_back(0);
        const unsigned int uiTime = auiTransitionTimes[(ubKind >> 3) % 4];
        const uint8_t ubMode = static_cast<uint8_t>(ubKind >> 5);
        CGUITransitionBase* pkTransition = nullptr;
        switch (ubKind % 5)
        {
        case 0:
            pkTransition = new Counted<CGUITransitionBlend>(
                uiSerial, uiTime, static_cast<CGUITransitionBlend::BlendMode_t>(ubMode % 6), CGUIEasing::EASE_LINEAR,
                true);
            break;
        case 1:
            pkTransition = new Counted<CGUITransitionPush>(
                uiSerial, uiTime, static_cast<CGUITransitionPush::PushMode_t>(ubMode % 4), CGUIEasing::EASE_LINEAR,
                true);
            break;
        case 2:
            pkTransition = new Counted<CGUITransitionRotation>(
                uiSerial, uiTime, static_cast<CGUITransitionRotation::RotationMode_t>(ubMode % 4),
                CGUIEasing::EASE_LINEAR, true);
            break;
        case 3:
            pkTransition = new Counted<CGUITransitionDissolve>(uiSerial, uiTime, true);
            break;
        default:
            pkTransition = new Counted<CGUITransitionEnterLeave>(
                uiSerial, uiTime, static_cast<CGUITransitionEnterLeave::EnterLeaveMode_t>(ubMode % 8),
                CGUIEasing::EASE_LINEAR, true);
            break;
        }
        // A refused start leaves the transition to its maker.
        if (!pkTransition->StartTransition(pkSource, pkDest, (ubKind & 4) != 0))
        {
            delete pkTransition;
        }
    }

    // The pointer pressed, moved or released over an object (a tap is both).
    void Pointer()
    {
        const uint8_t ubHow = m_rkIn.Byte();
        CGUIObject* pkObject = AnyObject();
        const float vX = std::min(std::max(pkObject->GetAbsXPosCenter(), 0.0f), 799.0f);
        const float vY = std::min(std::max(pkObject->GetAbsYPosCenter(), 0.0f), 479.0f);
        const int iX = static_cast<int>(vX) + static_cast<int>(ubHow >> 4) - 8;
        const int iY = static_cast<int>(vY);
        const EventType_t aeTypes[] = {ET_LBUTTONDOWN, ET_MOUSEMOVE, ET_LBUTTONUP};
        switch (ubHow % 4)
        {
        case 3:
            Mouse(ET_LBUTTONDOWN, iX, iY);
            Mouse(ET_LBUTTONUP, iX, iY);
            break;
        default:
            Mouse(aeTypes[ubHow % 4], iX, iY);
            break;
        }
    }
    void Mouse(EventType_t eType, int iX, int iY)
    {
        CGUIMouseEvent kEvent(eType, iX, iY, eType == ET_LBUTTONDOWN, false, 0, 0.0f);
        Manager().GetEventHandler().HandleEvent(&kEvent);
    }

    // Arms the behaviour of an object (one is given to an object without
    // one) or an animation's status observer.
    void ArmHandler()
    {
        const uint8_t ubHow = m_rkIn.Byte();
        const uint8_t ubAction = m_rkIn.Byte();
        const uint8_t ubParam = m_rkIn.Byte();
        CGUIObject* pkObject = AnyObject();
        // Perhaps the object the pointer holds, so that a drag's end reaches
        // the handler.
        CGUIObject* pkHeld = Manager().GetEventHandler().GetDraggedObject();
        pkHeld = (pkHeld != nullptr) ? pkHeld : Manager().GetEventHandler().GetPressedObject();
        if (((ubHow & 0x10) != 0) && (pkHeld != nullptr))
        {
            pkObject = pkHeld;
        }
        if ((ubHow & 1) == 0)
        {
            ProbeBehaviour* pkProbe = dynamic_cast<ProbeBehaviour*>(pkObject->GetBehaviour());
            if ((pkProbe == nullptr) && (pkObject->GetBehaviour() == nullptr))
            {
                pkProbe = new ProbeBehaviour();
                pkObject->SetBehaviour(pkProbe);
            }
            if (pkProbe != nullptr)
            {
                pkProbe->Arm(static_cast<uint8_t>(1 + (ubHow >> 1) % 3), ubAction, ubParam);
            }
            return;
        }
        CGUIAnimation* pkAnimation = AnyAnimation();
        if (pkAnimation == nullptr)
        {
            return;
        }
        const CGUIAnimation::AnimationStatus_t aeStatuses[] = {
            CGUIAnimation::ANIMATION_RUNNING, CGUIAnimation::ANIMATION_STOPPED, CGUIAnimation::ANIMATION_FINISHED};
        Observe(pkAnimation);
        m_kStatusProbe.m_kArmed[pkAnimation] = {aeStatuses[(ubHow >> 1) % 3], ubAction, ubParam,
                                                (ubHow & 8) != 0, pkObject};
    }

    void Observe(CGUIAnimation* pkAnimation) { pkAnimation->AddAnimationObserver(&m_kStatusProbe); }

    // A chain of new animations over objects of the tree, each named by
    // pointer or by ID (an ID perhaps of a dialog not read yet): moves,
    // triggers, moves in and out, blinks.
    void MakeChainOverObjects()
    {
        const uint8_t ubFlags = m_rkIn.Byte();
        CGUIAnimationChain* pkChain =
            new CGUIAnimationChain(((ubFlags & 1) != 0) ? CGUIAnimationChain::PARALLEL_ANIMATION
                                                        : CGUIAnimationChain::CHAINED_ANIMATION,
                                   (ubFlags & 2) != 0);
        const unsigned int uiCount = 2 + (ubFlags >> 2) % 3;
        for (unsigned int i = 0; i < uiCount; ++i)
        {
            const uint8_t ubKind = m_rkIn.Byte();
            CGUIObject* pkObject = AnyObject();
            const ObjectHandle_t eID = ((ubKind & 4) != 0) ? m_rkIn.ID() : pkObject->GetID();
            const unsigned int uiDuration = auiChainDurations[(ubKind >> 3) % 5];
            CGUIAnimation* pkAnimation = nullptr;
            switch (ubKind % 4)
            {
            case 0:
                pkAnimation = new CGUIAnimationMove(nullptr, CGUIEasing::EASE_LINEAR, CGUIEasing::EASE_LINEAR, 0, 0,
                                                    50, 20, uiDuration, false, 10);
                break;
            case 1:
            {
                const unsigned int uiSerial = static_cast<unsigned int>(g_auiTriggerRuns.size());
                g_auiTriggerRuns.push_back(0);
                pkAnimation = new CGUIAnimationTrigger(
                    CGUICommandPtr(new CGUICallAPICmd("Trigger", Vok_String(static_cast<int>(uiSerial)))));
                g_kTriggerSerials[pkAnimation] = uiSerial;
                break;
            }
            case 2:
                pkAnimation = new CGUIAnimationMoveInOut(nullptr, CGUIAnimationMoveInOut::MOVE_LEFT,
                                                         CGUIEasing::EASE_LINEAR, CGUIEasing::EASE_NONE,
                                                         (ubKind & 0x40) != 0, uiDuration, 10);
                break;
            default:
                pkAnimation = new CGUIAnimationBlinking(nullptr, 20, 10, uiDuration, 10);
                break;
            }
            if ((ubKind & 2) != 0)
            {
                pkAnimation->SetAnimatedObjectID(eID);
            }
            else
            {
                pkAnimation->SetAnimatedObject((pkObject == m_pkRoot) ? nullptr : pkObject);
            }
            Observe(pkAnimation);
            pkChain->AddAnimation(pkAnimation, m_rkIn.From(auiOffsets));
        }
        if ((ubFlags & 0x40) == 0)
        {
            pkChain->StartAnimation();
            m_kStartedChains.push_back(pkChain);
        }
    }

    void MakeObject()
    {
        CGUICompositeObject* pkParent = AnyComposite();
        const uint8_t ubKind = m_rkIn.Byte() % 7;
        const ObjectHandle_t eID = m_rkIn.ID();
        const float vX = m_rkIn.Coordinate();
        const float vY = m_rkIn.Coordinate();
        const float vWidth = static_cast<float>(m_rkIn.Byte() % 200);
        const float vHeight = static_cast<float>(m_rkIn.Byte() % 150);
        const uint8_t ubFlags = m_rkIn.Byte();
        CGUIObject* pkObject = nullptr;
        switch (ubKind)
        {
        case 0:
        case 1:
            pkObject = new Probed<CGUICompositeObject>();
            break;
        case 2:
            pkObject = new Probed<CGUIObject>();
            break;
        case 3:
            pkObject = new Probed<CGUIButton>();
            break;
        case 4:
            pkObject = new Probed<CGUITextField>();
            break;
        case 5:
            pkObject = new Probed<CGUIProgressBar>();
            break;
        default:
            pkObject = new Probed<CGUICheckBox>();
            break;
        }
        if ((ubFlags & 1) != 0)
        {
            pkObject->SetBehaviour(new ProbeBehaviour());
        }
        if ((ubFlags & 2) != 0)
        {
            pkObject->SetLayouter(new ProbeLayouter());
        }
        pkObject->SetID(eID);
        pkObject->SetRelXPos(vX);
        pkObject->SetRelYPos(vY);
        pkObject->SetWidth(vWidth);
        pkObject->SetHeight(vHeight);
        pkObject->SetParent(pkParent);
        if ((ubFlags & 4) != 0)
        {
            pkObject->SetInvisible(true);
        }
    }

    void DeleteObject()
    {
        CGUIObject* pkObject = AnyObject();
        if (pkObject == m_pkRoot)
        {
            return;
        }
        MarkSubtreeGone(pkObject);
        delete pkObject;
    }

    // The object an animation names: a pointer (perhaps none) or an ID.
    void Name(CGUIAnimation* pkAnimation, uint8_t ubMode, CGUIObject* pkObject, ObjectHandle_t eID)
    {
        if (ubMode == 1)
        {
            pkAnimation->SetAnimatedObjectID(eID);
        }
        else if (ubMode == 0)
        {
            pkAnimation->SetAnimatedObject(pkObject);
        }
    }

    void MakeAnimation()
    {
        const uint8_t ubKind = m_rkIn.Byte() % 7;
        const uint8_t ubMode = m_rkIn.Byte() % 3;
        CGUIObject* pkObject = (ubMode == 0) ? AnyObject() : nullptr;
        const ObjectHandle_t eID = m_rkIn.ID();
        const unsigned int uiDuration = m_rkIn.From(auiDurations);
        const unsigned int uiStepTime = m_rkIn.From(auiStepTimes);
        const uint8_t ubFlags = m_rkIn.Byte();
        const CGUIEasing::EasingType_t eEasingX = m_rkIn.Easing();
        const CGUIEasing::EasingType_t eEasingY = m_rkIn.Easing();
        const float vStartX = m_rkIn.Coordinate();
        const float vStartY = m_rkIn.Coordinate();
        const float vTargetX = m_rkIn.Coordinate();
        const float vTargetY = m_rkIn.Coordinate();
        CGUIAnimation* pkAnimation = nullptr;
        switch (ubKind)
        {
        case 0:
            pkAnimation = new CGUIAnimationMove(nullptr, eEasingX, eEasingY, vStartX, vStartY, vTargetX, vTargetY,
                                                uiDuration, (ubFlags & 2) != 0, uiStepTime);
            break;
        case 1:
            pkAnimation = new CGUIAnimationSize(nullptr, eEasingX, eEasingY, vStartX, vStartY, vTargetX, vTargetY,
                                                (ubFlags & 2) != 0, uiDuration, uiStepTime);
            break;
        case 2:
            pkAnimation = new CGUIAnimationMoveInOut(
                nullptr, static_cast<CGUIAnimationMoveInOut::MoveDirection_t>((ubFlags >> 4) & 3), eEasingX,
                eEasingY, (ubFlags & 2) != 0, uiDuration, uiStepTime);
            break;
        case 3:
            // On and off times of 0 to 665 ms (both 0 too).
            pkAnimation = new CGUIAnimationBlinking(nullptr, static_cast<unsigned int>(vStartX + 100.0f),
                                                    static_cast<unsigned int>(vStartY + 100.0f), uiDuration,
                                                    uiStepTime);
            break;
        case 4:
        {
            CGUIAnimationStdGUIObject* pkStandard = new CGUIAnimationStdGUIObject();
            const float avValues[] = {vStartX, vStartY, vTargetX, vTargetY, 128.0f};
            for (unsigned int i = 0; i < CGUIAnimationStdGUIObject::ATTRIBUTE_COUNT; ++i)
            {
                CGUIAnimatedAttribute& rkAttribute = pkStandard->GetAnimatedAttribute(i);
                rkAttribute.SetEasingType((i % 2 == 0) ? eEasingX : eEasingY);
                rkAttribute.SetStartValue(avValues[i]);
                rkAttribute.SetTargetValue(avValues[(i + 1) % 5]);
                pkStandard->SetEnabled(i, ((ubFlags >> (i + 2)) & 1) != 0);
            }
            pkStandard->SetDuration(uiDuration);
            pkAnimation = pkStandard;
            break;
        }
        case 5:
            pkAnimation = new CGUIAnimationAttribute(
                nullptr, uiDuration,
                static_cast<CGUIAnimatedAttribute::AnimatedAttribute_t>(static_cast<int>((ubFlags >> 2) % 6) - 1),
                eEasingX, vStartX, vTargetX);
            break;
        default:
            pkAnimation = new CGUIAnimationTrigger(MakeCommand());
            pkAnimation->SetDuration(uiDuration % 20);
            break;
        }
        Name(pkAnimation, ubMode, pkObject, eID);
        pkAnimation->SetDeletedAfterFinish((ubFlags & 1) != 0);
        if ((ubFlags & 0x80) != 0)
        {
            pkAnimation->StartAnimation();
        }
    }

    void StartOrStopAnimation()
    {
        const bool bStart = m_rkIn.Bit();
        CGUIAnimation* pkAnimation = AnyAnimation();
        if (pkAnimation == nullptr)
        {
            return;
        }
        if (bStart)
        {
            pkAnimation->StartAnimation();
        }
        else
        {
            pkAnimation->StopAnimation();
        }
    }

    void MakeChain()
    {
        const uint8_t ubFlags = m_rkIn.Byte();
        CGUIAnimationChain* pkChain =
            new CGUIAnimationChain(((ubFlags & 1) != 0) ? CGUIAnimationChain::PARALLEL_ANIMATION
                                                        : CGUIAnimationChain::CHAINED_ANIMATION,
                                   (ubFlags & 2) != 0);
        const unsigned int uiCount = (ubFlags >> 2) % 5;
        for (unsigned int i = 0; i < uiCount; ++i)
        {
            CGUIAnimation* pkAnimation = AnyAnimation();
            pkChain->AddAnimation(pkAnimation, m_rkIn.From(auiOffsets));
        }
        if ((ubFlags & 0x80) != 0)
        {
            pkChain->StartAnimation();
            m_kStartedChains.push_back(pkChain);
        }
    }

    void StartOrStopChain()
    {
        const uint8_t ubHow = m_rkIn.Byte() % 3;
        CGUIAnimationChain* pkChain = AnyChain();
        if (ubHow == 2)
        {
            Handler().StopAllAnimationChains();
        }
        else if (pkChain != nullptr)
        {
            const Vok_UInt uiID = pkChain->GetID();
            if (ubHow == 0)
            {
                Handler().StartAnimationChain(uiID);
                m_kStartedChains.push_back(Handler().GetAnimationChain(uiID));
            }
            else
            {
                Handler().StopAnimationChain(uiID);
            }
        }
    }

    CGUICommandPtr MakeCommand()
    {
        switch (m_rkIn.Byte() % 9)
        {
        case 0:
            return CGUICommandPtr(new CGUIStartAnimationChainCmd(static_cast<AnimationHandle_t>(m_rkIn.Byte() % 10)));
        case 1:
            return CGUICommandPtr(
                new CGUIStopAnimationChainCmd(static_cast<AnimationHandle_t>(m_rkIn.Byte() % 10), m_rkIn.Bit()));
        case 2:
        {
            const uint8_t ubFlags = m_rkIn.Byte();
            const ObjectHandle_t eTarget = m_rkIn.ID();
            return CGUICommandPtr(new CGUISetObjectStateCmd(eTarget, (ubFlags & 1) != 0, (ubFlags & 2) != 0,
                                                            (ubFlags & 4) != 0, (ubFlags & 8) != 0,
                                                            (ubFlags & 16) != 0));
        }
        case 3:
        {
            CGUISetObjectVisualsCmd* pkVisuals = new CGUISetObjectVisualsCmd();
            const uint8_t ubFlags = m_rkIn.Byte();
            pkVisuals->m_eTargetObject = m_rkIn.ID();
            pkVisuals->m_bChangePosition = (ubFlags & 1) != 0;
            pkVisuals->m_bAnimatePosition = (ubFlags & 2) != 0;
            pkVisuals->m_vTargetX = m_rkIn.Coordinate();
            pkVisuals->m_vTargetY = m_rkIn.Coordinate();
            pkVisuals->m_uiPositionDuration = m_rkIn.From(auiDurations);
            pkVisuals->m_ePositionEasing = m_rkIn.Easing();
            pkVisuals->m_bChangeSize = (ubFlags & 4) != 0;
            pkVisuals->m_bAnimateSize = (ubFlags & 8) != 0;
            pkVisuals->m_vTargetWidth = static_cast<float>(m_rkIn.Byte());
            pkVisuals->m_vTargetHeight = static_cast<float>(m_rkIn.Byte());
            pkVisuals->m_uiSizeDuration = m_rkIn.From(auiDurations);
            pkVisuals->m_eSizeEasing = m_rkIn.Easing();
            pkVisuals->m_bChangeAlpha = (ubFlags & 16) != 0;
            pkVisuals->m_bAnimateAlpha = (ubFlags & 32) != 0;
            pkVisuals->m_ubTargetAlpha = m_rkIn.Byte();
            pkVisuals->m_uiAlphaDuration = m_rkIn.From(auiDurations);
            pkVisuals->m_eAlphaEasing = m_rkIn.Easing();
            return CGUICommandPtr(pkVisuals);
        }
        case 4:
        {
            const char* pcFile = m_rkIn.Bit() ? m_rkIn.From(apcDialogs) : "";
            const ObjectHandle_t eParent = m_rkIn.ID();
            const ObjectHandle_t eDelete = m_rkIn.ID();
            CGUICommandPtr pkLoad(new CGUILoadDialogCmd(pcFile, eParent, eDelete));
            m_kLoadCommands.push_back(pkLoad);
            return pkLoad;
        }
        case 5:
        {
            CGUITransitionCmd* pkTransition = new CGUITransitionCmd();
            pkTransition->SetTransitionType(static_cast<CGUITransitionCmd::TransitionType_t>(m_rkIn.Byte() % 24));
            pkTransition->SetSourceID(m_rkIn.ID());
            if (m_rkIn.Bit())
            {
                pkTransition->SetDestFileName(m_rkIn.From(apcDialogs));
            }
            else
            {
                pkTransition->SetDestinationID(m_rkIn.ID());
            }
            pkTransition->SetTransitionTime(m_rkIn.From(auiDurations));
            pkTransition->SetEasingType(m_rkIn.Easing());
            return CGUICommandPtr(pkTransition);
        }
        case 6:
        {
            CGUILoadAnimationsCmd* pkLoad = new CGUILoadAnimationsCmd();
            pkLoad->m_kFileName = pcAnimationsFile;
            pkLoad->m_bDeleteExistingAnimations = m_rkIn.Bit();
            return CGUICommandPtr(pkLoad);
        }
        case 7:
        {
            CGUIDelayCmd* pkDelay = new CGUIDelayCmd();
            pkDelay->SetDuration(m_rkIn.From(auiDelays));
            pkDelay->SetTimeUntilNextExecution(pkDelay->GetDuration());
            CGUICommandPtr pkCommand(pkDelay);
            pkCommand->AddAdditionalCmd(CGUICommandPtr(new CGUIStartAnimationChainCmd(
                                            static_cast<AnimationHandle_t>(m_rkIn.Byte() % 10))),
                                        m_rkIn.Bit());
            return pkCommand;
        }
        default:
            return CGUICommandPtr(new CGUICallAPICmd("Lifetimes", "call"));
        }
    }

    void QueueCommand()
    {
        const unsigned int uiDelay = m_rkIn.From(auiDelays);
        CGUICommandPtr pkCommand = MakeCommand();
        pkCommand->SetTimeUntilNextExecution(uiDelay);
        Manager().GetCommandHandler().Execute(pkCommand);
    }

    void LoadDialog()
    {
        const char* pcName = m_rkIn.From(apcDialogs);
        CGUICompositeObject* pkParent = AnyComposite();
        bool bUseSnapshot = false;
        GUIBitmapPlaneID_t uiPlane = 0;
        CGUIObject* pkDialog = m_pkRoot->LoadDialog(pcName, bUseSnapshot, uiPlane);
        if (pkDialog != nullptr)
        {
            pkDialog->SetParent(pkParent);
            if (pkDialog->GetParent() == nullptr)
            {
                delete pkDialog;
            }
        }
    }

    void MoveFocus()
    {
        CGUIEventHandler& rkEvents = Manager().GetEventHandler();
        switch (m_rkIn.Byte() % 4)
        {
        case 0:
            AnyObject()->RequestFocus();
            break;
        case 1:
            if (rkEvents.GetFocussedObject() != nullptr)
            {
                rkEvents.GetFocussedObject()->FocusNext();
            }
            break;
        case 2:
            m_pkRoot->FourWayFocusNext(static_cast<CGUIObject::FourWayFocus_t>(m_rkIn.Byte() % 4));
            break;
        default:
            m_pkRoot->FocusAny();
            break;
        }
    }

    // The modal stack and its exceptions, as a program uses them: a dialog
    // (a composite below the root, not the current modal dialog) shown modal,
    // perhaps after the composites that hold it (opened from a modal dialog),
    // with a tool bar beside it kept usable and tapped; a dialog released
    // (it, or the current one); a tool bar beside the modal dialog kept
    // usable and tapped, or a composite no longer kept usable.
    void Modal()
    {
        const uint8_t ubHow = m_rkIn.Byte();
        if (g_bWarmUp)
        {
            return;
        }
        CGUIEventHandler& rkEvents = Manager().GetEventHandler();
        switch (ubHow % 4)
        {
        case 0:
        case 1:
        {
            const uint8_t ubPick = m_rkIn.Byte();
            Tree();
            HostVector<CGUICompositeObject*> kDialogs;
            for (CGUICompositeObject* pkComposite : m_kComposites)
            {
                if ((pkComposite != m_pkRoot) && (pkComposite != rkEvents.GetCurrentModalDialog()))
                {
                    kDialogs.push_back(pkComposite);
                }
            }
            if (kDialogs.empty())
            {
                break;
            }
            CGUICompositeObject* pkDialog = kDialogs[ubPick % kDialogs.size()];
            if ((ubHow & 8) != 0)
            {
                ShowHolders(pkDialog->GetParent());
            }
            rkEvents.SetModalDialog(pkDialog);
            KeepUsable((ubHow & 4) != 0);
            break;
        }
        case 2:
        {
            CGUICompositeObject* pkDialog = AnyComposite();
            if (((ubHow & 4) != 0) && (rkEvents.GetCurrentModalDialog() != nullptr))
            {
                pkDialog = rkEvents.GetCurrentModalDialog();
            }
            rkEvents.ReleaseModalDialog(pkDialog);
            break;
        }
        default:
            if ((ubHow & 4) != 0)
            {
                rkEvents.RemoveModalDialogException(AnyComposite());
            }
            else
            {
                KeepUsable((ubHow & 8) != 0);
            }
            break;
        }
    }

    // The composites below the root that hold a dialog are shown modal,
    // outermost first.
    void ShowHolders(CGUICompositeObject* pkHolder)
    {
        if ((pkHolder != nullptr) && (pkHolder != m_pkRoot))
        {
            ShowHolders(pkHolder->GetParent());
            Manager().GetEventHandler().SetModalDialog(pkHolder);
        }
    }

    // A tool bar beside the modal dialog is kept usable, and the user taps
    // it: a new one below the root with a button, or the composite that holds
    // an object beside the dialog (the object itself when it is one). The
    // button or the object is asked for the focus.
    void KeepUsable(bool bNewBar)
    {
        CGUIEventHandler& rkEvents = Manager().GetEventHandler();
        CGUIObject* pkObject = nullptr;
        CGUICompositeObject* pkBar = nullptr;
        if (bNewBar)
        {
            pkBar = new Probed<CGUICompositeObject>();
            pkBar->SetRelYPos(420.0f);
            pkBar->SetWidth(800.0f);
            pkBar->SetHeight(60.0f);
            pkBar->SetParent(m_pkRoot);
            pkObject = new Probed<CGUIButton>();
            pkObject->SetWidth(100.0f);
            pkObject->SetHeight(60.0f);
            pkObject->SetParent(pkBar);
        }
        else
        {
            const uint8_t ubPick = m_rkIn.Byte();
            const CGUICompositeObject* pkModal = rkEvents.GetCurrentModalDialog();
            Tree();
            HostVector<CGUIObject*> kBeside;
            for (CGUIObject* pkCandidate : m_kAll)
            {
                if ((pkCandidate != pkModal) && !pkCandidate->IsDescendantOf(pkModal))
                {
                    kBeside.push_back(pkCandidate);
                }
            }
            if (kBeside.empty())
            {
                return;
            }
            pkObject = kBeside[ubPick % kBeside.size()];
            pkBar = pkObject->IsCompositeObject() ? static_cast<CGUICompositeObject*>(pkObject) : pkObject->GetParent();
        }
        rkEvents.AddModalDialogException(pkBar);
        pkObject->RequestFocus();
    }

    void ShowOrHide()
    {
        const bool bHide = m_rkIn.Bit();
        AnyObject()->SetInvisible(bHide);
    }

    void ReadAnimations()
    {
        CGUILoadAnimationsCmd kLoad;
        kLoad.m_kFileName = pcAnimationsFile;
        kLoad.m_bDeleteExistingAnimations = m_rkIn.Bit();
        kLoad.Do();
    }

    // What the handler does for one object.
    void ByObject()
    {
        const uint8_t ubHow = m_rkIn.Byte() % 3;
        CGUIObject* pkObject = AnyObject();
        if (ubHow == 0)
        {
            Handler().RemoveAllAnimations(pkObject);
        }
        else if (ubHow == 1)
        {
            Handler().StopAllAnimations(pkObject);
        }
        else
        {
            Handler().StopAllAnimationChains();
        }
    }

    void Check()
    {
        const CGUIAnimationHandler::AnimationList& rkAnimations = Handler().GetAnimations();
        for (CGUIAnimationHandler::AnimationList::Iterator kIter = rkAnimations.GetBegin(); kIter.IsValid(); ++kIter)
        {
            if (IsGone((*kIter)->GetAnimatedObject()))
            {
                Fail("an animation holds a destroyed object", (*kIter)->GetAnimatedObject());
            }
        }
        if (Manager().HasTimer())
        {
            const CGUITimer& rkTimer = Manager().GetTimer();
            for (const void* pvGone : g_kGoneAnimatables)
            {
                if (rkTimer.IsAnimating(static_cast<const CGUIAnimatable*>(pvGone)))
                {
                    Fail("a timer callback is registered for a destroyed object", pvGone);
                }
            }
        }
        for (const CGUICommandPtr& rkCommand : m_kLoadCommands)
        {
            const CGUILoadDialogCmd* pkLoad = static_cast<const CGUILoadDialogCmd*>(rkCommand.RawPtr());
            if (IsGone(pkLoad->GetLoadedDialog()))
            {
                Fail("a load-dialog command holds a destroyed dialog", pkLoad->GetLoadedDialog());
            }
        }
        const CGUIEventHandler& rkEvents = Manager().GetEventHandler();
        for (const void* pvGone : g_kGone)
        {
            if (rkEvents.IsObjModalDialog(static_cast<const CGUIObject*>(pvGone)))
            {
                Fail("a destroyed composite is on the modal stack", pvGone);
            }
        }
        CheckChains();
        for (CGUIAnimationHandler::AnimationList::Iterator kIter = rkAnimations.GetBegin(); kIter.IsValid(); ++kIter)
        {
            Observe(*kIter);
        }
        m_auiTriggerRunsBefore = g_auiTriggerRuns;
        m_kStartedChains.clear();
    }

    // The triggers that chains at rest reached have run their commands once a
    // pass has gone by.
    // Commands may wait behind others in the handler's queues: the triggers
    // are checked once the clock has run on at the end of the input.
    void CheckTriggers(unsigned int uiReachedBefore)
    {
        HostVector<TriggerRun> kLater;
        for (const TriggerRun& rkTrigger : m_kPendingTriggers)
        {
            if (rkTrigger.uiReachedIn >= uiReachedBefore)
            {
                kLater.push_back(rkTrigger);
            }
            else if (g_auiTriggerRuns[rkTrigger.uiSerial] <= rkTrigger.uiBefore)
            {
                Fail("a trigger that a chain reached queued no command", nullptr);
            }
        }
        m_kPendingTriggers.swap(kLater);
    }

    // A chain that is started (its start time is not 0) and has come to rest
    // has heard from every entry since its last start.
    void CheckChains()
    {
        const CGUIAnimationHandler::AnimationChainList& rkChains = Handler().GetAnimationChains();
        ChainMap kNow;
        for (CGUIAnimationHandler::AnimationChainList::Iterator kIter = rkChains.GetBegin(); kIter.IsValid(); ++kIter)
        {
            CGUIAnimationChain* pkChain = *kIter;
            const unsigned int uiStart = pkChain->GetStartTime();
            const bool bStarted =
                std::find(m_kStartedChains.begin(), m_kStartedChains.end(), pkChain) != m_kStartedChains.end();
            ChainMap::iterator kSeen = m_kChains.find(pkChain);
            ChainSeen kChain;
            if ((kSeen != m_kChains.end()) && (kSeen->second.uiID == pkChain->GetID()))
            {
                kChain = kSeen->second;
            }
            else
            {
                kChain.uiID = pkChain->GetID();
                kChain.uiStartTime = ~uiStart;
            }
            if ((uiStart != kChain.uiStartTime) || bStarted)
            {
                kChain.uiStartTime = uiStart;
                kChain.uiStartedIn = g_uiOperation;
                kChain.bChecked = false;
                kChain.kTriggersBefore.clear();
                for (AnimationInfoIter kEntry = pkChain->GetAnimations().GetBegin(); kEntry.IsValid(); ++kEntry)
                {
                    AddressMap::const_iterator kTrigger = g_kTriggerSerials.find((*kEntry).m_pkAnimation);
                    if (kTrigger != g_kTriggerSerials.end())
                    {
                        const unsigned int uiSerial = kTrigger->second;
                        kChain.kTriggersBefore.push_back(
                            {uiSerial, (uiSerial < m_auiTriggerRunsBefore.size()) ? m_auiTriggerRunsBefore[uiSerial] : 0,
                             0});
                    }
                }
            }
            if ((uiStart != 0) && !kChain.bChecked && !pkChain->IsAnimating())
            {
                kChain.bChecked = true;
                for (AnimationInfoIter kEntry = pkChain->GetAnimations().GetBegin(); kEntry.IsValid(); ++kEntry)
                {
                    AddressMap::const_iterator kLast = g_kLastReport.find((*kEntry).m_pkAnimation);
                    if ((kLast == g_kLastReport.end()) || (kLast->second < kChain.uiStartedIn))
                    {
                        Fail("a started chain came to rest without reaching one of its entries",
                             (*kEntry).m_pkAnimation);
                    }
                    // The triggers still in the chain (a deleted one left it).
                    AddressMap::const_iterator kTrigger = g_kTriggerSerials.find((*kEntry).m_pkAnimation);
                    for (TriggerRun kRun : kChain.kTriggersBefore)
                    {
                        if ((kTrigger != g_kTriggerSerials.end()) && (kRun.uiSerial == kTrigger->second))
                        {
                            kRun.uiReachedIn = g_uiOperation;
                            m_kPendingTriggers.push_back(kRun);
                        }
                    }
                }
                if (g_bTrace)
                {
                    std::fprintf(stdout, "  chain %u at rest, started in operation %u, %zu triggers\n",
                                 pkChain->GetID(), kChain.uiStartedIn, kChain.kTriggersBefore.size());
                }
            }
            kNow[pkChain] = kChain;
        }
        m_kChains.swap(kNow);
    }

    typedef CGUIAnimationChain::AnimationInfoList::Iterator AnimationInfoIter;
    // A trigger's serial and the runs of its command before a chain started.
    struct TriggerRun
    {
        unsigned int uiSerial;
        unsigned int uiBefore;
        unsigned int uiReachedIn;
    };
    // What the checks know of a chain: its ID, the start time last seen, the
    // operation in which it was last started, whether its rest since was
    // checked, and its triggers' runs before that start.
    struct ChainSeen
    {
        Vok_UInt uiID = 0;
        unsigned int uiStartTime = 0;
        unsigned int uiStartedIn = 0;
        bool bChecked = true;
        HostVector<TriggerRun> kTriggersBefore;
    };
    typedef std::map<const void*, ChainSeen, std::less<const void*>,
                     HostAllocator<std::pair<const void* const, ChainSeen>>>
        ChainMap;

    static Lifetimes* ms_pkRun;

    Input& m_rkIn;
    LifetimeRoot* m_pkRoot;
    zvfuzz::Screen& m_rkScreen;
    HostVector<CGUIObject*> m_kAll;
    HostVector<CGUICompositeObject*> m_kComposites;
    HostVector<CGUICommandPtr> m_kLoadCommands;
    StatusProbe m_kStatusProbe;
    // The chains the operation started itself (the handler starts the first
    // chain of an ID).
    HostVector<const CGUIAnimationChain*> m_kStartedChains;
    ChainMap m_kChains;
    HostVector<TriggerRun> m_kPendingTriggers;
    HostVector<unsigned int> m_auiTriggerRunsBefore;
};

Lifetimes* Lifetimes::ms_pkRun = nullptr;

// Handlers act one at a time: one that starts a chain whose start tells it
// again would act for ever.
bool g_bActing = false;

void Act(uint8_t ubAction, uint8_t ubParam, CGUIObject* pkObject)
{
    if ((Lifetimes::Current() != nullptr) && !g_bActing)
    {
        g_bActing = true;
        Lifetimes::Current()->Act(ubAction, ubParam, pkObject);
        g_bActing = false;
    }
}

// An observer acts on an object of the tree that the program has not set out
// to delete: one whose destruction has begun (its dialog's, say) is left
// alone, as a program that deletes a dialog knows it does.
void ActInTree(uint8_t ubAction, uint8_t ubParam, const CGUIObject* pkObject)
{
    CGUIObject* pkInTree = (Lifetimes::Current() != nullptr) ? Lifetimes::Current()->InTree(pkObject) : nullptr;
    if ((pkInTree != nullptr) && !IsGone(pkInTree))
    {
        Act(ubAction, ubParam, pkInTree);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zvfuzz::FlashImage();
    Files();
    zvfuzz::WarmUpFirstUse();
    zvfuzz::BoardHeap::SetAllocationObserver(OnAllocation);
    // Every operation once, so that what the framework makes on first use is
    // there before the first checked input.
    std::vector<uint8_t> aWarmUp;
    for (uint8_t ubOperation = 0; ubOperation < 40; ++ubOperation)
    {
        aWarmUp.push_back(ubOperation);
        for (int i = 0; i < 24; ++i)
        {
            aWarmUp.push_back(static_cast<uint8_t>(ubOperation * 37 + i * 11));
        }
    }
    // The modal operations make nothing the framework keeps: the warm-up
    // leaves them out, so that what they set off is found in an input.
    g_bWarmUp = true;
    zvfuzz::BoardHeap::WarmUp(aWarmUp);
    g_bWarmUp = false;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 0x4000)
    {
        return 0;
    }
    g_kGone.clear();
    g_kGoneAnimatables.clear();
    g_auiTransitionDeaths.clear();
    g_auiTriggerRuns.clear();
    g_kTriggerSerials.clear();
    g_kLastReport.clear();
    {
        zvfuzz::BoardHeap kHeap;
        zvfuzz::Screen kScreen(Files());
        LifetimeRoot* pkRoot = new LifetimeRoot();
        kScreen.LoadGalleryResources();
        CGUIFactoryManager& rkFactories = CGUIComponentManager::GetInstance().GetFactoryManager();
        rkFactories.AddUserFactory(new ProbeFactory(), true);
        rkFactories.AddUserFactory(new CGUIStandardFactory(), true);
        kScreen.RedrawAll();
        Input kInput(data, size);
        {
            Lifetimes kLifetimes(kInput, pkRoot, kScreen);
            kLifetimes.Run();
        }
        delete pkRoot;
        for (const unsigned int uiDeaths : g_auiTransitionDeaths)
        {
            if (uiDeaths != 1)
            {
                Fail("a transition the target started was not destroyed", nullptr);
            }
        }
    }
    g_kGone.clear();
    g_kGoneAnimatables.clear();
    return 0;
}
