#include "platform/ThreadPriority.h"

#include <cerrno>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

void ThreadPriority::lowerCurrentThread()
{
    thread_local bool lowered = false;
    if (lowered)
        return;
    lowered = true;
    // On Linux a nice value and a scheduling policy belong to the thread named by its id, not
    // to the whole process.
    const auto thread = static_cast<pid_t>(::syscall(SYS_gettid));
    // The lowest weight first, which is what stays if the idle policy is refused.
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(thread), 19);
    // The idle policy: any thread of normal priority that wakes (the window's, or the paint
    // engine's helpers it waits for) takes the processor from this one at once. A few nice
    // steps were not enough: a woken thread still waited out the running one's time slice, and
    // with two cores busy the window missed frames.
    const sched_param param{};
    ::sched_setscheduler(thread, SCHED_IDLE, &param);
}
