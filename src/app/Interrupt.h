// Ctrl+C (SIGINT) and SIGTERM end a run cleanly: the handler only notes the signal; the
// frame loops see it, stop at a frame's end, and the program closes its stores and exits
// with 128 + the signal's number, as a shell expects.
#pragma once

namespace sky {

void catchInterrupts();
// The signal that asked the program to stop, or 0.
int interruptSignal();

}  // namespace sky
