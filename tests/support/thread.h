#pragma once

#include <functional>

#include "platform/com/owners.h"

namespace test {

// Runs work(0) and work(1) on two new threads, and waits for both. Test assertions are not for those threads.
inline void OnTwoThreads(const std::function<void(int)>& work) {
    struct Task {
        static DWORD WINAPI Run(void* task) {
            static_cast<Task*>(task)->work(static_cast<Task*>(task)->index);
            return 0;
        }

        const std::function<void(int)>& work;
        int index;
        folvane::Unique<HANDLE, CloseHandle> thread{CreateThread(nullptr, 0, Run, this, 0, nullptr)};
    } tasks[] = {{work, 0}, {work, 1}};
    for (const Task& task : tasks) WaitForSingleObject(task.thread.get(), INFINITE);
}

}  // namespace test
