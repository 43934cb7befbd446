// Keeps the game library non-empty while its subsystems arrive.
namespace shelter::game { int LibraryAnchor() { return 0; } }
