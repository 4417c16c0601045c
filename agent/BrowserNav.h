#pragma once
// The agent's one way of handing a page to the browser.
#include <string>
#include "outside.h"

namespace agent {

// Opens the address with the shell, owned by the desktop window. The address
// goes as it stands: not joined to a folder, trimmed or tested.
void BrowseTo(AgentWorld& world, const std::string& address);

}  // namespace agent
