#pragma once

// UAIGlobalDebug: the AI manager's debug switches. It has no settings of its own yet.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "AIGlobalDebug.generated.h"

UCLASS(ClassGroup = "AI")
class UAIGlobalDebug : public UActorComponent
{
	GENERATED_BODY()
};
