#include "engine/core/Log.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Tests assert on captured lines; the console only shows warnings and errors.
  shelter::Log::SetConsoleLevel(shelter::LogLevel::Warning);
  return RUN_ALL_TESTS();
}
