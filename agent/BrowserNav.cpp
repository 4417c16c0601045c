/*
 * Forwards the address unchanged, through the AgentWorld that the caller supplies.
 */
#include "BrowserNav.h"

namespace agent {

void BrowseTo(AgentWorld& world, const std::string& address)
{
    world.OpenDocument(GetDesktopWindow(), address);
}

}  // namespace agent
