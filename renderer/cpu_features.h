// What the processor and the system let the program use.
#pragma once

// AVX2 instructions with the system saving the full registers.
bool CpuHasAvx2();
