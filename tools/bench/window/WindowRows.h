#pragma once

// Measures and prints the rows of the table that need a window. It starts its own Xvfb.
void BenchWindow(int runs);
