/*
 * Stores the latest SIGINT or SIGTERM number in one flag, read by polling.
 */
#include "app/Interrupt.h"

#include <csignal>
#include <initializer_list>

namespace sky {

namespace {

volatile std::sig_atomic_t caught = 0;

extern "C" void noteSignal(int signal) { caught = signal; }

}  // namespace

void catchInterrupts() {
  // The braces zero sa_flags; without SA_RESTART, a blocking system call can fail with EINTR.
  struct sigaction action {};
  action.sa_handler = noteSignal;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

int interruptSignal() { return caught; }

}  // namespace sky
