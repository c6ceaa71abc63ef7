#pragma once

#include "ui/common/Dialogs.h"

namespace Thudmesh
{

/** Something pending that lives until it is answered or its owner is deleted. Opened through Dialogs.h. */
class OwnerBound : public std::enable_shared_from_this<OwnerBound>, private juce::ComponentListener
{
public:
    ~OwnerBound() override;

    template <typename Kind, typename... Args>
    static Kind& create (juce::Component& owner, Args&&... args)
    {
        const auto created = std::make_shared<Kind> (std::forward<Args> (args)...);
        created->bindTo (owner);
        return *created;
    }

    /** The newest pending one of a kind, whoever owns it unless an owner is given; or null. */
    template <typename Kind>
    static Kind* findNewest (const juce::Component* owner = nullptr)
    {
        const auto& all = pending();

        for (auto i = all.rbegin(); i != all.rend(); ++i)
            if (auto* found = dynamic_cast<Kind*> (i->get());
                found != nullptr && (owner == nullptr || (*i)->owner == owner))
                return found;

        return nullptr;
    }

    /** Ends it without an answer. It is deleted along with the returned pointer. */
    std::shared_ptr<OwnerBound> release();

protected:
    /** Releases it, reports the answer and deletes it, then gives the keyboard focus back to the component that had
        it when this opened: a dialog's own window takes the focus with it, and the keys would reach nobody.
        Anything opened by the report takes that component over in its turn. */
    static void answerAndGiveBackFocus (OwnerBound&, const std::function<void()>& report);

private:
    static std::vector<std::shared_ptr<OwnerBound>>& pending();

    void bindTo (juce::Component&);
    void componentBeingDeleted (juce::Component&) override;

    juce::Component* owner = nullptr;
    juce::Component::SafePointer<juce::Component> focusBefore;
};

/** Waits for the result of a modal component. */
class PendingModal : public OwnerBound
{
public:
    /** Closes it, calls back with the result and deletes it. */
    void finish (int result);

protected:
    std::function<void (int)> makeModalCallback();

private:
    virtual void closeAndReport (int result) = 0;
};

class PendingAlert final : public PendingModal
{
public:
    PendingAlert (std::unique_ptr<juce::AlertWindow>, AlertCallback);

    void show();
    juce::AlertWindow& getWindow() noexcept { return *window; }

private:
    void closeAndReport (int result) override;

    std::unique_ptr<juce::AlertWindow> window;
    AlertCallback callback;
};

class PendingMenu final : public PendingModal
{
public:
    PendingMenu (juce::PopupMenu, std::function<void (int)>);
    ~PendingMenu() override;

    void show (const juce::PopupMenu::Options&);
    const juce::PopupMenu& getMenu() const noexcept { return menu; }

private:
    void closeAndReport (int itemId) override;
    void close();

    juce::PopupMenu menu;
    std::function<void (int)> callback;
    juce::Component::SafePointer<juce::Component> window; // owned by the framework
};

class PendingCallOut final : public PendingModal
{
public:
    PendingCallOut (std::unique_ptr<juce::Component> contentToShow, juce::Rectangle<int> target,
                    juce::Component& parent);

    void show();
    juce::Component& getContent() noexcept { return *content; }

private:
    void closeAndReport (int) override {}

    std::unique_ptr<juce::Component> content;
    juce::CallOutBox box;
};

class PendingFileChoice final : public OwnerBound
{
public:
    PendingFileChoice (const FileRequest&, std::function<void (const juce::File&)>);

    void show();
    const FileRequest& getRequest() const noexcept { return request; }

    /** Closes it, calls back unless the file is empty, and deletes it. */
    void finish (const juce::File&);

private:
    FileRequest request;
    std::function<void (const juce::File&)> callback;
    std::unique_ptr<juce::FileChooser> chooser;
};

class PendingCall final : public OwnerBound, private juce::Timer
{
public:
    PendingCall (int milliseconds, std::function<void()>);

private:
    void timerCallback() override;

    std::function<void()> action;
};

} // namespace Thudmesh
