// Shared helpers of the host kernel's tests: a fixture that resets the
// simulated board around each test and a trace that tasks, handlers and outside
// threads write into.
#ifndef ZV_TESTS_HOSTTESTSUPPORT_H
#define ZV_TESTS_HOSTTESTSUPPORT_H

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "FreeRTOS.h"
#include "zv_sim.h"

class Trace
{
public:
    void Note(const char* format, ...) __attribute__((format(printf, 2, 3)))
    {
        char text[128];
        va_list args;
        va_start(args, format);
        vsnprintf(text, sizeof(text), format, args);
        va_end(args);
        std::lock_guard<std::mutex> guard(m_mutex);
        m_lines.push_back(text);
    }
    // A trace line stamped with the tick: "<tick> <text>".
    void At(const char* text)
    {
        Note("%u %s", static_cast<unsigned>(xTaskGetTickCount()), text);
    }
    std::vector<std::string> Lines()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_lines;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_lines.clear();
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

class HostKernelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZvSim_Reset();
    }
    void TearDown() override
    {
        ZvSim_Reset();
    }
};

using Lines = std::vector<std::string>;

#endif
