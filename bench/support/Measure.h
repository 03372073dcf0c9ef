#pragma once

#include <chrono>
#include <functional>
#include <string_view>
#include <vector>

namespace bench {

/// Runs from its creation, on the real clock whatever the program's own clock does.
class Stopwatch {
public:
    double milliseconds() const;

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

/// The times of `work` over the runs. `prepare` comes before each run and is not timed.
std::vector<double> runMilliseconds(int runs, const std::function<void()>& work,
                                    const std::function<void()>& prepare = {});
/// The median of those times.
double medianMilliseconds(int runs, const std::function<void()>& work, const std::function<void()>& prepare = {});

double median(std::vector<double> values);

/// The processor time that the calling thread has used; waiting for a reply uses none.
double threadCpuMilliseconds();

/// Keeps the calling thread, and the threads and processes that it starts from then on, on the processor given, or on
/// the one that it runs on, and tells which that is; -1 where the system does not let it choose. The processors of a
/// virtual machine differ in speed, in their memory above all, and two threads whose times are compared should not
/// differ by where each landed.
int stayOnProcessor(int processor = -1);

double residentBytes();
/// The most that was resident since the program started, or since the mark was last cleared.
double peakResidentBytes();
/// The bytes that the program holds from the allocator, which, unlike the resident memory, frees return at once.
double heapBytes();

/// Prints one "name value" line.
void report(std::string_view name, double value);

} // namespace bench
