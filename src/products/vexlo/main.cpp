/*
 * Runs the shared product start as "vexlo" and returns its exit code.
 */
#include "products/ProductMain.h"

int main(int argc, char** argv) { return RunProduct("vexlo", argc, argv); }
