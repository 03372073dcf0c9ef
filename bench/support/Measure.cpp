#include "support/Measure.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

#include <ctime>
#include <malloc.h>
#include <sched.h>
#include <unistd.h>

namespace bench {

double Stopwatch::milliseconds() const
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_start).count();
}

std::vector<double> runMilliseconds(int runs, const std::function<void()>& work, const std::function<void()>& prepare)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        if (prepare)
            prepare();
        const Stopwatch stopwatch;
        work();
        times.push_back(stopwatch.milliseconds());
    }
    return times;
}

double medianMilliseconds(int runs, const std::function<void()>& work, const std::function<void()>& prepare)
{
    return median(runMilliseconds(runs, work, prepare));
}

int stayOnProcessor(int processor)
{
    if (processor < 0)
        processor = sched_getcpu();
    if (processor < 0 || processor >= CPU_SETSIZE)
        return -1;
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(processor, &set);
    return sched_setaffinity(0, sizeof set, &set) == 0 ? processor : -1;
}

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

double threadCpuMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double residentBytes()
{
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE));
}

double peakResidentBytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(6)) * 1024; // in kB
    }
    return 0;
}

double heapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

void report(std::string_view name, double value)
{
    std::cout << name << ' ' << std::fixed << std::setprecision(value < 100 ? 3 : 0) << value << std::endl;
}

} // namespace bench
