#pragma once

// FGameplayAbilityActorInfo: the actors and components an ability system's abilities work with:
// the owner (who the abilities belong to), the avatar (the actor they act through, often the
// same), the player controller, the avatar's mesh and anim instance and its movement component.
// Everything is held weakly; a gone actor reads as null.

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "GameplayAbilityActorInfo.generated.h"

class AActor;
class APlayerController;
class UAbilitySystemComponent;
class UAnimInstance;
class UMovementComponent;
class USkeletalMeshComponent;

USTRUCT(BlueprintType)
struct FGameplayAbilityActorInfo
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadOnly, Category = "ActorInfo")
	TWeakObjectPtr<AActor> OwnerActor;

	UPROPERTY(BlueprintReadOnly, Category = "ActorInfo")
	TWeakObjectPtr<AActor> AvatarActor;

	// The player controller found from the owner (its owner chain, or the controller of the owner
	// or avatar pawn); null for AI and unpossessed actors.
	UPROPERTY(BlueprintReadOnly, Category = "ActorInfo")
	TWeakObjectPtr<APlayerController> PlayerController;

	UPROPERTY(BlueprintReadOnly, Category = "ActorInfo")
	TWeakObjectPtr<UAbilitySystemComponent> AbilitySystemComponent;

	// The avatar's mesh: a character's own mesh, else its first skeletal mesh component.
	UPROPERTY(BlueprintReadOnly, Category = "ActorInfo")
	TWeakObjectPtr<USkeletalMeshComponent> SkeletalMeshComponent;

	// The mesh's anim instance when the info was set up; GetAnimInstance reads the mesh's current one.
	UPROPERTY(BlueprintReadOnly, Category = "ActorInfo")
	TWeakObjectPtr<UAnimInstance> AnimInstance;

	UPROPERTY(BlueprintReadOnly, Category = "ActorInfo")
	TWeakObjectPtr<UMovementComponent> MovementComponent;

	// Fills everything from the owner and the avatar (either may be null).
	void InitFromActor(AActor* InOwnerActor, AActor* InAvatarActor, UAbilitySystemComponent* InAbilitySystemComponent);
	// A new avatar; the owner stays.
	void SetAvatarActor(AActor* InAvatarActor);
	void ClearActorInfo();

	// The anim instance the avatar's mesh runs now (it may have been replaced since set-up).
	UAnimInstance* GetAnimInstance() const;
	// Single player: this machine controls every actor and has authority over it.
	bool IsLocallyControlled() const { return true; }
	bool IsNetAuthority() const { return true; }
};
