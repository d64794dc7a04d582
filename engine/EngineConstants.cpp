#include "EngineConstants.h"
