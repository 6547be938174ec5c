#pragma once

// UBreachableComponent: a door, wall or hatch the player can breach. Once the player's breach has
// started, the owner's own breach animation (or, without one, fixed delays) paces the hit and the
// end of the breach; each is announced with the side that was breached.

#include "CoreMinimal.h"
#include "Engine/TimerHandle.h"
#include "Interaction/InteractiveComponent.h"

#include "BreachableComponent.generated.h"

class UAnimSequence;
class USkeletalMeshComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FBreachStateChangedDelegate, bool, bBreachedFrontside);

UCLASS(Blueprintable, ClassGroup = "Interaction", meta = (BlueprintSpawnableComponent))
class UBreachableComponent : public UInteractiveComponent
{
	GENERATED_BODY()

public:
	UBreachableComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The breach hit moment.
	UPROPERTY(BlueprintAssignable, Category = "Breach")
	FBreachStateChangedDelegate OnBreachedAnimHit;

	// The player's breach starts (his start notify), with the side he breaches from.
	UPROPERTY(BlueprintAssignable, Category = "Breach")
	FBreachStateChangedDelegate OnBreachBegin;

	// The breach animation is over; the owner is breached for good.
	UPROPERTY(BlueprintAssignable, Category = "Breach")
	FBreachStateChangedDelegate OnBreachedAnimEnded;

	// Rate of the owner's breach animation once the player's start notify has come.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Breach")
	float BreachAnimationPlayrate = 1.0f;

	// Seconds from the player's start notify to the hit, when the owner has no breach animation.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Breach")
	float OnBreachedDelay = 0.4f;

	// Seconds from the player's start notify to the end, when the owner has no breach animation.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Breach")
	float OnPostAnimDelay = 2.0f;

	UPROPERTY(SaveGame, BlueprintReadOnly, Category = "Breach")
	bool bBreached = false;

	// The side of the last breach: true when the player faced against the owner's right vector.
	UPROPERTY(SaveGame, BlueprintReadOnly, Category = "Breach")
	bool bBreachedFrontside = false;

	// The hit: from the breached notify of the owner's animation, or from the hit timer.
	UFUNCTION(BlueprintCallable, Category = "Breach")
	void OnBreached();

	// The end of the breach: announced, the owner marked breached and its meshes solid again.
	UFUNCTION(BlueprintCallable, Category = "Breach")
	void PostAnimActions();

	// The player's start notify: the owner's animation takes its own rate and paces the end;
	// without one, timers bring the hit and the end.
	void StartBreachTimers();

	// The front or back animation of the running breach.
	TObjectPtr<UAnimSequence> ChosenBreachAnimation;

	const FTimerHandle& GetOnBreachedTimer() const { return OnBreachedTimer; }
	const FTimerHandle& GetPostAnimTimer() const { return PostAnimTimer; }

protected:
	void BeginPlay() override;

private:
	FTimerHandle OnBreachedTimer;
	FTimerHandle PostAnimTimer;
	// Every skeletal mesh of the owner (not of its child actors).
	TArray<TWeakObjectPtr<USkeletalMeshComponent>> Meshes;
};
