// The executable's entry: hands the arguments to the application.
#include "game/application.h"

int main(int argc, char** argv) { return wendle::runApplication({argv, argv + argc}); }
