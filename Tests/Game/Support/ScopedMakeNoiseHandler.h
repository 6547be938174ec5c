#pragma once

// Puts the AI module's make-noise handler back when it goes: the game's hearing sense installs its
// own process-wide handler whenever a world makes one.

#include "GameFramework/Actor.h"
#include "Perception/AIPerceptionSystem.h"

struct FScopedMakeNoiseHandler
{
	FScopedMakeNoiseHandler() = default;
	FScopedMakeNoiseHandler(const FScopedMakeNoiseHandler&) = delete;
	FScopedMakeNoiseHandler& operator=(const FScopedMakeNoiseHandler&) = delete;
	~FScopedMakeNoiseHandler() { AActor::SetMakeNoiseDelegate(FMakeNoiseDelegate::CreateStatic(&UAIPerceptionSystem::MakeNoiseImpl)); }
};
