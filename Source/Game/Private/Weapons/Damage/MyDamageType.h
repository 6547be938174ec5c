#pragma once

// UMyDamageType: the game's damage type; its default object names the channel radial damage
// overlaps and tests visibility on.

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "GameFramework/DamageType.h"

#include "MyDamageType.generated.h"

UCLASS(Blueprintable, Const)
class UMyDamageType : public UDamageType
{
	GENERATED_BODY()

public:
	UMyDamageType();

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Damage")
	TEnumAsByte<ECollisionChannel> RadialDamageChannel = ECC_GameTraceChannel9;
};
