#include "kern/druck/seitenlayout.h"
