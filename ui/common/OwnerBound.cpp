/*
 * Keeps dialogs, menus, file choosers and delayed calls alive while they wait, and drops them when
 * their owner component goes. bindTo() enters an object in the pending list, whose shared pointer
 * keeps it, and release() takes it out again. An answer passes through answerAndGiveBackFocus(),
 * which releases the object, reports the result and then returns the keyboard focus. A delayed
 * call releases itself and leaves the focus alone.
 */
#include "ui/common/OwnerBound.h"

namespace Thudmesh
{

OwnerBound::~OwnerBound()
{
    // An object must have been released before it dies, or its owner would still hold it as a
    // listener.
    jassert (owner == nullptr);
}

std::vector<std::shared_ptr<OwnerBound>>& OwnerBound::pending()
{
    static std::vector<std::shared_ptr<OwnerBound>> all;
    return all;
}

namespace
{
/** While an answer is reported, whatever it opens returns the focus to where the answered one would have. */
juce::Component::SafePointer<juce::Component> focusHandedOn;
} // namespace

void OwnerBound::bindTo (juce::Component& newOwner)
{
    owner = &newOwner;
    owner->addComponentListener (this);
    focusBefore =
        focusHandedOn != nullptr ? focusHandedOn.getComponent() : juce::Component::getCurrentlyFocusedComponent();
    // The object must already belong to a shared pointer, or shared_from_this() throws.
    pending().push_back (shared_from_this());
}

void OwnerBound::answerAndGiveBackFocus (OwnerBound& answered, const std::function<void()>& report)
{
    // Copied, because the answered object may die at the end of the block below. If the report
    // deletes the component, the pointer turns null and the focus stays where it is.
    const auto focus = answered.focusBefore;

    {
        // Released first: the report may open the next dialog or delete the owner.
        const auto self = answered.release();
        const juce::ScopedValueSetter handOn (focusHandedOn, focus);
        report();
    }

    // Not while another dialog is open: that one gives the focus back when it ends.
    if (juce::Component::getCurrentlyModalComponent() != nullptr)
        return;

    // Where the answer has hidden that component, the nearest one around it that takes keys.
    for (auto* taker = focus.getComponent(); taker != nullptr; taker = taker->getParentComponent())
    {
        if (taker->isShowing() && taker->getWantsKeyboardFocus())
        {
            taker->grabKeyboardFocus();
            return;
        }
    }
}

std::shared_ptr<OwnerBound> OwnerBound::release()
{
    // Erasing the list's entry may drop the last other reference. The caller keeps the returned
    // pointer for as long as it still uses the object.
    auto self = shared_from_this();

    // Clearing the owner makes a second release harmless: there is no listener left to remove and
    // no entry to erase.
    if (auto* former = std::exchange (owner, nullptr))
        former->removeComponentListener (this);

    std::erase (pending(), self);
    return self;
}

void OwnerBound::componentBeingDeleted (juce::Component&)
{
    release();
}

//==============================================================================
void PendingModal::finish (int result)
{
    answerAndGiveBackFocus (*this, [this, result] { closeAndReport (result); });
}

std::function<void (int)> PendingModal::makeModalCallback()
{
    return [this, weak = weak_from_this()] (int result)
    {
        // The framework may call back after the owner's end has released this object. The weak
        // pointer is checked before anything of the object is touched.
        if (! weak.expired())
            finish (result);
    };
}

//==============================================================================
PendingAlert::PendingAlert (std::unique_ptr<juce::AlertWindow> windowToShow, AlertCallback onResult)
    : window (std::move (windowToShow)), callback (std::move (onResult))
{}

void PendingAlert::show()
{
    window->enterModalState (true, juce::ModalCallbackFunction::create (makeModalCallback()));
}

void PendingAlert::closeAndReport (int result)
{
    // Hidden but not yet deleted, so that the callback can still read what was typed into the
    // window.
    window->setVisible (false);
    juce::NullCheckedInvocation::invoke (callback, result, *window);
}

//==============================================================================
PendingMenu::PendingMenu (juce::PopupMenu menuToShow, std::function<void (int)> onResult)
    : menu (std::move (menuToShow)), callback (std::move (onResult))
{}

PendingMenu::~PendingMenu()
{
    // Takes the menu off the screen when its owner goes while it is open.
    close();
}

void PendingMenu::show (const juce::PopupMenu::Options& options)
{
    // The framework does not hand out a menu's window, but makes it the frontmost modal component.
    const auto* before = juce::Component::getCurrentlyModalComponent();
    menu.showMenuAsync (options, makeModalCallback());

    // An unchanged modal component means that no menu came up and no answer can be expected.
    // Releasing may delete this object, so nothing may follow it here.
    if (auto* after = juce::Component::getCurrentlyModalComponent(); after != before)
        window = after;
    else
        release(); // an empty menu never opens
}

void PendingMenu::close()
{
    if (window == nullptr)
        return;

    window->setVisible (false); // which ends its modal state
    window->removeFromDesktop();
    window = nullptr;
}

void PendingMenu::closeAndReport (int itemId)
{
    // The menu is gone before the callback runs, which may open another window.
    close();
    juce::NullCheckedInvocation::invoke (callback, itemId);
}

//==============================================================================
PendingCallOut::PendingCallOut (std::unique_ptr<juce::Component> contentToShow, juce::Rectangle<int> target,
                                juce::Component& parent)
    : content (std::move (contentToShow)), box (*content, target, &parent)
{}

void PendingCallOut::show()
{
    box.enterModalState (true, juce::ModalCallbackFunction::create (makeModalCallback()));
}

//==============================================================================
PendingFileChoice::PendingFileChoice (const FileRequest& newRequest, std::function<void (const juce::File&)> onChosen)
    : request (newRequest), callback (std::move (onChosen))
{}

void PendingFileChoice::show()
{
    using Browser = juce::FileBrowserComponent;
    const int mode = request.mode == FileRequest::Mode::save ? Browser::saveMode | Browser::warnAboutOverwriting
                                                             : int { Browser::openMode };

    // Kept as a member because the chooser has to exist until its asynchronous answer comes.
    chooser = std::make_unique<juce::FileChooser> (request.title, request.start, request.patterns);
    chooser->launchAsync (mode | Browser::canSelectFiles,
                          [this] (const juce::FileChooser& closed) { finish (closed.getResult()); });
}

void PendingFileChoice::finish (const juce::File& file)
{
    answerAndGiveBackFocus (*this,
                            [this, file]
                            {
                                chooser.reset();

                                // An empty file means that the user cancelled. Nothing is reported
                                // then, but the focus still goes back.
                                if (file != juce::File())
                                    callback (file);
                            });
}

//==============================================================================
PendingCall::PendingCall (int milliseconds, std::function<void()> actionToRun) : action (std::move (actionToRun))
{
    startTimer (milliseconds);
}

void PendingCall::timerCallback()
{
    // Timers repeat, and this call is meant to run once.
    stopTimer();
    // Released before the action, which may delete the owner. The local pointer keeps the action
    // itself alive while it runs.
    const auto self = release();
    juce::NullCheckedInvocation::invoke (action);
}

} // namespace Thudmesh
