#pragma once

// UAIMultiSensesControlComponent: the senses control of pawns with several sensors. Per pawn it
// counts how many sensors report it, and passes a sight or closeness on when one sensor short of
// all of them agree, and the loss when the last one loses it.

#include "CoreMinimal.h"
#include "AI/Perception/AISensesControlComponent.h"

#include "AIMultiSensesControlComponent.generated.h"

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UAIMultiSensesControlComponent : public UAISensesControlComponent
{
	GENERATED_BODY()

public:
	UAIMultiSensesControlComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void ActivateSenses() override;
	void ResetSensors() override;

	void OnSeePawn(APawn* SeenPawn) override;
	void OnLostEyeContact(APawn* SeenPawn) override;
	void OnPawnClose(APawn* SensedPawn, bool bAutoHandleCloseFlag) override;
	void OnPawnNotClose(APawn* SensedPawn) override;

	uint8 GetSightCount(const APawn* Pawn) const;
	uint8 GetCloseCount(const APawn* Pawn) const;

	// The pawn's number of sensors.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AI|Senses")
	uint8 SensorCount = 2;

protected:
	// Counts one more sensor for Pawn; true when that makes it reach the forwarding count.
	bool CountIn(TMap<TWeakObjectPtr<APawn>, uint8>& Counts, APawn* Pawn) const;
	// Counts one sensor less (never below 0); true when the loss is to be passed on.
	static bool CountOut(TMap<TWeakObjectPtr<APawn>, uint8>& Counts, APawn* Pawn);

	TMap<TWeakObjectPtr<APawn>, uint8> SightCounts;
	TMap<TWeakObjectPtr<APawn>, uint8> CloseCounts;
};
