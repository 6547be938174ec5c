#include "BinkMediaTexture.h"

#include "BinkMediaPlayer.h"
