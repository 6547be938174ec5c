#pragma once

// ULookAtWithWeaponComponent: the look-at of an AI whose weapon follows its look; a weapon aims
// along it when its holder names no look-at of its own.

#include "CoreMinimal.h"
#include "Characters/Components/AI/LookAtComponent.h"

#include "LookAtWithWeaponComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class ULookAtWithWeaponComponent : public ULookAtComponent
{
	GENERATED_BODY()

public:
	ULookAtWithWeaponComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
