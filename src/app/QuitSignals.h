#pragma once
// SIGINT, SIGTERM and SIGHUP (Ctrl-C, a system shutting the game down, a closed terminal)
// end a run the way a player's quit does, with its save: the handler only notes the signal
// and the frame loop, which asks before every frame, takes the normal quit path. A second
// signal of the same kind finds the default action again and ends the process at once.
namespace shelter::app::QuitSignals {

// Installs the handlers for this process. Blocking reads (lockstep commands on standard
// input) are interrupted, not restarted, so a run that waits on one quits as well.
void Install();
// The signal received since Install or the last Reset, or 0.
int Received();
// Forgets a received signal (tests); the handlers stay installed.
void Reset();
// "SIGTERM" for SIGTERM, ...
const char* Name(int signal);

}  // namespace shelter::app::QuitSignals
