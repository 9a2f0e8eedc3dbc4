/*
 * Keeps the processor count and a tally of set calls in process-wide variables; setting an
 * unchanged count still adds to the tally.
 */
#include "ZOLQex/ZOLQexMultiProcess.h"

namespace {

unsigned int g_processors = 0;
int g_calls = 0;

}  // namespace

void ZOLQexMultiProcess::SetNumberOfProcessorsToUse(unsigned int count) {
  g_processors = count;
  ++g_calls;
}
unsigned int ZOLQexMultiProcess::GetNumberOfProcessorsToUse() { return g_processors; }
int ZOLQexMultiProcess::GetSetCallCount() { return g_calls; }
void ZOLQexMultiProcess::Reset() {
  g_processors = 0;
  g_calls = 0;
}
