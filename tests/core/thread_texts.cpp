// The longest-period and duration-step texts of many clocks, written to
// standard output for comparison with another machine's. On Windows they
// are computed in the main thread and again in a thread from CreateThread,
// which runs the x87 unit at 53-bit precision: the two must be the same
// bytes (exit code 1 if not), and the thread's precision is shown.
#include <cstdio>
#include <string>
#include <variant>

#include "number_text.h"
#include "timer_settings.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace {

std::string Time(double seconds) {
    const tirvalo::TimeText t = tirvalo::FormatAutoRangedTime(seconds);
    return t.number + " " + t.unit;
}

std::string Texts() {
    std::string out;
    for (int k = 0; k < 200000; ++k) {
        const double F = 32768 + k * 249.7;
        const auto result = tirvalo::CalculateTimerSettings(F, 200e-6, 50e-6, false, false);
        out += tirvalo::FormatNumber(tirvalo::Extended(F)) + " Гц: ";
        if (const auto* s = std::get_if<tirvalo::TimerSettings>(&result))
            out += Time(s->MaxPeriod) + ", " + Time(s->DurationStep) + ", " + std::to_string(s->PeriodByte) + "\n";
        else
            out += "refused: " + std::to_string(static_cast<int>(std::get<tirvalo::Refusal>(result))) + "\n";
    }
    return out;
}

#ifdef _WIN32
struct Thread {
    std::string texts;
    unsigned short controlWord = 0;
};

DWORD WINAPI InThread(void* data) {
    auto* t = static_cast<Thread*>(data);
    asm volatile("fnstcw %0" : "=m"(t->controlWord));
    t->texts = Texts();
    return 0;
}
#endif

}  // namespace

int main() {
#ifdef _WIN32
    _setmode(_fileno(stdout), _O_BINARY);
    const std::string main = Texts();
    Thread thread;
    HANDLE h = CreateThread(nullptr, 0, InThread, &thread, 0, nullptr);
    if (!h) return 2;
    WaitForSingleObject(h, INFINITE);
    CloseHandle(h);
    std::fprintf(stderr, "x87 control word in the thread: 0x%04X\n", thread.controlWord);
    if (thread.texts != main) {
        std::fputs("the thread's texts differ from the main thread's\n", stderr);
        return 1;
    }
    const std::string& texts = thread.texts;
#else
    const std::string texts = Texts();
#endif
    return std::fwrite(texts.data(), 1, texts.size(), stdout) == texts.size() && std::fflush(stdout) == 0 ? 0 : 1;
}
