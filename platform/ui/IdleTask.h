// Work done a piece at a time on the event loop, between the user's input:
// a step runs on every turn of the loop until it says it is done.
#pragma once

#include <functional>
#include <memory>

class CIdleTask {
public:
    CIdleTask();
    ~CIdleTask();
    CIdleTask(const CIdleTask&) = delete;
    CIdleTask& operator=(const CIdleTask&) = delete;

    // Runs `step` on each turn of the event loop until it returns true (or
    // Stop is called); replaces a step that is still running.
    void Start(std::function<bool()> step);
    void Stop();

private:
    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
};
