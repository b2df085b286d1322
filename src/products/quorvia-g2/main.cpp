/*
 * Runs the shared product start as "quorvia-g2" and returns its exit code.
 */
#include "products/ProductMain.h"

int main(int argc, char** argv) { return RunProduct("quorvia-g2", argc, argv); }
