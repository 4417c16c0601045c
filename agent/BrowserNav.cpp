#include "BrowserNav.h"

void BrowseTo(AgentWorld& world, const std::string& address)
{
    world.OpenDocument(GetDesktopWindow(), address);
}
