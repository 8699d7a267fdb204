#pragma once
// The program's one source of chance for drills and draws. Seeded from the clock at start; tests
// seed it to replay a draw. Passed by reference to whoever draws; there is no global generator.

#include <QtGlobal>

#include <chrono>
#include <random>

namespace lumoro {

class Random
{
public:
    Random()
        : m_engine(quint32(std::chrono::steady_clock::now().time_since_epoch().count()))
    { }
    explicit Random(quint32 seed)
        : m_engine(seed)
    { }

    void seed(quint32 value) { m_engine.seed(value); }
    void seedFromClock() { seed(quint32(std::chrono::steady_clock::now().time_since_epoch().count())); }

    // A whole number in 0 .. bound-1; 0 when bound <= 0.
    int bounded(int bound)
    {
        if (bound <= 0)
            return 0;
        return std::uniform_int_distribution<int>(0, bound - 1)(m_engine);
    }

private:
    std::mt19937 m_engine;
};

} // namespace lumoro
