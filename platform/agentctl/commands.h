#pragma once
// The character's command set as the control keeps it: portable, no Windows
// headers; the popup menu is built from it.
#include <string>
#include <vector>

#include "agent.h"

namespace agentctl {

struct Command {
    std::string name, caption, voice;
    bool enabled = true, visible = true;
};

class CommandSet : public Commands {
public:
    void SetVisible(bool visible) override { visible_ = visible; }
    void SetCaption(const std::string& caption) override { caption_ = caption; }
    bool Add(const std::string& Name, const std::string& Caption, const std::string& Voice,
             const std::string& Enabled, const std::string& Visible) override;

    bool visible() const { return visible_; }
    const std::string& caption() const { return caption_; }
    const std::vector<Command>& commands() const { return commands_; }
    // The commands the menu offers, in the order they were added.
    std::vector<const Command*> Offered() const;

private:
    bool visible_ = true;
    std::string caption_;
    std::vector<Command> commands_;
};

}  // namespace agentctl
