#include "app/QuitSignals.h"

#include <csignal>

namespace shelter::app::QuitSignals {
namespace {

// Only a lock-free atomic store is safe inside a handler.
volatile std::sig_atomic_t received = 0;

void Note(int signal) { received = signal; }

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

}  // namespace

void Install() {
  struct sigaction action {};
  action.sa_handler = &Note;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a read that waits for input gives up and the loop looks at the flag.
  action.sa_flags = SA_RESETHAND;
  for (const int signal : kSignals) sigaction(signal, &action, nullptr);
}

int Received() { return received; }

void Reset() { received = 0; }

const char* Name(int signal) {
  switch (signal) {
    case SIGINT: return "SIGINT";
    case SIGTERM: return "SIGTERM";
    case SIGHUP: return "SIGHUP";
    default: return "a signal";
  }
}

}  // namespace shelter::app::QuitSignals
