// The main function of every test program: GoogleTest's, on a platform set up as the host sets
// it up (the QEX plug-in registered), since each test may run in a process of its own.
#include <gtest/gtest.h>

#include "TarvQex/QexPlugin.h"

int main(int argc, char** argv) {
  Tarv::Qex::RegisterQexPlugin();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
