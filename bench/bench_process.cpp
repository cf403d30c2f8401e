// The whole-program measures: the calculator's programs as a user starts them, from the
// command line and in the window (offscreen), each timed as a process, with the medians of
// several interleaved runs.
//
//   bench_process BUILD [RUNS]    BUILD: the build folder; RUNS: runs of each command (11)
//
// - Headless and window runs of the counting loop (1.5 million steps) and the 8 queens: the
//   process time (user + system CPU) of the command that runs it, less that of the same
//   command without the key that starts it. The window (offscreen) runs a card at most 1.2
//   times as long as orvane-cli. Also the loop in the window with the trace tape on (a state
//   file that keeps the option): at least a tenth of the speed without it. (The queens' 41,000
//   steps take a few milliseconds: near the resolution of the process times.)
// - The window from start to exit with --screenshot against the smallest Qt widget program
//   that shows an empty window of the calculator's size, saves its picture and exits: at most
//   1.1 times its time and 1.2 times its peak memory. Also reported against Qt's hello world
//   (a push button with a text) doing the same, and the empty window at Qt's own size and
//   without a picture.
// - The window's CPU use at rest and while a program runs at the Normal speed.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Sample {
    double dblWall = 0;  // ms
    double dblCpu = 0;   // ms, user + system
    double dblPeak = 0;  // KB, peak resident memory
};

struct Command {
    std::string strName;
    std::vector<std::string> args;
    std::vector<Sample> samples;
};

double Milliseconds(const timeval& time) {
    return time.tv_sec * 1e3 + time.tv_usec / 1e3;
}

// Starts a program with its output to a file (or nowhere) and its messages nowhere.
pid_t Spawn(const std::vector<std::string>& args, const std::string& strOutput = "/dev/null") {
    std::vector<char*> argv;
    for (const std::string& strArg : args)
        argv.push_back(const_cast<char*>(strArg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, strOutput.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// One run to its end; false when it could not start or did not end well.
bool Run(Command& command) {
    const Clock::time_point start = Clock::now();
    const pid_t pid = Spawn(command.args);
    if (pid < 0) return false;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return false;
    const double dblWall = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    command.samples.push_back({dblWall, Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime),
                               static_cast<double>(usage.ru_maxrss)});
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double Median(const Command& command, double Sample::*field) {
    std::vector<double> values;
    for (const Sample& sample : command.samples)
        values.push_back(sample.*field);
    return Median(values);
}

// The program steps that a headless run of a card from the key A carries out, as its dump
// counts them; 0 when it cannot tell.
double StepsOf(const std::string& strCli, const std::string& strCard, const fs::path& work) {
    const std::string strOutput = (work / "dump.txt").string();
    const pid_t pid =
        Spawn({strCli, "--speed", "very-fast", "--load", strCard, "--dump", "11"}, strOutput);
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return 0;
    std::ifstream dump(strOutput);
    std::string strLine;
    while (std::getline(dump, strLine)) {
        if (strLine.starts_with("STEPS=")) return std::stod(strLine.substr(6));
    }
    return 0;
}

// The machine's load: the first three fields of /proc/loadavg (1, 5 and 15 minutes).
std::string LoadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string strOne, strFive, strFifteen;
    file >> strOne >> strFive >> strFifteen;
    return strOne + " " + strFive + " " + strFifteen;
}

// The CPU time a process has used so far, in ms, from /proc.
double ProcessCpu(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string strLine;
    std::getline(stat, strLine);
    // The fields after the command name, which is in parentheses and may hold blanks.
    std::istringstream fields(strLine.substr(strLine.rfind(')') + 2));
    std::string strField;
    double ticks = 0;
    for (int field = 3; field <= 15 && fields >> strField; ++field) {
        if (field == 14 || field == 15) ticks += std::stod(strField);
    }
    return ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The share of one core that a window uses over `seconds`, once it has settled; it is then
// asked to end (SIGTERM, which the window takes as Exit).
double CpuShare(const std::vector<std::string>& args, double dblSeconds) {
    const pid_t pid = Spawn(args);
    if (pid < 0) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const double dblBefore = ProcessCpu(pid);
    const Clock::time_point start = Clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(dblSeconds));
    const double dblAfter = ProcessCpu(pid);
    const double dblWall = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    return 100.0 * (dblAfter - dblBefore) / dblWall;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_process BUILD [RUNS]\n");
        return 2;
    }
    const fs::path build = fs::absolute(argv[1]);
    const int intRuns = argc > 2 ? std::max(1, std::atoi(argv[2])) : 11;
    const fs::path cards = ORVANE_BENCH_DIR;
    const fs::path work = fs::temp_directory_path() / ("orvane-bench-" + std::to_string(getpid()));
    fs::create_directories(work);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);

    const std::string strCli = (build / "app/orvane-cli").string();
    const std::string strWindow = (build / "app/orvane").string();
    const std::string strMinimal = (build / "bench/bench_minimal").string();
    const std::string strCount = (cards / "count.crd").string();
    const std::string strQueens = (cards / "queens.crd").string();
    const std::string strSavage = (cards / "savage.crd").string();
    const std::string strPicture = (work / "picture.png").string();
    // A state file that keeps the trace option on; the window writes it back at its end.
    const std::string strTraced = (work / "traced.ini").string();
    std::ofstream(strTraced, std::ios::binary) << "[Machine]\r\nSimulator=Orvane\r\nTrace=True\r\n";

    std::vector<Command> commands = {
        {"cli count", {strCli, "--speed", "very-fast", "--load", strCount, "11"}, {}},
        {"cli count, no keys", {strCli, "--speed", "very-fast", "--load", strCount}, {}},
        {"window count",
         {strWindow, "--speed", "very-fast", "--load", strCount, "--keys", "11", "--screenshot",
          strPicture},
         {}},
        {"window count, no keys",
         {strWindow, "--speed", "very-fast", "--load", strCount, "--screenshot", strPicture},
         {}},
        {"cli queens", {strCli, "--speed", "very-fast", "--load", strQueens, "11"}, {}},
        {"cli queens, no keys", {strCli, "--speed", "very-fast", "--load", strQueens}, {}},
        {"cli savage", {strCli, "--speed", "very-fast", "--load", strSavage, "11"}, {}},
        {"cli savage, no keys", {strCli, "--speed", "very-fast", "--load", strSavage}, {}},
        {"window queens",
         {strWindow, "--speed", "very-fast", "--load", strQueens, "--keys", "11", "--screenshot",
          strPicture},
         {}},
        {"window queens, no keys",
         {strWindow, "--speed", "very-fast", "--load", strQueens, "--screenshot", strPicture},
         {}},
        {"window count, tape",
         {strWindow, "--state", strTraced, "--speed", "very-fast", "--load", strCount, "--keys",
          "11", "--screenshot", strPicture},
         {}},
        {"window count, tape, no keys",
         {strWindow, "--state", strTraced, "--speed", "very-fast", "--load", strCount,
          "--screenshot", strPicture},
         {}},
        {"window start to exit", {strWindow, "--screenshot", strPicture}, {}},
        {"minimal, picture", {strMinimal, strPicture}, {}},
        {"minimal, picture 201x445", {strMinimal, strPicture, "201", "445"}, {}},
        {"minimal, no picture", {strMinimal}, {}},
        {"hello world, picture 201x445", {strMinimal, "--hello", strPicture, "201", "445"}, {}},
        {"hello world, no picture", {strMinimal, "--hello"}, {}},
    };
    const std::string strLoadBefore = LoadAverage();
    // Interleaved, so that every command meets the same conditions of the machine.
    for (int run = 0; run < intRuns; ++run) {
        for (Command& command : commands) {
            if (!Run(command)) {
                std::fprintf(stderr, "bench_process: %s failed\n", command.strName.c_str());
                return 1;
            }
        }
    }
    std::map<std::string, const Command*> named;
    std::printf("load average before the runs: %s, after: %s\n", strLoadBefore.c_str(),
                LoadAverage().c_str());
    std::printf("%-30s %10s %10s %10s %18s   (medians of %d runs)\n", "command", "wall ms",
                "cpu ms", "peak KB", "cpu min-max", intRuns);
    for (const Command& command : commands) {
        named[command.strName] = &command;
        const auto [least, most] = std::minmax_element(
            command.samples.begin(), command.samples.end(),
            [](const Sample& a, const Sample& b) { return a.dblCpu < b.dblCpu; });
        std::printf("%-30s %10.1f %10.1f %10.0f %8.1f-%-9.1f\n", command.strName.c_str(),
                    Median(command, &Sample::dblWall), Median(command, &Sample::dblCpu),
                    Median(command, &Sample::dblPeak), least->dblCpu, most->dblCpu);
    }
    auto cpu = [&](const char* strName) { return Median(*named[strName], &Sample::dblCpu); };
    auto wall = [&](const char* strName) { return Median(*named[strName], &Sample::dblWall); };
    auto peak = [&](const char* strName) { return Median(*named[strName], &Sample::dblPeak); };

    // A card's run: the CPU time of the command less that of the same without the key A.
    auto run = [&](const std::string& strCommand) {
        return cpu(strCommand.c_str()) - cpu((strCommand + ", no keys").c_str());
    };
    const double dblCountSteps = StepsOf(strCli, strCount, work);
    const double dblQueensSteps = StepsOf(strCli, strQueens, work);
    const double dblSavageSteps = StepsOf(strCli, strSavage, work);
    std::printf("\n");
    for (const auto& [strCard, dblSteps] : {std::pair<std::string, double>{"count", dblCountSteps},
                                            {"queens", dblQueensSteps},
                                            {"savage", dblSavageSteps}}) {
        const double dblCli = run("cli " + strCard);
        std::printf("headless %-7s %8.1f ms, %6.2f million steps/s\n", strCard.c_str(), dblCli,
                    dblSteps / dblCli / 1e3);
    }
    for (const char* strCard : {"count", "queens"}) {
        const double dblCli = run(std::string("cli ") + strCard);
        const double dblWindow = run(std::string("window ") + strCard);
        std::printf(
            "window %-9s %8.1f ms, %6.2f million steps/s: %.2f times the headless run "
            "(target at most 1.2)\n",
            strCard, dblWindow,
            (strCard[0] == 'c' ? dblCountSteps : dblQueensSteps) / dblWindow / 1e3,
            dblWindow / dblCli);
    }
    const double dblTaped = run("window count, tape");
    std::printf(
        "window count with the trace tape: %.1f ms, %.2f of the speed without it (target "
        "at least 0.1)\n",
        dblTaped, run("window count") / dblTaped);
    // The yardstick: an empty window of the calculator's size doing the same task as
    // --screenshot (show the window, save its picture, exit). Also Qt's hello world doing the
    // same, which draws a text and so loads the fonts; the empty window at Qt's own size, and
    // only showing itself (the only one that never loads a font).
    std::printf("\nwindow start to exit (--screenshot): %.1f ms (cpu %.1f), %.0f KB\n",
                wall("window start to exit"), cpu("window start to exit"),
                peak("window start to exit"));
    for (const char* strForm :
         {"minimal, picture 201x445", "hello world, picture 201x445", "hello world, no picture",
          "minimal, picture", "minimal, no picture"}) {
        const bool blnYardstick = std::string(strForm) == "minimal, picture 201x445";
        std::printf(
            "  against the %-29s %.2f times its time (cpu %.2f), %.2f times its peak "
            "memory%s\n",
            strForm, wall("window start to exit") / wall(strForm),
            cpu("window start to exit") / cpu(strForm),
            peak("window start to exit") / peak(strForm),
            blnYardstick ? " (targets at most 1.1 and 1.2)" : "");
    }

    // A window at rest, and one running the queens at the Normal speed.
    const std::string strState = (work / "orvane.ini").string();
    const double dblIdle = CpuShare({strWindow, "--state", strState}, 3);
    const double dblNormal = CpuShare(
        {strWindow, "--state", strState, "--speed", "normal", "--load", strQueens, "--keys", "11"},
        3);
    std::printf("window at rest: %.1f %% of one core; running at the Normal speed: %.1f %%\n",
                dblIdle, dblNormal);
    fs::remove_all(work);
    return 0;
}
