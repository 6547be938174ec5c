#pragma once

// UFPPLookAtComponent: turns the player's camera towards something for a scripted moment: a target
// actor for a while, or a socket of an actor for as long as the script keeps it.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "TimerManager.h"

#include "FPPLookAtComponent.generated.h"

class AActor;

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UFPPLookAtComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UFPPLookAtComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Turns to Target at RotationSpeed and holds it for LookingTime seconds (for good when not
	// positive), zooming to Zoom.
	UFUNCTION(BlueprintCallable, Category = "LookAt")
	void LookAtTarget(AActor* Target, float RotationSpeed, float LookingTime, float Zoom, bool bKeepLookAt);

	// Follows the socket of Target; LookingTime as above.
	UFUNCTION(BlueprintCallable, Category = "LookAt")
	void LookAtSocket(AActor* Target, FName SocketName, float RotationSpeed, float LookingTime, float Zoom, bool bKeepLookAt);

	UFUNCTION(BlueprintCallable, Category = "LookAt")
	void StopLookAt();

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "LookAt")
	bool IsLookAtActive() const { return bActive; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "LookAt")
	AActor* GetLookAtTarget() const { return Target.Get(); }

	FName GetLookAtSocket() const { return SocketName; }
	float GetRotationSpeed() const { return RotationSpeed; }
	float GetLookingTime() const { return LookingTime; }
	float GetZoom() const { return Zoom; }
	bool GetKeepLookAt() const { return bKeepLookAt; }

private:
	void Start(AActor* InTarget, FName InSocketName, float InRotationSpeed, float InLookingTime, float InZoom, bool bInKeepLookAt);
	void OnLookingTimeOver();

	TWeakObjectPtr<AActor> Target;
	FName SocketName;
	float RotationSpeed = 0.0f;
	float LookingTime = 0.0f;
	float Zoom = 0.0f;
	bool bKeepLookAt = false;
	bool bActive = false;
	FTimerHandle LookingTimer;
};
