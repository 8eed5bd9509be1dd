// Runs a piece of a test on its own thread with a time limit, so that a call that blocks (an open of a
// FIFO, a read that never ends) fails the test instead of hanging it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>

// True when the work finished within the limit. Work that overruns is left running on a detached thread
// (it holds its own copy of what it needs), and the process ends it when it exits.
inline bool FinishesWithin(std::function<void()> work, std::chrono::milliseconds limit = std::chrono::seconds(10))
{
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    std::thread([work = std::move(work), done] {
        work();
        done->set_value();
    }).detach();
    return finished.wait_for(limit) == std::future_status::ready;
}

// For work that must stay on the main thread (widgets): ends the process with a message naming the case
// when the scope lasts longer than the limit.
class CWatchdog {
public:
    explicit CWatchdog(std::string what, std::chrono::milliseconds limit = std::chrono::seconds(20))
        : m_thread([this, what = std::move(what), limit] {
              std::unique_lock lock(m_mutex);
              if (!m_done.wait_for(lock, limit, [this] { return m_bDone; })) {
                  std::fprintf(stderr, "BLOCKED: %s did not finish within %lld ms\n", what.c_str(),
                               static_cast<long long>(limit.count()));
                  std::_Exit(1);
              }
          })
    {
    }
    ~CWatchdog()
    {
        {
            std::lock_guard lock(m_mutex);
            m_bDone = true;
        }
        m_done.notify_one();
        m_thread.join();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_bDone = false;
    std::thread m_thread;
};

// Removes a file whose name Qt cannot list (not text in the locale) when the scope ends, so that the
// temporary folder around it can be removed.
struct CRemoveOnExit {
    std::string path;
    ~CRemoveOnExit() { ::unlink(path.c_str()); }
};
