/*
 * Keeps the character's commands and lists those on offer; a command is refused when TextToTruth
 * gives no value for either flag, and nothing is stored then.
 */
#include "commands.h"

#include "truth.h"

namespace agentctl {

bool CommandSet::Add(const std::string& Name, const std::string& Caption, const std::string& Voice,
                     const std::string& Enabled, const std::string& Visible)
{
    std::optional<bool> enabled = TextToTruth(Enabled), visible = TextToTruth(Visible);
    if (!enabled || !visible) return false;
    commands_.push_back({Name, Caption, Voice, *enabled, *visible});
    return true;
}

std::vector<const Command*> CommandSet::Offered() const
{
    std::vector<const Command*> offered;
    if (!visible_) return offered;
    // The pointers lead into commands_, so a later Add, which may move its elements, ends their
    // use.
    for (const Command& c : commands_)
        if (c.visible) offered.push_back(&c);
    return offered;
}

}  // namespace agentctl
