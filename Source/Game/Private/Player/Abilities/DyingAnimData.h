#pragma once

// FDyingAnimData: what the shock wave's blueprints keep per victim about its dying animation; the
// native code stores nothing in it.

#include "CoreMinimal.h"

#include "DyingAnimData.generated.h"

USTRUCT(BlueprintType)
struct FDyingAnimData
{
	GENERATED_BODY()

private:
	// Only holds the layout.
	[[maybe_unused]] uint8 Reserved[8] = {};
};

static_assert(sizeof(FDyingAnimData) == 8, "FDyingAnimData keeps its 8-byte layout");
