#pragma once

// UMySensingComponent: the game's pawn sensing, on controllers and on some pawns' extra sensors
// (a flying machine's searchlights). On top of the engine's seeing and hearing it keeps whom it
// sees and who is close, so that the controller's senses control can report a pawn coming into
// view, losing eye contact, coming close and leaving; the senses control switches it on and off.

#include "CoreMinimal.h"
#include "PawnSensingComponent.h"
#include "UObject/ObjectPtr.h"

#include "MySensingComponent.generated.h"

class APawn;

UCLASS(ClassGroup = AI, meta = (BlueprintSpawnableComponent))
class UMySensingComponent : public UPawnSensingComponent
{
	GENERATED_BODY()

public:
	UMySensingComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Seeing and hearing on or off together, and the enabled flag with them.
	void SetSensingEnabled(bool bEnable);
	bool IsSensingEnabled() const { return bEnabled; }

	// Forgets whom it sees and who is close.
	void ResetSensing();

	const TArray<TObjectPtr<APawn>>& GetSeenPawns() const { return SeenPawns; }
	const TArray<TObjectPtr<APawn>>& GetClosePawns() const { return ClosePawns; }

	// A pawn within this distance (cm) counts as close.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI")
	float PawnCloseTreshold = 200.f;

	UPROPERTY(BlueprintAssignable)
	FSeePawnDelegate OnLostEyeContact;
	UPROPERTY(BlueprintAssignable)
	FSeePawnDelegate OnPawnClose;
	UPROPERTY(BlueprintAssignable)
	FSeePawnDelegate OnPawnNotClose;

protected:
	UPROPERTY(Transient)
	TArray<TObjectPtr<APawn>> SeenPawns;
	UPROPERTY(Transient)
	TArray<TObjectPtr<APawn>> ClosePawns;
	bool bEnabled = false;
};
