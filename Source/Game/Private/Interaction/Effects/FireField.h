#pragma once

// AFireField: a patch of fire left on the floor (by an incendiary rocket). It never hurts the
// actors in IgnoredActors and goes out when told to, after a delay.

#include "CoreMinimal.h"
#include "Engine/TimerHandle.h"
#include "GameFramework/Actor.h"

#include "FireField.generated.h"

UCLASS(Blueprintable)
class AFireField : public AActor
{
	GENERATED_BODY()

public:
	AFireField(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Actors the field never damages.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Fire")
	TArray<TObjectPtr<AActor>> IgnoredActors;

	// The heat decal fades and the fire goes out Delay seconds from now.
	UFUNCTION(BlueprintCallable, Category = "Fire")
	void PutOutAfterDelay(float Delay);

	UFUNCTION(BlueprintCallable, Category = "Fire")
	void PutOut();

	UFUNCTION(BlueprintImplementableEvent, Category = "Fire")
	void OnPutOut();

	bool IsBurning() const { return bBurning; }
	float GetPutOutDelay() const { return PutOutDelay; }

	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

protected:
	bool bBurning = true;
	float PutOutDelay = -1.f;
	FTimerHandle PutOutTimer;
};
