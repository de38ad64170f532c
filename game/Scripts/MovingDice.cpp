#include "Scripts/MovingDice.h"
