#include "Core/MyLocalPlayer.h"
