#pragma once

#include <functional>

namespace engine {

// Runs the job on one of a few threads that live as long as the process. They are never ended, so that what a
// library keeps for each thread it has served, such as its last error, stays in use and is never left behind.
// Whoever hands over a job waits for it before anything it uses goes.
void runInBackground(std::function<void()> job);

// Runs the jobs one after the other, on threads of their own: for long jobs, which would otherwise hold up the short
// ones above, and could together take much more memory than one. A job that takes more than a few seconds, which
// may never end, is left to its thread, and the next one starts on another, up to a few threads in all; past them,
// the next waits for one of those jobs to end. When no thread can be made for a job, `refused` is called instead,
// on whichever thread found that out.
void runInTurn(std::function<void()> job, std::function<void()> refused = {});

// Returns once no job in turn is waiting or running, and the threads that were left to jobs have ended. Before the
// process ends, which frees what the libraries hold, the jobs are told to stop and then waited for here.
void waitForJobsInTurn();

} // namespace engine
