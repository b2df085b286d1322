// Every product's main: they differ only in their name, which picks their edition settings.
#include "products/ProductMain.h"

int main(int argc, char** argv) { return RunProduct(ZT_PRODUCT, argc, argv); }
