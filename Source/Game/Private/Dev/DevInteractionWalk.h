#pragma once

// ADevInteractionWalk: walks the player of the interaction map from stop to stop; at each it turns
// the player to the stop's object and holds "Activate" for the stop's time. It writes down every
// change of the player's focus and, through a watch per interactive component of the map, every
// attempt, break and result.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "DevInteractionWalk.generated.h"

class UDevInteractionWatch;
class UInteractiveComponent;

USTRUCT()
struct FDevInteractionStop
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = "Dev")
	FVector Location = FVector::ZeroVector;

	// Where the player looks from there.
	UPROPERTY(EditAnywhere, Category = "Dev")
	FVector LookAt = FVector::ZeroVector;

	// Seconds "Activate" is held; 0 walks on without pressing.
	UPROPERTY(EditAnywhere, Category = "Dev")
	float HoldSeconds = 0.f;
};

UCLASS()
class ADevInteractionWalk : public AActor
{
	GENERATED_BODY()

public:
	ADevInteractionWalk(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void EndPlay(EEndPlayReason::Type Reason) override;
	void Tick(float DeltaSeconds) override;

	UPROPERTY(EditAnywhere, Category = "Dev")
	TArray<FDevInteractionStop> Stops;

	UPROPERTY(EditAnywhere, Category = "Dev")
	float AcceptanceRadius = 30.f;

	// Seconds at a stop before the key goes down, and after it comes up.
	UPROPERTY(EditAnywhere, Category = "Dev")
	float SettleSeconds = 1.0f;

private:
	UFUNCTION()
	void OnFocusChanged();
	void NoteFocus();
	void SetKey(bool bDown);

	UPROPERTY()
	TArray<TObjectPtr<UDevInteractionWatch>> Watches;

	int32 StopIndex = 0;
	// Seconds spent at the current stop; negative while walking to it.
	float AtStop = -1.f;
	bool bKeyDown = false;
	bool bFocusBound = false;
	TWeakObjectPtr<UInteractiveComponent> LastFocus;
	bool bLoggedFocus = false;
};
