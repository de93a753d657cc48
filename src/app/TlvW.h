#pragma once

// The program's entry point: refuses a second running copy, sets up the program
// state, shows the main window, reads the rates and opens this year's database.
int Main(int argc, char *argv[]);
