#pragma once

// UGorranAvatarAnimInstance: the heavy robot's first-person anim instance. It feeds the shared
// avatar values from the robot's movement, its aiming, its current weapon set (whose first weapon
// gives the animation set) and its stomp, and measures how far the player's look-at reaches.

#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "Player/AvatarAnimInstance.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "GorranAvatarAnimInstance.generated.h"

class AController;
class AMyPlayerController;
class APawn;
class UFPPMovementComponent;
class UFPPWeaponsSyncComponent;

UCLASS(Blueprintable)
class UGorranAvatarAnimInstance : public UAvatarAnimInstance
{
	GENERATED_BODY()

public:
	UGorranAvatarAnimInstance();

	void NativeUpdateAnimation(float DeltaSeconds) override;
	void NativeBeginPlay() override;

	// How far the player's look-at reaches; the largest float while nothing tells.
	UPROPERTY(BlueprintReadOnly, Category = "Avatar")
	float LookAtDistance = TNumericLimits<float>::Max();

	// Raised while the stomp ability runs.
	UPROPERTY(BlueprintReadOnly, Category = "Avatar")
	bool bIsStompInProgress = false;

	// The pawn has a controller: the graph may take what it needs of it.
	UFUNCTION(BlueprintImplementableEvent, Category = "Avatar")
	void InitAnimInstance();

	UFUNCTION(BlueprintCallable, Category = "Avatar")
	void OnControllerAssigned(APawn* Pawn, AController* OldController, AController* NewController);

protected:
	void UpdateSpeed(float DeltaSeconds) override;
	void UpdateAnimationSet() override;
	void UpdateStateFlags() override;

private:
	void OnStompTagChanged(const FGameplayTag Tag, int32 NewCount);
	void UpdateLeanAmount(float DeltaSeconds);
	void SetTiltAlpha();

	TWeakObjectPtr<UFPPMovementComponent> MovementComponent;
	TWeakObjectPtr<UFPPWeaponsSyncComponent> WeaponsSyncComponent;
	TWeakObjectPtr<AMyPlayerController> PlayerController;
	FVector LastOwnerLocation = FVector::ZeroVector;
};
