#include "GameFramework/SaveGame.h"
