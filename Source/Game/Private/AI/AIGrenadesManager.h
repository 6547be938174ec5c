#pragma once

// UAIGrenadesManager: the AI manager's book of grenade throws: which thrower may throw where
// without hurting its allies. Its tests come with the grenade logic.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "AIGrenadesManager.generated.h"

UCLASS(ClassGroup = "AI")
class UAIGrenadesManager : public UActorComponent
{
	GENERATED_BODY()

public:
	UAIGrenadesManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
