#pragma once

// UFightAreaUserComponent: a pawn's membership of the fight areas that keep it in a part of the
// level while it fights. So far the switch that lets the pawn ignore them; the areas come with the
// positioning logic.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "FightAreaUserComponent.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnActiveFightAreasChanged, bool, bInFightArea);

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UFightAreaUserComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UFightAreaUserComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// False: the pawn ignores fight areas (a leashed pawn does).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|FightArea")
	bool bUseFightAreas = true;

	// Told whether the pawn has active fight areas whenever that changes.
	UPROPERTY(BlueprintAssignable, Category = "AI|FightArea")
	FOnActiveFightAreasChanged OnActiveFightAreasChanged;

	// The area the pawn fights in; invalid while it has none.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|FightArea")
	FBox FightAreaBounds = FBox(ForceInit);

	// Location lies in the pawn's fight area (false without one, or while areas are ignored).
	virtual bool LocationInFightArea(const FVector& Location) const
	{
		return bUseFightAreas && FightAreaBounds.IsValid && FightAreaBounds.IsInsideOrOn(Location);
	}
};
