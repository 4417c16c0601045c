// How much the control costs: the time to load a character file, and the
// processor time it takes while the character rests (default 60 s).
//   agentctl_bench <character file> [seconds]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "agent.h"
#include "character.h"
#include "files.h"
#include "win_services.h"

namespace {

class NoEvents : public agentctl::AgentEvents {
public:
    void Command(const agentctl::UserInput&) override {}
    void ActivateInput(const std::string&) override {}
    void Click(const std::string&, std::int16_t, std::int16_t, std::int16_t, std::int16_t) override {}
    void DblClick(const std::string&, std::int16_t, std::int16_t, std::int16_t, std::int16_t) override {}
    void Move(const std::string&, std::int16_t, std::int16_t, std::int16_t) override {}
};

double CpuSeconds()
{
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    auto seconds = [](FILETIME t) { return (static_cast<double>(t.dwHighDateTime) * 4294967296.0 + t.dwLowDateTime) / 1e7; };
    return seconds(kernel) + seconds(user);
}

double Now()
{
    LARGE_INTEGER count, frequency;
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(count.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Runs the message loop for `seconds` of wall time.
void Pump(double seconds)
{
    double end = Now() + seconds;
    for (double now = Now(); now < end; now = Now()) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>((end - now) * 1000) + 1, QS_ALLINPUT);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: agentctl_bench <character file> [seconds]\n");
        return 2;
    }
    double restSeconds = argc > 2 ? std::atof(argv[2]) : 60;
    NoEvents events;
    std::unique_ptr<agentctl::Agent> agent = agentctl::CreateAgent(events);

    std::string error;
    double start = Now();
    if (!agent->Load("Ziggle", argv[1], &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    double loadMs = (Now() - start) * 1000;
    // Again, now that the system's window and drawing set-up is done.
    constexpr int kAgain = 9;
    std::vector<double> againMs, readMs, decodeUs;
    for (int i = 0; i < kAgain; ++i) {
        start = Now();
        agent->Load("Again" + std::to_string(i), argv[1], &error);
        againMs.push_back((Now() - start) * 1000);

        start = Now();
        agentctl::EncodedImages pictures;
        std::optional<agentctl::Character> model =
            agentctl::ReadCharacter(ReadWholeFile(argv[1]).value_or(std::string()), &pictures, nullptr);
        readMs.push_back((Now() - start) * 1000);

        // Every picture, as the character shows each for the first time.
        if (!model) continue;
        std::vector<std::uint32_t> pixels(std::size_t{model->width} * model->height);
        start = Now();
        for (std::size_t p = 0; p < pictures.size(); ++p) pictures.Premultiplied(p, pixels.data());
        decodeUs.push_back((Now() - start) * 1e6 / static_cast<double>(pictures.size()));
    }
    agentctl::LoadedCharacter& c = *agent->Item("Ziggle");
    c.Show();
    Pump(3);  // past the showing, into rest

    double cpu = CpuSeconds(), wall = Now();
    Pump(restSeconds);
    double restCpu = CpuSeconds() - cpu, restWall = Now() - wall;
    std::printf("load: %.1f ms (first), %.1f ms (median of %d more)\n", loadMs, Median(againMs), kAgain);
    std::printf("  of which reading and checking the file: %.1f ms\n", Median(readMs));
    if (!decodeUs.empty()) std::printf("a picture decoded when it is first shown: %.0f us\n", Median(decodeUs));
    std::printf("resting: %.3f s of processor time in %.1f s = %.3f%% of one core\n", restCpu, restWall,
                100 * restCpu / restWall);
    return 0;
}
