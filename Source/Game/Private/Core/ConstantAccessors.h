#pragma once

// The accessor macros of the game's shared names and texts, for the sources that define them.
// Each accessor builds its value on first use, so code running during static initialisation (other
// modules' registrations, console variables) can call it whatever the order of initialisation.

#include "CoreMinimal.h"

#define GAME_NAME_CONSTANT(Accessor, Text) \
	const FName& Accessor() \
	{ \
		static const FName Value(TEXT(Text)); \
		return Value; \
	}

#define GAME_STRING_CONSTANT(Accessor, Text) \
	const FString& Accessor() \
	{ \
		static const FString Value(TEXT(Text)); \
		return Value; \
	}
