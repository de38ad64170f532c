#include "Scripts/MovingDice/MovingDice.h"
