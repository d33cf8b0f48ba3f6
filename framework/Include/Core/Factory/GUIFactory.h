// Base of the factories: one create operation per kind of class ID, each
// returning a new object the caller owns or null when the factory does not know
// the ID, and one array of descriptors per kind with which a factory registers
// classes by ID.
#ifndef GUIFACTORY_H
#define GUIFACTORY_H

#include "GUIAnimationType.h"
#include "GUIBehaviourClassID.h"
#include "GUICommandClassID.h"
#include "GUIControlClassID.h"
#include "GUILayouterClassID.h"
#include "GUITextTypeID.h"
#include "RefCounted.h"
#include "Vok_TArray.h"

class CGUIObject;
class CGUILayouter;
class CGUIBehaviourDecorator;
class CGUICommand;
class CGUIText;
class CGUIAnimation;

typedef CGUIObject* (*ControlCreateCallback)();
typedef CGUILayouter* (*LayouterCreateCallback)();
typedef CGUIBehaviourDecorator* (*BehaviourCreateCallback)();
typedef CGUICommand* (*CommandCreateCallback)();
typedef CGUIText* (*TextCreateCallback)();
typedef CGUIAnimation* (*AnimationCreateCallback)();

// A class registered with a factory: its ID, its name (not owned) and the
// function that creates a new object of it.
template <typename CreateCallback>
struct CGUIFactoryDescriptor
{
    CGUIFactoryDescriptor() : m_iID(0), m_kClassName(nullptr), m_pkCreate(nullptr) {}
    CGUIFactoryDescriptor(int iID, const char* kClassName, CreateCallback pkCreate)
        : m_iID(iID), m_kClassName(kClassName), m_pkCreate(pkCreate)
    {
    }

    int m_iID;
    const char* m_kClassName;
    CreateCallback m_pkCreate;
};

typedef CGUIFactoryDescriptor<ControlCreateCallback> ControlDescriptor;
typedef CGUIFactoryDescriptor<LayouterCreateCallback> LayouterDescriptor;
typedef CGUIFactoryDescriptor<BehaviourCreateCallback> BehaviourDescriptor;
typedef CGUIFactoryDescriptor<CommandCreateCallback> CommandDescriptor;
typedef CGUIFactoryDescriptor<TextCreateCallback> TextTypeDescriptor;
typedef CGUIFactoryDescriptor<AnimationCreateCallback> AnimationDescriptor;

class CGUIFactory : public NSmartPtr::RefCounted
{
    friend class CGUIFactoryManager;

public:
    typedef Vok_TArray<ControlDescriptor> ControlVector;
    typedef Vok_TArray<BehaviourDescriptor> BehaviourVector;
    typedef Vok_TArray<CommandDescriptor> CommandVector;
    typedef Vok_TArray<LayouterDescriptor> LayouterVector;
    typedef Vok_TArray<TextTypeDescriptor> TextTypeVector;
    typedef Vok_TArray<AnimationDescriptor> AnimationVector;

    CGUIFactory();
    // Frees the descriptor arrays; the names and creators are not owned.
    ~CGUIFactory() override;

    // Append a copy of the descriptor; no check for duplicates or null
    // creators. Always true (false only when the array cannot grow).
    bool RegisterControl(ControlDescriptor kDescriptor);
    bool RegisterBehaviour(BehaviourDescriptor kDescriptor);
    bool RegisterCommand(CommandDescriptor kDescriptor);
    bool RegisterLayouter(LayouterDescriptor kDescriptor);
    bool RegisterText(TextTypeDescriptor kDescriptor);

protected:
    // Each returns a new object of the class with that ID, which the caller
    // owns, or null when this factory does not know the ID. The base knows
    // none.
    virtual CGUIObject* CreateControl(const ControlClassID_t& eControlID);
    virtual CGUILayouter* CreateLayouter(const LayouterClassID_t& eLayouterID);
    virtual CGUIBehaviourDecorator* CreateBehaviour(const BehaviourClassID_t& eBehaviourID);
    virtual CGUICommand* CreateCommand(const CommandClassID_t& eCommandID);
    virtual CGUIText* CreateText(const TextTypeID_t& eTextType);
    virtual CGUIAnimation* CreateAnimation(const AnimationType_t& eAnimation);

    ControlVector m_kControlVector;
    BehaviourVector m_kBehaviourVector;
    CommandVector m_kCommandVector;
    LayouterVector m_kLayouterVector;
    TextTypeVector m_kTextTypeVector;
    AnimationVector m_kAnimationVector;

private:
    CGUIFactory(const CGUIFactory&);
    CGUIFactory& operator=(const CGUIFactory&);
};

#endif
