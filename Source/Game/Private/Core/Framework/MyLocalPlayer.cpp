#include "Core/Framework/MyLocalPlayer.h"
