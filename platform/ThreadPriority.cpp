#include "platform/ThreadPriority.h"

#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Weight 655 against 1024 for a thread at nice 0: about two fifths of a core shared with a busy
// program, while any one worker weighs less than the window's thread. Larger steps cost the
// work under load far more than they gave the window on a quiet machine.
constexpr int backgroundNice = 2;

} // namespace

void ThreadPriority::lowerCurrentThread()
{
    thread_local bool lowered = false;
    if (lowered)
        return;
    lowered = true;
    // On Linux a nice value and a scheduling policy belong to the thread named by its id, not
    // to the whole process.
    const auto thread = static_cast<pid_t>(::syscall(SYS_gettid));
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(thread), backgroundNice);
    // The batch policy keeps the same weight but never preempts a running thread when it wakes,
    // so a worker back from the disk waits for the window's thread rather than interrupting
    // it. Not the idle policy: that gets a core only when no thread of normal priority wants
    // one, which beside a build is almost never; nor can a thread leave it without privilege.
    const sched_param param{};
    ::sched_setscheduler(thread, SCHED_BATCH, &param);
}
