#include "platform/SystemOpen.h"

#if JUCE_LINUX || JUCE_BSD
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace Thudmesh
{

namespace
{
bool isWebAddress (const juce::String& address)
{
    // Windows pastes the address into the browser's command line, where these would end the argument.
    for (const auto character : address)
        if (character <= ' ' || character == '"')
            return false;

    return address.startsWithIgnoreCase ("http://") || address.startsWithIgnoreCase ("https://");
}

#if JUCE_LINUX || JUCE_BSD
/** The framework builds a /bin/sh command from the target; here it stays one argument. */
bool openOnDesktop (const juce::String& target)
{
    const char* const arguments[] = { "xdg-open", target.toRawUTF8(), nullptr };
    const auto child = fork();

    if (child == 0)
    {
        // The second fork hands the opener to init, so the host is left no zombie and never waits for it.
        if (fork() == 0)
        {
            setsid();
            execvp (arguments[0], const_cast<char* const*> (arguments));
        }

        _exit (0);
    }

    if (child > 0)
        waitpid (child, nullptr, 0);

    return child > 0;
}
#else
bool openOnDesktop (const juce::String& target)
{
    return juce::Process::openDocument (target, {});
}
#endif
} // namespace

bool openWebAddress (const juce::String& address)
{
    return isWebAddress (address) && openOnDesktop (address);
}

bool revealFolder (const juce::File& folder)
{
    return folder.isDirectory() && openOnDesktop (folder.getFullPathName());
}

} // namespace Thudmesh
