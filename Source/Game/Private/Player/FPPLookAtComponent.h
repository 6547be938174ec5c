#pragma once

// UFPPLookAtComponent: turns the player's camera pivot towards something for a scripted moment (a
// target actor, or a socket of a target character) for a while or until stopped, and blends the
// camera's field of view meanwhile.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "FPPLookAtComponent.generated.h"

class AActor;
class AFPPCharacter;

// What the running look-at does.
USTRUCT()
struct FLookAtParameters
{
	GENERATED_BODY()

	bool bActive = false;
	// Lasts until StopLookAt, whatever the time left.
	bool bHoldUntilStopped = false;
	TWeakObjectPtr<UObject> Target;
	FName SocketName = NAME_None;
	float LookInterpSpeed = 0.0f;
	float TargetFov = 0.0f;
	float TimeLeft = 0.0f;
};

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UFPPLookAtComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UFPPLookAtComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Turns to Target's root at LookInterpSpeed for TimeLeft seconds (or until stopped when held),
	// blending the field of view to TargetFov. The socket of an earlier socket look is dropped.
	UFUNCTION(BlueprintCallable, Category = "LookAt")
	void LookAtTarget(AActor* Target, float LookInterpSpeed, float TimeLeft, float TargetFov, bool bHoldUntilStopped);

	// Follows the socket of a target character; the rest as above.
	UFUNCTION(BlueprintCallable, Category = "LookAt")
	void LookAtSocket(AActor* Target, FName SocketName, float LookInterpSpeed, float TimeLeft, float TargetFov, bool bHoldUntilStopped);

	UFUNCTION(BlueprintCallable, Category = "LookAt")
	void StopLookAt();

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "LookAt")
	bool IsLookAtActive() const { return Params.bActive; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "LookAt")
	AActor* GetLookAtTarget() const;

	FName GetLookAtSocket() const { return Params.SocketName; }
	float GetRotationSpeed() const { return Params.LookInterpSpeed; }
	// The time the running look-at was started with.
	float GetLookingTime() const { return LookingTime; }
	float GetTimeLeft() const { return Params.TimeLeft; }
	float GetZoom() const { return Params.TargetFov; }
	bool GetKeepLookAt() const { return Params.bHoldUntilStopped; }
	const FLookAtParameters& GetParameters() const { return Params; }
	float GetCurrentFov() const { return LookCurrentFov; }
	float GetStartFov() const { return StartFov; }
	FRotator GetTargetRotation() const { return LookTargetRotation; }
	FRotator GetCurrentRotation() const { return LookCurrentRotation; }

private:
	void Start(AActor* InTarget, FName InSocketName, float InLookInterpSpeed, float InTimeLeft, float InTargetFov, bool bInHoldUntilStopped);
	FVector GetLookDirection(const AFPPCharacter& Character) const;

	UPROPERTY()
	FLookAtParameters Params;

	float LookCurrentFov = 0.0f;
	float StartFov = 0.0f;
	FRotator LookTargetRotation = FRotator::ZeroRotator;
	FRotator LookCurrentRotation = FRotator::ZeroRotator;
	TWeakObjectPtr<AFPPCharacter> OwnerCharacter;
	float LookingTime = 0.0f;
};
