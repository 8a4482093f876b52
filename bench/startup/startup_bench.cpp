// Start-up of the program beside an empty Qt window: time from the spawn to
// the first paint, and peak resident memory, over alternating runs.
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

extern char** environ;

namespace {

struct Sample {
    double milliseconds;
    long peakKilobytes;
};

Sample Run(const std::string& program) {
    int fds[2];
    if (pipe(fds) != 0) std::abort();
    setenv("TIRVALO_PAINT_FD", std::to_string(fds[1]).c_str(), 1);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        std::perror(program.c_str());
        std::exit(1);
    }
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
    wait4(pid, &status, 0, &usage);
    return {std::chrono::duration<double, std::milli>(painted - start).count(), usage.ru_maxrss};
}

template <class T>
T Median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const std::string dir = [&] {
        std::string self = argv[0];
        return self.substr(0, self.find_last_of('/') + 1);
    }();
    const std::string ours = dir + "tirvalo_probe", empty = dir + "empty_window_probe";
    Run(ours), Run(empty);  // warm the file cache
    std::vector<double> ourTime, emptyTime;
    std::vector<long> ourMemory, emptyMemory;
    for (int i = 0; i < runs; ++i) {
        const Sample a = Run(ours), b = Run(empty);
        ourTime.push_back(a.milliseconds), ourMemory.push_back(a.peakKilobytes);
        emptyTime.push_back(b.milliseconds), emptyMemory.push_back(b.peakKilobytes);
    }
    const double t1 = Median(ourTime), t0 = Median(emptyTime);
    const long m1 = Median(ourMemory), m0 = Median(emptyMemory);
    std::printf("platform %s, %d alternating runs each, medians\n",
                std::getenv("QT_QPA_PLATFORM") ? std::getenv("QT_QPA_PLATFORM") : "default", runs);
    std::printf("time to first paint: tirvalo %.1f ms, empty window %.1f ms, ratio %.3f\n", t1, t0, t1 / t0);
    std::printf("peak memory:         tirvalo %ld KiB, empty window %ld KiB, ratio %.3f\n", m1, m0,
                static_cast<double>(m1) / m0);
}
