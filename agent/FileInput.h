#pragma once
// The agent's command-file reader: each record of the file becomes one
// command of the character's command set.
#include "agentctl/agent.h"
#include "outside.h"
#include <cstddef>
#include <cstdint>
#include <string>

// The most that a command file holds: it is a short list of commands, and a
// larger file is not one. It is reported as a failed read.
inline constexpr std::size_t kComFileLimit = 1 << 20;

// Adds one command per record of the file at `path`, in file order. Traps
// its own errors: a file that can't be opened, a record cut short or refused
// are reported with a beep and message boxes through `outside`, and the
// commands added before stay. 0 when the whole file was added, else -1.
// It runs at start-up, before the agent window is on the screen, so its
// boxes have no owner.
std::int16_t FileInput(const std::string& path, agentctl::Commands& commands, AgentOutside& outside);
