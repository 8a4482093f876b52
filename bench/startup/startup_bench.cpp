// Start-up of the program beside three baselines: an empty Qt window, the
// same form shown with none of our code, and that form in the program's
// fonts. Time from the spawn to the first paint, and peak resident memory,
// medians over alternating runs.
//   startup_bench [runs]   (default 15)
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// Passed to posix_spawn so that each child inherits the environment, including TIRVALO_PAINT_FD as
// Run sets it.
extern char** environ;

namespace {

// One run: milliseconds from the spawn to the first paint, and the child's peak resident size as
// wait4 reports it in ru_maxrss.
struct Sample {
    double milliseconds;
    long peakKilobytes;
};

// Spawns the program with the write end of a pipe named in TIRVALO_PAINT_FD, then waits for the
// single byte that the child's FirstPaint writes.
Sample Run(const std::string& program) {
    int fds[2];
    if (pipe(fds) != 0) std::abort();
    setenv("TIRVALO_PAINT_FD", std::to_string(fds[1]).c_str(), 1);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    // The clock starts before the spawn, so the time includes process creation and loading.
    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        std::perror(program.c_str());
        std::exit(1);
    }
    // The parent closes its own write end, so the read below returns end-of-file if the child
    // exits without painting, instead of blocking forever.
    close(fds[1]);
    char byte;
    if (read(fds[0], &byte, 1) != 1) {
        std::fprintf(stderr, "%s did not paint\n", program.c_str());
        std::exit(1);
    }
    const auto painted = std::chrono::steady_clock::now();
    close(fds[0]);
    int status;
    rusage usage{};
    // wait4 reaps this one child and returns that child's own resource usage, including memory
    // used after the paint and until the child quits.
    wait4(pid, &status, 0, &usage);
    return {std::chrono::duration<double, std::milli>(painted - start).count(), usage.ru_maxrss};
}

// Sorts a copy and takes the middle element; for an even count this is the upper of the two middle
// values, so [1, 2, 3, 4] gives 3.
template <class T>
T Median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
    // Set only when neither variable is present, so the children inherit an offscreen platform on
    // a machine without a display.
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The directory is argv[0] up to and including its last slash; with no slash, npos + 1 wraps
    // to 0 and the directory is empty, so the probes are looked up in the current directory.
    const std::string dir = [&] {
        std::string self = argv[0];
        return self.substr(0, self.find_last_of('/') + 1);
    }();
    constexpr int kPrograms = 4;
    const std::string programs[kPrograms] = {dir + "tirvalo_probe", dir + "same_form_fonts_probe",
                                             dir + "same_form_probe", dir + "empty_window_probe"};
    const char* names[kPrograms] = {"tirvalo", "form + fonts", "same form", "empty window"};
    // Each program runs once untimed, so the file cache is warm before any sample is taken.
    for (const std::string& p : programs) Run(p);  // warm the file cache
    std::vector<double> time[kPrograms];
    std::vector<long> memory[kPrograms];
    // The programs alternate within each round, so any drift in the machine's load affects all
    // four alike.
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < kPrograms; ++k) {
            const Sample s = Run(programs[k]);
            time[k].push_back(s.milliseconds);
            memory[k].push_back(s.peakKilobytes);
        }
    }
    std::printf("platform %s, %d alternating runs each, medians\n",
                std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "default", runs);
    // The program's medians are the numerators, so a ratio above 1 means the program is slower or
    // larger than that baseline.
    const double t = Median(time[0]);
    const long m = Median(memory[0]);
    for (int k = 0; k < kPrograms; ++k)
        std::printf("%-13s first paint %6.1f ms, peak %6ld KiB\n", names[k], Median(time[k]), Median(memory[k]));
    for (int k = 1; k < kPrograms; ++k)
        std::printf("tirvalo against %s: time %.3f, memory %.3f\n", names[k], t / Median(time[k]),
                    static_cast<double>(m) / Median(memory[k]));
    // The two form probes differ only in their fonts, so this ratio isolates what the fonts cost.
    std::printf("form + fonts against same form: time %.3f, memory %.3f\n", Median(time[1]) / Median(time[2]),
                static_cast<double>(Median(memory[1])) / Median(memory[2]));
}
